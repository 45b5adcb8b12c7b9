// Composing and writing the lines of the VirtualDub script.
#include "clipweld/script_lines.h"

#include "clipweld/escape_script_path.h"
#include "clipweld/texts.h"
#include "edge/path_rules.h"

namespace clipweld {

// The script's path is the folder part of the program's own path, then a backslash, then
// kScriptName, so it does not depend on the current folder.
std::string MakeScriptPath(std::string_view own_executable_path) {
  std::string path(edge::FolderPart(own_executable_path));
  path.append("\\").append(kScriptName);
  return path;
}

// A source line is an Open line while file_opened is false and an Append line once it is true. In
// re-save mode the caller clears file_opened after each block, so every listed file is opened
// afresh.
std::string SourceLine(std::string_view escaped_path, bool file_opened) {
  std::string line(file_opened ? kAppendPrefix : kOpenPrefix);
  line.append(escaped_path);
  line.append(file_opened ? kAppendSuffix : kOpenSuffix);
  return line;
}

// Join mode reads kSettingsLines[6], so the table must hold at least seven lines.
std::string SettingsBlock(ScriptMode mode) {
  std::string block;
  if (mode == ScriptMode::kResave) {
    for (std::string_view line : kSettingsLines) block.append(line).append(kLineEnd);
    return block;
  }
  // Join mode: the script's last bytes are line 7, with no line end.
  for (size_t i = 0; i < 6; ++i) block.append(kSettingsLines[i]).append(kLineEnd);
  block.append(kSettingsLines[6]);
  return block;
}

// Only the last element, split at either separator, names the output, so listed files with the
// same name in different folders get the same output path.
std::string OutputFileName(std::string_view listed_path) {
  return EscapeScriptPath(edge::LastPathElement(listed_path, edge::kAnySeparator));
}

std::string SaveAndCloseLines(std::string_view listed_path, std::string_view output_prefix) {
  std::string lines(kSavePrefix);
  lines.append(EscapeScriptPath(output_prefix));
  lines.append(OutputFileName(listed_path));
  lines.append(kAppendSuffix).append(kLineEnd);
  lines.append(kCloseLine).append(kLineEnd);
  return lines;
}

Failure WriteSourceLine(edge::OutputStream& script, edge::OutputStream& console,
                        std::string_view escaped_path, RunState& state) {
  const std::string line = SourceLine(escaped_path, state.file_opened);
  // Set before the write, so after a failed write the state reads as if the Open line had gone
  // out; that failure ends the run.
  state.file_opened = true;
  // The script is written first and echoed second, so a failed echo still leaves the line in the
  // script.
  if (Failure failure = InOutFailure(script.WriteLine(line), kPlaceWriteScript)) return failure;
  return InOutFailure(console.WriteLine(line), kPlaceEcho);
}

Failure WriteSettingsBlock(edge::OutputStream& script, ScriptMode mode) {
  return InOutFailure(script.Write(SettingsBlock(mode)), kPlaceWriteScript);
}

Failure WriteResaveBlock(edge::OutputStream& script, std::string_view listed_path,
                         std::string_view output_prefix) {
  const std::string block =
      SettingsBlock(ScriptMode::kResave) + SaveAndCloseLines(listed_path, output_prefix);
  return InOutFailure(script.Write(block), kPlaceWriteScript);
}

}  // namespace clipweld
