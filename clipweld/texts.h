// Every fixed text of clipweld, as the bytes it writes. All of it is ASCII
// but the usage and the note after a failure, which are code page 866 as a
// console shows them.
#pragma once

#include <array>
#include <string_view>

#include "edge/failure_note.h"

namespace clipweld {

// The usage that /?, -?, -h or --help as the first argument shows, instead of
// a run (cp866, CR LF line ends):
// clipweld: сценарий VirtualDub для списка видеофайлов
//   clipweld СПИСОК [ПРЕФИКС]
// СПИСОК - текстовый файл, в каждой строке путь к видеофайлу; без него
// список читается со стандартного ввода.
// Без ПРЕФИКС файлы склеиваются в один; с ПРЕФИКС каждый сохраняется заново
// как ПРЕФИКС и имя файла (ПРЕФИКС - обычно папка с \ на конце).
// Сценарий mergevid.vcf пишется в папку программы, затем запускается
// virtualdub.exe /s mergevid.vcf из текущей папки.
// Руководство: operators-guide-ru.txt в архиве с программой.
inline constexpr std::string_view kHelp =
    "clipweld: \xE1\xE6\xA5\xAD\xA0\xE0\xA8\xA9 VirtualDub \xA4\xAB\xEF \xE1\xAF\xA8\xE1\xAA\xA0 "
    "\xA2\xA8\xA4\xA5\xAE\xE4\xA0\xA9\xAB\xAE\xA2\r\n"
    "  clipweld \x91\x8F\x88\x91\x8E\x8A [\x8F\x90\x85\x94\x88\x8A\x91]\r\n"
    "\x91\x8F\x88\x91\x8E\x8A - \xE2\xA5\xAA\xE1\xE2\xAE\xA2\xEB\xA9 \xE4\xA0\xA9\xAB, \xA2 "
    "\xAA\xA0\xA6\xA4\xAE\xA9 \xE1\xE2\xE0\xAE\xAA\xA5 \xAF\xE3\xE2\xEC \xAA "
    "\xA2\xA8\xA4\xA5\xAE\xE4\xA0\xA9\xAB\xE3; \xA1\xA5\xA7 \xAD\xA5\xA3\xAE\r\n"
    "\xE1\xAF\xA8\xE1\xAE\xAA \xE7\xA8\xE2\xA0\xA5\xE2\xE1\xEF \xE1\xAE "
    "\xE1\xE2\xA0\xAD\xA4\xA0\xE0\xE2\xAD\xAE\xA3\xAE \xA2\xA2\xAE\xA4\xA0.\r\n"
    "\x81\xA5\xA7 \x8F\x90\x85\x94\x88\x8A\x91 \xE4\xA0\xA9\xAB\xEB "
    "\xE1\xAA\xAB\xA5\xA8\xA2\xA0\xEE\xE2\xE1\xEF \xA2 \xAE\xA4\xA8\xAD; \xE1 "
    "\x8F\x90\x85\x94\x88\x8A\x91 \xAA\xA0\xA6\xA4\xEB\xA9 "
    "\xE1\xAE\xE5\xE0\xA0\xAD\xEF\xA5\xE2\xE1\xEF \xA7\xA0\xAD\xAE\xA2\xAE\r\n"
    "\xAA\xA0\xAA \x8F\x90\x85\x94\x88\x8A\x91 \xA8 \xA8\xAC\xEF \xE4\xA0\xA9\xAB\xA0 "
    "(\x8F\x90\x85\x94\x88\x8A\x91 - \xAE\xA1\xEB\xE7\xAD\xAE \xAF\xA0\xAF\xAA\xA0 \xE1 \\ "
    "\xAD\xA0 \xAA\xAE\xAD\xE6\xA5).\r\n"
    "\x91\xE6\xA5\xAD\xA0\xE0\xA8\xA9 mergevid.vcf \xAF\xA8\xE8\xA5\xE2\xE1\xEF \xA2 "
    "\xAF\xA0\xAF\xAA\xE3 \xAF\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xEB, \xA7\xA0\xE2\xA5\xAC "
    "\xA7\xA0\xAF\xE3\xE1\xAA\xA0\xA5\xE2\xE1\xEF\r\n"
    "virtualdub.exe /s mergevid.vcf \xA8\xA7 \xE2\xA5\xAA\xE3\xE9\xA5\xA9 \xAF\xA0\xAF\xAA\xA8.\r\n"
    "\x90\xE3\xAA\xAE\xA2\xAE\xA4\xE1\xE2\xA2\xAE: operators-guide-ru.txt \xA2 "
    "\xA0\xE0\xE5\xA8\xA2\xA5 \xE1 \xAF\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xAE\xA9.\r\n";

// On a console, after the run-time error line: a label naming what the
// failed operation was about, its path, and what the error means (cp866).
// "  Список" (cp866)
inline constexpr std::string_view kNoteList = "  \x91\xAF\xA8\xE1\xAE\xAA";
// "  Сценарий" (cp866)
inline constexpr std::string_view kNoteScript = "  \x91\xE6\xA5\xAD\xA0\xE0\xA8\xA9";
// "  Программа" (cp866)
inline constexpr std::string_view kNoteProgram = "  \x8F\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xA0";
// What the common errors mean: "файл не найден", "нет такой папки", "нет
// доступа", "устройство не готово", "занят другой программой", "диск
// переполнен", "недопустимое имя", "слишком длинный путь", and "ошибка "
// before the number of any other (cp866).
inline constexpr edge::ErrorWords kErrorWords = {
    "\xE4\xA0\xA9\xAB \xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD",
    "\xAD\xA5\xE2 \xE2\xA0\xAA\xAE\xA9 \xAF\xA0\xAF\xAA\xA8",
    "\xAD\xA5\xE2 \xA4\xAE\xE1\xE2\xE3\xAF\xA0",
    "\xE3\xE1\xE2\xE0\xAE\xA9\xE1\xE2\xA2\xAE \xAD\xA5 \xA3\xAE\xE2\xAE\xA2\xAE",
    "\xA7\xA0\xAD\xEF\xE2 \xA4\xE0\xE3\xA3\xAE\xA9 \xAF\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xAE\xA9",
    "\xA4\xA8\xE1\xAA \xAF\xA5\xE0\xA5\xAF\xAE\xAB\xAD\xA5\xAD",
    "\xAD\xA5\xA4\xAE\xAF\xE3\xE1\xE2\xA8\xAC\xAE\xA5 \xA8\xAC\xEF",
    "\xE1\xAB\xA8\xE8\xAA\xAE\xAC \xA4\xAB\xA8\xAD\xAD\xEB\xA9 \xAF\xE3\xE2\xEC",
    "\xAE\xE8\xA8\xA1\xAA\xA0 ",
};

// The script's name, in the executable's folder and on VirtualDub's command line.
inline constexpr std::string_view kScriptName = "mergevid.vcf";

// The pieces around an escaped path on the script's lines.
// VirtualDub.Open("  ...  ","",0);
inline constexpr std::string_view kOpenPrefix = "VirtualDub.Open(\"";
inline constexpr std::string_view kOpenSuffix = "\",\"\",0);";
// VirtualDub.Append("  ...  ");
inline constexpr std::string_view kAppendPrefix = "VirtualDub.Append(\"";
// Ends both the Append and the SaveAVI line.
inline constexpr std::string_view kAppendSuffix = "\");";
// VirtualDub.SaveAVI("  ...  ");
inline constexpr std::string_view kSavePrefix = "VirtualDub.SaveAVI(\"";
inline constexpr std::string_view kCloseLine = "VirtualDub.Close();";

// The settings block in its order. Join mode writes the first seven, the
// seventh without a line end; re-save mode all eight.
inline constexpr std::array<std::string_view, 8> kSettingsLines = {
    "VirtualDub.audio.SetSource(1);",     "VirtualDub.audio.SetMode(0);",
    "VirtualDub.audio.SetCompression();", "VirtualDub.video.SetCompression();",
    "VirtualDub.video.SetMode(0);",       "VirtualDub.video.filters.Clear();",
    "VirtualDub.audio.filters.Clear();",  "VirtualDub.video.SetRange();",
};

inline constexpr std::string_view kLineEnd = "\r\n";

// The program started at the end, and the switch that follows it on its
// command line, before the bare script name (found in the current folder).
inline constexpr std::string_view kVirtualDubProgram = "virtualdub.exe";
inline constexpr std::string_view kRunScriptSwitch = " /s ";

}  // namespace clipweld
