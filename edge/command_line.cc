// The command-line splitting rules of the programs' Windows run-time.
#include "edge/command_line.h"

namespace edge {
namespace {

// Codes 1 to 32 separate words; NUL (code 0) is not a separator, so it falls to the word loop,
// which stops there as it does at the end of the text.
bool IsSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

// Reads one word from `*pos` on; empty when none is left.
std::string ReadWord(std::string_view text, size_t* pos) {
  size_t p = *pos;
  // Past the end, at() gives '\0', so the end of the text and an embedded NUL stop every loop
  // alike.
  auto at = [&](size_t i) { return i < text.size() ? text[i] : '\0'; };
  for (;;) {
    while (IsSeparator(at(p))) ++p;
    // A "" pair where a word would begin is skipped, with the separators after it: `"""" "" a`
    // skips three pairs and reads only a.
    if (at(p) == '"' && at(p + 1) == '"') {
      p += 2;
    } else {
      break;
    }
  }
  std::string word;
  while (at(p) != '\0' && !IsSeparator(at(p))) {
    // A quote opens a stretch to the next quote or the end, separators included: x"a b"y reads as
    // xa by.
    if (at(p) == '"') {
      ++p;
      while (at(p) != '\0' && at(p) != '"') word.push_back(text[p++]);
      if (at(p) == '"') ++p;
    } else {
      word.push_back(text[p++]);
    }
  }
  *pos = p;
  return word;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view command_line) {
  std::vector<std::string> words;
  size_t pos = 0;
  for (;;) {
    std::string word = ReadWord(command_line, &pos);
    // An empty word means nothing more can be read (the end, a NUL, or a lone quote at the very
    // end), so the list stops there.
    if (word.empty()) return words;
    words.push_back(std::move(word));
  }
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
  // arguments[0] is the program, so with fewer than two there is no first argument; the match is
  // exact and case-sensitive.
  if (arguments.size() < 2) return false;
  const std::string& first = arguments[1];
  return first == "/?" || first == "-?" || first == "-h" || first == "--help";
}

std::string ListName(const std::vector<std::string>& arguments) {
  return arguments.size() > 1 ? arguments[1] : std::string();
}

}  // namespace edge
