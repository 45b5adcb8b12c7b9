// POSIX backend only: the standard streams and the console text attribute.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "edge/platform.h"
#include "edge/posix/host.h"

namespace edge {
namespace {

// The ANSI colour number of the Windows colour bits blue 1, green 2, red 4.
int AnsiColourIndex(int windows_colour) {
  return (windows_colour & 4 ? 1 : 0) | (windows_colour & 2 ? 2 : 0) | (windows_colour & 1 ? 4 : 0);
}

// The escape sequence for a Windows text attribute: bits 0-3 the foreground
// (8 bright), bits 4-7 the background. A black background keeps the
// terminal's own, which is what a terminal with a light theme wants.
std::string AnsiColours(uint16_t attribute) {
  const int foreground = attribute & 0xF;
  const int background = (attribute >> 4) & 0xF;
  std::string sequence = "\x1b[";
  if (foreground & 8) sequence += "1;";
  sequence += std::to_string(30 + AnsiColourIndex(foreground));
  if (background != 0) {
    sequence += ';';
    sequence += std::to_string((background & 8 ? 100 : 40) + AnsiColourIndex(background));
  }
  sequence += 'm';
  return sequence;
}

// Writes a colour sequence to the terminal as it is: WriteToFile would show
// its escape byte as a glyph.
void WriteRaw(File& console, std::string_view sequence) {
  File raw(console.handle(), /*owned=*/false, /*is_console=*/false);
  WriteToFile(raw, sequence);
}

}  // namespace

namespace posix {

void PrepareStandardStreams() {
  // A write to a pipe whose reader has gone must fail with an error code, as
  // on Windows, instead of killing the process.
  signal(SIGPIPE, SIG_IGN);
  // A standard stream that the parent left closed stays unusable, as a
  // closed handle does on Windows: its number is taken by /dev/null opened
  // the wrong way round, so that every use fails with EBADF (error 6), and
  // no file that the program opens later gets the number and with it the
  // console's bytes.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    // open() takes the lowest free number, which is this one.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
  }
}

}  // namespace posix

File OpenStandardStream(StandardStream stream) {
  const int fd = stream == StandardStream::kInput    ? STDIN_FILENO
                 : stream == StandardStream::kOutput ? STDOUT_FILENO
                                                     : STDERR_FILENO;
  // Standard input too, as Windows has it: a line reader never waits on a
  // terminal for more than it has handed over.
  return File(fd, /*owned=*/false, isatty(fd) == 1);
}

uint16_t SetConsoleAttribute(File& console, uint16_t attribute) {
  // What a console shows before anything changes it, and so what the
  // terminal's own default colours stand for.
  constexpr uint16_t kDefaultAttribute = 7;
  if (!console.is_console()) return kDefaultAttribute;
  // A failure is not reported, as on Windows.
  WriteRaw(console, AnsiColours(attribute));
  return kDefaultAttribute;
}

// Only SetConsoleAttribute changes a terminal's colours, so what was in force
// before is always the terminal's default.
void RestoreConsoleAttribute(File& console, uint16_t) {
  if (console.is_console()) WriteRaw(console, "\x1b[0m");
}

}  // namespace edge
