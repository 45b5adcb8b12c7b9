// Reading the Desktop record of an XDG user-dirs file.
#include "edge/user_dirs.h"

#include <optional>

namespace edge {
namespace {

void SkipBlanks(std::string_view* text) {
  while (!text->empty() && (text->front() == ' ' || text->front() == '\t')) text->remove_prefix(1);
}

bool Consume(std::string_view* text, std::string_view prefix) {
  if (!text->starts_with(prefix)) return false;
  text->remove_prefix(prefix.size());
  return true;
}

// Where an unquoted value ends, as the shell splits words.
bool EndsUnquoted(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Characters the shell would give a meaning in an unquoted value, which
// would then not be the text it shows.
bool IsShellSpecial(char c) {
  return std::string_view("\"'$`;&|<>()").find(c) != std::string_view::npos;
}

// The folder that `value` names up to its end (`quoted`: the closing quote,
// else the shell's word end), or nothing when it names none: an absolute
// path, or $HOME as a whole word followed by the rest of a path. A backslash
// takes the next character literally. `*value` is left after the folder.
std::optional<std::string> RecordedFolder(std::string_view* value, bool quoted,
                                          std::string_view home) {
  const auto ends = [quoted](char c) { return quoted ? c == '"' : EndsUnquoted(c); };
  std::string folder;
  // $HOME only as a whole word: "$HOME/x" or "$HOME" alone, never "$HOMEx".
  const bool home_word = value->starts_with("$HOME") &&
                         (value->size() == 5 ? !quoted : (*value)[5] == '/' || ends((*value)[5]));
  if (home_word) {
    if (home.empty()) return std::nullopt;
    folder = home;
    value->remove_prefix(5);
  } else if (!value->starts_with('/')) {
    return std::nullopt;
  }
  while (!value->empty() && !ends(value->front())) {
    if (value->front() == '\\' && value->size() > 1) {
      value->remove_prefix(1);
    } else if (!quoted && IsShellSpecial(value->front())) {
      return std::nullopt;
    }
    folder += value->front();
    value->remove_prefix(1);
  }
  return folder;
}

// The folder one line records, or nothing when it is no usable Desktop
// record: XDG_DESKTOP_DIR="value" (blanks allowed around the '='), or, as
// the shell reads the file, XDG_DESKTOP_DIR=value with no blank before the
// value and nothing after it but blanks and a comment.
std::optional<std::string> DesktopRecord(std::string_view line, std::string_view home) {
  SkipBlanks(&line);
  if (!Consume(&line, "XDG_DESKTOP_DIR")) return std::nullopt;
  if (line.size() > 1 && line[0] == '=' && line[1] != '"' && !EndsUnquoted(line[1])) {
    line.remove_prefix(1);
    std::optional<std::string> folder = RecordedFolder(&line, /*quoted=*/false, home);
    // Anything else would be a command that the shell runs instead.
    SkipBlanks(&line);
    if (!line.empty() && line != "\r" && !line.starts_with('#')) return std::nullopt;
    return folder;
  }
  SkipBlanks(&line);
  if (!Consume(&line, "=")) return std::nullopt;
  SkipBlanks(&line);
  if (!Consume(&line, "\"")) return std::nullopt;
  return RecordedFolder(&line, /*quoted=*/true, home);
}

}  // namespace

std::string UserDirsFilePath(std::string_view xdg_config_home, std::string_view home) {
  if (xdg_config_home.starts_with('/')) return std::string(xdg_config_home) + "/user-dirs.dirs";
  if (home.starts_with('/')) return std::string(home) + "/.config/user-dirs.dirs";
  return {};
}

std::string DesktopDirFromUserDirs(std::string_view text, std::string_view home) {
  std::string folder;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (std::optional<std::string> record = DesktopRecord(line, home)) folder = std::move(*record);
  }
  if (folder.empty() && !home.empty()) folder = std::string(home) + "/Desktop";
  return folder;
}

}  // namespace edge
