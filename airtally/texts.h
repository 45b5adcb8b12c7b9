// Every fixed text of airtally, as the bytes it reads or writes. Each comment
// shows the text and its code page: 1251 for logs and files, 866 for the
// console.
#pragma once

#include <cstdint>
#include <string_view>

#include "edge/failure_note.h"

namespace airtally {

// The usage that /?, -?, -h or --help as the first argument shows, instead of
// a run (cp866, CR LF line ends):
// airtally: подсчёт рекламных роликов в эфирных логах
//   airtally СПИСОК [ПОИСК]
// СПИСОК - текстовый файл, в каждой строке путь к логу (*.log); без него
// список читается со стандартного ввода после ответа на вопрос.
// Без ПОИСК: сколько раз вышел каждый рекламный ролик; после ENTER отчёт
// Отчёт_РЕКЛАМА.xls пишется на Рабочий стол.
// С ПОИСК: выходы и время в эфире одного ролика; после ENTER файл
// Отчёт_ИМЯ.xls пишется на Рабочий стол.
// Руководство: operators-guide-ru.txt в архиве с программой.
inline constexpr std::string_view kHelp =
    "airtally: \xAF\xAE\xA4\xE1\xE7\xF1\xE2 \xE0\xA5\xAA\xAB\xA0\xAC\xAD\xEB\xE5 "
    "\xE0\xAE\xAB\xA8\xAA\xAE\xA2 \xA2 \xED\xE4\xA8\xE0\xAD\xEB\xE5 "
    "\xAB\xAE\xA3\xA0\xE5\r\n"
    "  airtally \x91\x8F\x88\x91\x8E\x8A [\x8F\x8E\x88\x91\x8A]\r\n"
    "\x91\x8F\x88\x91\x8E\x8A - \xE2\xA5\xAA\xE1\xE2\xAE\xA2\xEB\xA9 \xE4\xA0\xA9\xAB, \xA2 "
    "\xAA\xA0\xA6\xA4\xAE\xA9 \xE1\xE2\xE0\xAE\xAA\xA5 \xAF\xE3\xE2\xEC \xAA "
    "\xAB\xAE\xA3\xE3 (*.log); \xA1\xA5\xA7 \xAD\xA5\xA3\xAE\r\n"
    "\xE1\xAF\xA8\xE1\xAE\xAA \xE7\xA8\xE2\xA0\xA5\xE2\xE1\xEF \xE1\xAE "
    "\xE1\xE2\xA0\xAD\xA4\xA0\xE0\xE2\xAD\xAE\xA3\xAE \xA2\xA2\xAE\xA4\xA0 \xAF\xAE\xE1\xAB\xA5 "
    "\xAE\xE2\xA2\xA5\xE2\xA0 \xAD\xA0 \xA2\xAE\xAF\xE0\xAE\xE1.\r\n"
    "\x81\xA5\xA7 \x8F\x8E\x88\x91\x8A: \xE1\xAA\xAE\xAB\xEC\xAA\xAE \xE0\xA0\xA7 "
    "\xA2\xEB\xE8\xA5\xAB \xAA\xA0\xA6\xA4\xEB\xA9 \xE0\xA5\xAA\xAB\xA0\xAC\xAD\xEB\xA9 "
    "\xE0\xAE\xAB\xA8\xAA; \xAF\xAE\xE1\xAB\xA5 ENTER \xAE\xE2\xE7\xF1\xE2\r\n"
    "\x8E\xE2\xE7\xF1\xE2_\x90\x85\x8A\x8B\x80\x8C\x80.xls \xAF\xA8\xE8\xA5\xE2\xE1\xEF \xAD\xA0 "
    "\x90\xA0\xA1\xAE\xE7\xA8\xA9 \xE1\xE2\xAE\xAB.\r\n"
    "\x91 \x8F\x8E\x88\x91\x8A: \xA2\xEB\xE5\xAE\xA4\xEB \xA8 \xA2\xE0\xA5\xAC\xEF \xA2 "
    "\xED\xE4\xA8\xE0\xA5 \xAE\xA4\xAD\xAE\xA3\xAE \xE0\xAE\xAB\xA8\xAA\xA0; \xAF\xAE\xE1\xAB\xA5 "
    "ENTER \xE4\xA0\xA9\xAB\r\n"
    "\x8E\xE2\xE7\xF1\xE2_\x88\x8C\x9F.xls \xAF\xA8\xE8\xA5\xE2\xE1\xEF \xAD\xA0 "
    "\x90\xA0\xA1\xAE\xE7\xA8\xA9 \xE1\xE2\xAE\xAB.\r\n"
    "\x90\xE3\xAA\xAE\xA2\xAE\xA4\xE1\xE2\xA2\xAE: operators-guide-ru.txt \xA2 "
    "\xA0\xE0\xE5\xA8\xA2\xA5 \xE1 \xAF\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xAE\xA9.\r\n";

// The counting-mode question, 42 ASCII characters.
inline constexpr std::string_view kCountingModePrompt =
    "BBEgUTE:   1 - BCE       0 - KET          ";
// The answer that counts only takes inside announcer blocks.
inline constexpr std::string_view kAnnouncerOnlyAnswer = "0";

// Put before every listed log path on the console.
inline constexpr std::string_view kLogEchoPrefix = "* ";

// A console shows the "* " line of a listed log that could not be opened in
// kSkippedAttribute, followed by kSkippedLog, the reason and kSkippedLogEnd.
// "  (пропущен: " (cp866)
inline constexpr std::string_view kSkippedLog = "  (\xAF\xE0\xAE\xAF\xE3\xE9\xA5\xAD: ";
inline constexpr std::string_view kSkippedLogEnd = ")";
// The reasons. "не найден" (cp866)
inline constexpr std::string_view kSkipNotFound = "\xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD";
// "занят другой программой" (cp866)
inline constexpr std::string_view kSkipInUse =
    "\xA7\xA0\xAD\xEF\xE2 \xA4\xE0\xE3\xA3\xAE\xA9 \xAF\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xAE\xA9";
// "нет доступа" (cp866)
inline constexpr std::string_view kSkipNoAccess = "\xAD\xA5\xE2 \xA4\xAE\xE1\xE2\xE3\xAF\xA0";
// A name Windows allows for no file: a device's (con.log), or one with a
// character the path cannot hold. "недопустимое имя" (cp866)
inline constexpr std::string_view kSkipInvalidName =
    "\xAD\xA5\xA4\xAE\xAF\xE3\xE1\xE2\xA8\xAC\xAE\xA5 \xA8\xAC\xEF";
// A path of kMaxPathBytes or more. "слишком длинный путь" (cp866)
inline constexpr std::string_view kSkipPathTooLong =
    "\xE1\xAB\xA8\xE8\xAA\xAE\xAC \xA4\xAB\xA8\xAD\xAD\xEB\xA9 \xAF\xE3\xE2\xEC";
// Followed by the system error code in decimal. "ошибка " (cp866)
inline constexpr std::string_view kSkipError = "\xAE\xE8\xA8\xA1\xAA\xA0 ";
// After the scan, on a console, when logs were skipped: kSkippedCount, the
// number skipped, kSkippedOf, the number of logs listed.
// "  Пропущено логов: " (cp866)
inline constexpr std::string_view kSkippedCount =
    "  \x8F\xE0\xAE\xAF\xE3\xE9\xA5\xAD\xAE \xAB\xAE\xA3\xAE\xA2: ";
// " из " (cp866)
inline constexpr std::string_view kSkippedOf = " \xA8\xA7 ";
// The console text attribute of both: bright yellow on black.
inline constexpr uint16_t kSkippedAttribute = 14;

// On a console, before the ENTER prompt, when the scan read no log at all:
// "  Ни один лог не прочитан: ENTER заменит отчёт пустым, закрытие окна
// сохранит его" (cp866), in kSkippedAttribute.
inline constexpr std::string_view kNothingReadWarning =
    "  \x8D\xA8 \xAE\xA4\xA8\xAD \xAB\xAE\xA3 \xAD\xA5 \xAF\xE0\xAE\xE7\xA8\xE2\xA0\xAD: ENTER "
    "\xA7\xA0\xAC\xA5\xAD\xA8\xE2 \xAE\xE2\xE7\xF1\xE2 \xAF\xE3\xE1\xE2\xEB\xAC, "
    "\xA7\xA0\xAA\xE0\xEB\xE2\xA8\xA5 \xAE\xAA\xAD\xA0 \xE1\xAE\xE5\xE0\xA0\xAD\xA8\xE2 "
    "\xA5\xA3\xAE";

// On a console, before the scan, when words follow the search text on the
// command line: kSearchedOnly, the search text (cp1251), kSearchedRest, in
// kSkippedAttribute. "  Ищется только "" (cp866)
inline constexpr std::string_view kSearchedOnly =
    "  \x88\xE9\xA5\xE2\xE1\xEF \xE2\xAE\xAB\xEC\xAA\xAE \"";
// "", остальное не учтено: текст с пробелами берите в кавычки" (cp866)
inline constexpr std::string_view kSearchedRest =
    "\", \xAE\xE1\xE2\xA0\xAB\xEC\xAD\xAE\xA5 \xAD\xA5 \xE3\xE7\xE2\xA5\xAD\xAE: "
    "\xE2\xA5\xAA\xE1\xE2 \xE1 "
    "\xAF\xE0\xAE\xA1\xA5\xAB\xA0\xAC\xA8 \xA1\xA5\xE0\xA8\xE2\xA5 \xA2 "
    "\xAA\xA0\xA2\xEB\xE7\xAA\xA8";

// On a console, after an error report: a label naming what the failed
// operation was about, its path, and what the error means (cp866).
// "  Список" (cp866)
inline constexpr std::string_view kNoteList = "  \x91\xAF\xA8\xE1\xAE\xAA";
// "  Лог" (cp866)
inline constexpr std::string_view kNoteLog = "  \x8B\xAE\xA3";
// "  Папка Рабочего стола" (cp866)
inline constexpr std::string_view kNoteDesktop =
    "  \x8F\xA0\xAF\xAA\xA0 \x90\xA0\xA1\xAE\xE7\xA5\xA3\xAE \xE1\xE2\xAE\xAB\xA0";
// "  Отчёт" (cp866)
inline constexpr std::string_view kNoteReport = "  \x8E\xE2\xE7\xF1\xE2";
// "  Файл итогов" (cp866)
inline constexpr std::string_view kNoteSummary = "  \x94\xA0\xA9\xAB \xA8\xE2\xAE\xA3\xAE\xA2";
// The Desktop record is no text: "в реестре записан не путь" (cp866)
inline constexpr std::string_view kNoteNoPath =
    "\xA2 \xE0\xA5\xA5\xE1\xE2\xE0\xA5 \xA7\xA0\xAF\xA8\xE1\xA0\xAD \xAD\xA5 \xAF\xE3\xE2\xEC";
// A duration field that is no integer: "длительность в строке выхода - не
// число" (cp866)
inline constexpr std::string_view kNoteBadDuration =
    "\xA4\xAB\xA8\xE2\xA5\xAB\xEC\xAD\xAE\xE1\xE2\xEC \xA2 \xE1\xE2\xE0\xAE\xAA\xA5 "
    "\xA2\xEB\xE5\xAE\xA4\xA0 - "
    "\xAD\xA5 \xE7\xA8\xE1\xAB\xAE";
// What the common errors mean: "файл не найден", "нет такой папки", "нет
// доступа", "устройство не готово", "занят другой программой", "диск
// переполнен", "недопустимое имя", "слишком длинный путь", and "ошибка "
// before the number of any other (cp866), a skipped log's reasons where
// they are the same.
inline constexpr edge::ErrorWords kErrorWords = {
    "\xE4\xA0\xA9\xAB \xAD\xA5 \xAD\xA0\xA9\xA4\xA5\xAD",
    "\xAD\xA5\xE2 \xE2\xA0\xAA\xAE\xA9 \xAF\xA0\xAF\xAA\xA8",
    kSkipNoAccess,
    "\xE3\xE1\xE2\xE0\xAE\xA9\xE1\xE2\xA2\xAE \xAD\xA5 \xA3\xAE\xE2\xAE\xA2\xAE",
    kSkipInUse,
    "\xA4\xA8\xE1\xAA \xAF\xA5\xE0\xA5\xAF\xAE\xAB\xAD\xA5\xAD",
    kSkipInvalidName,
    kSkipPathTooLong,
    kSkipError,
};

// A take line holds both.
inline constexpr std::string_view kTakeMark = "Script take:";
inline constexpr std::string_view kMovieMark = " movie ";

// Folder markers on take lines, matched case-blind after folding.
// "\_диктор\" (cp1251)
inline constexpr std::string_view kAnnouncerMarker = "\\_\xE4\xE8\xEA\xF2\xEE\xF0\\";
// "\Над Программой " (cp1251)
inline constexpr std::string_view kProgrammeMarker =
    "\\\xCD\xE0\xE4 \xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xEE\xE9 ";
// "\Велнор КЕТ - Титры " (cp1251)
inline constexpr std::string_view kCreditsMarker =
    "\\\xC2\xE5\xEB\xED\xEE\xF0 \xCA\xC5\xD2 - \xD2\xE8\xF2\xF0\xFB ";
// "\_РЕКЛАМА\" (cp1251)
inline constexpr std::string_view kAdvertisingMarker = "\\_\xD0\xC5\xCA\xCB\xC0\xCC\xC0\\";

// Ends the seconds line of a searched take: hours minutes seconds(total cek ).
inline constexpr std::string_view kSecondsLineEnd = " cek )";

// The prompt before the output file is written, shared by both end phases.
// "  Нажмите ENTER для сохранения на Рабочий Стол" (cp866)
inline constexpr std::string_view kEnterPrompt =
    "  \x8D\xA0\xA6\xAC\xA8\xE2\xA5 ENTER \xA4\xAB\xEF \xE1\xAE\xE5\xE0\xA0\xAD\xA5\xAD\xA8\xEF "
    "\xAD\xA0 \x90\xA0\xA1\xAE\xE7\xA8\xA9 \x91\xE2\xAE\xAB";

// Advertising report: the console listing.
inline constexpr std::string_view kListingRule =
    "---------------------------------------------------";  // 51 dashes
// Follows the count on a listing line; folded to code page 866 before it is written.
// " раз(а)" (cp1251)
inline constexpr std::string_view kTimesSuffix = " \xF0\xE0\xE7(\xE0)";

// Advertising report file, Windows-1251. Appended to the Desktop folder.
// "\Отчёт_РЕКЛАМА.xls" (cp1251)
inline constexpr std::string_view kReportFileName =
    "\\\xCE\xF2\xF7\xB8\xF2_\xD0\xC5\xCA\xCB\xC0\xCC\xC0.xls";
// Lines 1 to 4.
inline constexpr std::string_view kReportHtml = "<HTML>";
inline constexpr std::string_view kReportHead =
    "<HEAD><TITLE>?\?\?\?\?</TITLE><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1251\"></HEAD>";
inline constexpr std::string_view kReportBody = "<BODY BGCOLOR=WHITE>";
inline constexpr std::string_view kReportTable = "<TABLE style='border-collapse: collapse;'>";
// Line 5: the annex title row.
inline constexpr std::string_view kAnnexRowStart = "<TR><TD COLSPAN=7 ALIGN=CENTER>";
// "Приложение № 4</TD></TR>" (cp1251)
inline constexpr std::string_view kAnnexRowText =
    "\xCF\xF0\xE8\xEB\xEE\xE6\xE5\xED\xE8\xE5 \xB9 4</TD></TR>";
// Lines 6 to 15: each is kHeaderRowStart and one of these texts.
inline constexpr std::string_view kHeaderRowStart = "<TR><TD COLSPAN=7>";
// "к Лицензионному договору о предоставлении права использования обнародованных произведений путем
// сообщения по телевидению с помощью кабеля и выплате вознаграждения</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow6 =
    "\xEA \xCB\xE8\xF6\xE5\xED\xE7\xE8\xEE\xED\xED\xEE\xEC\xF3 \xE4\xEE\xE3\xEE\xE2\xEE\xF0\xF3 "
    "\xEE \xEF\xF0\xE5\xE4\xEE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xE8\xE8 \xEF\xF0\xE0\xE2\xE0 "
    "\xE8\xF1\xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xED\xE8\xFF "
    "\xEE\xE1\xED\xE0\xF0\xEE\xE4\xEE\xE2\xE0\xED\xED\xFB\xF5 "
    "\xEF\xF0\xEE\xE8\xE7\xE2\xE5\xE4\xE5\xED\xE8\xE9 \xEF\xF3\xF2\xE5\xEC "
    "\xF1\xEE\xEE\xE1\xF9\xE5\xED\xE8\xFF \xEF\xEE \xF2\xE5\xEB\xE5\xE2\xE8\xE4\xE5\xED\xE8\xFE "
    "\xF1 \xEF\xEE\xEC\xEE\xF9\xFC\xFE \xEA\xE0\xE1\xE5\xEB\xFF \xE8 \xE2\xFB\xEF\xEB\xE0\xF2\xE5 "
    "\xE2\xEE\xE7\xED\xE0\xE3\xF0\xE0\xE6\xE4\xE5\xED\xE8\xFF</TD></TR>";
// "№ АП/7318/________-КТВ-тк от «01» ноября 2019 г.</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow7 =
    "\xB9 \xC0\xCF/7318/________-\xCA\xD2\xC2-\xF2\xEA \xEE\xF2 \xAB"
    "01\xBB \xED\xEE\xFF\xE1\xF0\xFF 2019 \xE3.</TD></TR>";
// Lines 8, 10 and 15: an empty row, "</TD></TR>".
inline constexpr std::string_view kEmptyHeaderRow = "</TD></TR>";
// "ОТЧЕТ ОБ ИСПОЛЬЗОВАНИИ МУЗЫКАЛЬНЫХ ПРОИЗВЕДЕНИЙ В РЕКЛАМЕ</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow9 =
    "\xCE\xD2\xD7\xC5\xD2 \xCE\xC1 \xC8\xD1\xCF\xCE\xCB\xDC\xC7\xCE\xC2\xC0\xCD\xC8\xC8 "
    "\xCC\xD3\xC7\xDB\xCA\xC0\xCB\xDC\xCD\xDB\xD5 \xCF\xD0\xCE\xC8\xC7\xC2\xC5\xC4\xC5\xCD\xC8\xC9 "
    "\xC2 \xD0\xC5\xCA\xCB\xC0\xCC\xC5</TD></TR>";
// "Наименование Пользователя: ООО «Ларимакс»</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow11 =
    "\xCD\xE0\xE8\xEC\xE5\xED\xEE\xE2\xE0\xED\xE8\xE5 "
    "\xCF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF: \xCE\xCE\xCE "
    "\xAB\xCB\xE0\xF0\xE8\xEC\xE0\xEA\xF1\xBB</TD></TR>";
// "Наименование СМИ: _Велнор КЕТ__________________________</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow12 =
    "\xCD\xE0\xE8\xEC\xE5\xED\xEE\xE2\xE0\xED\xE8\xE5 \xD1\xCC\xC8: _\xC2\xE5\xEB\xED\xEE\xF0 "
    "\xCA\xC5\xD2__________________________</TD></TR>";
// "Лицензионный договор: № АП/7318/________-КТВ-тк от «01» ноября 2019 г.</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow13 =
    "\xCB\xE8\xF6\xE5\xED\xE7\xE8\xEE\xED\xED\xFB\xE9 \xE4\xEE\xE3\xEE\xE2\xEE\xF0: \xB9 "
    "\xC0\xCF/7318/________-\xCA\xD2\xC2-\xF2\xEA \xEE\xF2 \xAB"
    "01\xBB \xED\xEE\xFF\xE1\xF0\xFF 2019 \xE3.</TD></TR>";
// "Отчетный период: с 01 / 09 / 2022 г. по 31_ / 12_ / 2022 г.</TD></TR>" (cp1251)
inline constexpr std::string_view kHeaderRow14 =
    "\xCE\xF2\xF7\xE5\xF2\xED\xFB\xE9 \xEF\xE5\xF0\xE8\xEE\xE4: \xF1 01 / 09 / 2022 \xE3. \xEF\xEE "
    "31_ / 12_ / 2022 \xE3.</TD></TR>";
// Lines 16 and 17: "<TR>", seven cells, "</TR>".
inline constexpr std::string_view kRowStart = "<TR>";
inline constexpr std::string_view kRowEnd = "</TR>";
inline constexpr std::string_view kHeadingCellStart =
    "<TD style='vertical-align:middle;background:#99ccff;border:.5pt solid'>";
inline constexpr std::string_view kCellEnd = "</TD>";
// "Название рекламного ролика" (cp1251)
inline constexpr std::string_view kColumnHeading1 =
    "\xCD\xE0\xE7\xE2\xE0\xED\xE8\xE5 \xF0\xE5\xEA\xEB\xE0\xEC\xED\xEE\xE3\xEE "
    "\xF0\xEE\xEB\xE8\xEA\xE0";
// "Название версии рекламного ролика" (cp1251)
inline constexpr std::string_view kColumnHeading2 =
    "\xCD\xE0\xE7\xE2\xE0\xED\xE8\xE5 \xE2\xE5\xF0\xF1\xE8\xE8 "
    "\xF0\xE5\xEA\xEB\xE0\xEC\xED\xEE\xE3\xEE \xF0\xEE\xEB\xE8\xEA\xE0";
// "Название музыкальных произведений, используемых в ролике" (cp1251)
inline constexpr std::string_view kColumnHeading3 =
    "\xCD\xE0\xE7\xE2\xE0\xED\xE8\xE5 \xEC\xF3\xE7\xFB\xEA\xE0\xEB\xFC\xED\xFB\xF5 "
    "\xEF\xF0\xEE\xE8\xE7\xE2\xE5\xE4\xE5\xED\xE8\xE9, "
    "\xE8\xF1\xEF\xEE\xEB\xFC\xE7\xF3\xE5\xEC\xFB\xF5 \xE2 \xF0\xEE\xEB\xE8\xEA\xE5";
// "ФИО авторов музыкальных произведений" (cp1251)
inline constexpr std::string_view kColumnHeading4 =
    "\xD4\xC8\xCE \xE0\xE2\xF2\xEE\xF0\xEE\xE2 \xEC\xF3\xE7\xFB\xEA\xE0\xEB\xFC\xED\xFB\xF5 "
    "\xEF\xF0\xEE\xE8\xE7\xE2\xE5\xE4\xE5\xED\xE8\xE9";
// "Длительность звучания музыкального произведения " (cp1251)
inline constexpr std::string_view kColumnHeading5 =
    "\xC4\xEB\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC \xE7\xE2\xF3\xF7\xE0\xED\xE8\xFF "
    "\xEC\xF3\xE7\xFB\xEA\xE0\xEB\xFC\xED\xEE\xE3\xEE "
    "\xEF\xF0\xEE\xE8\xE7\xE2\xE5\xE4\xE5\xED\xE8\xFF ";
// "Количество исполнений" (cp1251)
inline constexpr std::string_view kColumnHeading6 =
    "\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE \xE8\xF1\xEF\xEE\xEB\xED\xE5\xED\xE8\xE9";
// "Общий хронометраж (гр.5 х гр.6)" (cp1251)
inline constexpr std::string_view kColumnHeading7 =
    "\xCE\xE1\xF9\xE8\xE9 \xF5\xF0\xEE\xED\xEE\xEC\xE5\xF2\xF0\xE0\xE6 (\xE3\xF0.5 \xF5 "
    "\xE3\xF0.6)";
// A data row: start, clip name, kDataRowToDuration, duration text,
// kDataRowToCount, count, kDataRowEnd.
inline constexpr std::string_view kDataRowStart = "<TR><TD style='border:.5pt solid'>";
inline constexpr std::string_view kDataRowToDuration =
    "</TD><TD style='border:.5pt solid'></TD><TD style='border:.5pt solid'></TD>"
    "<TD style='border:.5pt solid'></TD><TD style='border:.5pt solid'>";
inline constexpr std::string_view kDataRowToCount = "</TD><TD style='border:.5pt solid'>";
inline constexpr std::string_view kDataRowEnd = "</TD><TD style='border:.5pt solid'></TD></TR>";
// The closing lines.
inline constexpr std::string_view kReportTableEnd = "</TABLE>";
inline constexpr std::string_view kReportBodyEnd = "</BODY>";
inline constexpr std::string_view kReportHtmlEnd = "</HTML>";

// Airtime summary: the pieces of the summary line, code page 866, not folded.
// "  ФАЙЛ " (cp866)
inline constexpr std::string_view kSummaryFile = "  \x94\x80\x89\x8B ";
// " СЫГРАН " (cp866)
inline constexpr std::string_view kSummaryPlayed = " \x91\x9B\x83\x90\x80\x8D ";
// " РАЗ       " (cp866)
inline constexpr std::string_view kSummaryTimes = " \x90\x80\x87       ";
// " ЧАСОВ " (cp866)
inline constexpr std::string_view kSummaryHours = " \x97\x80\x91\x8E\x82 ";
// " МИНУТ И " (cp866)
inline constexpr std::string_view kSummaryMinutes = " \x8C\x88\x8D\x93\x92 \x88 ";
// " СЕКУНД " (cp866)
inline constexpr std::string_view kSummarySeconds = " \x91\x85\x8A\x93\x8D\x84 ";
// The summary line's console text attribute: bright green on black.
inline constexpr uint16_t kSummaryAttribute = 10;
// Summary file name: Desktop folder, kSummaryFilePrefix, name, kSummaryFileSuffix (1251).
// "\Отчёт_" (cp1251)
inline constexpr std::string_view kSummaryFilePrefix = "\\\xCE\xF2\xF7\xB8\xF2_";
inline constexpr std::string_view kSummaryFileSuffix = ".xls";
// The separator hint, the first line of the summary file.
inline constexpr std::string_view kSummarySeparatorHint = "sep=\t";

}  // namespace airtally
