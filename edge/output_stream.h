// Buffered writing of bytes to a file or a standard stream.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "edge/platform.h"

namespace edge {

// Collects bytes and hands them to the file in large writes, or at every
// line end when line buffered (a console, so each line shows as it is
// written). A failed write is passed up from the call that wrote to the
// file; Flush before reading a console answer, before closing and before
// the process ends.
class OutputStream {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;

  // `file` must outlive the stream.
  OutputStream(File* file, bool line_buffered);

  // A console shows `bytes` as text in `code_page`; a file or a pipe gets
  // them as they are, whatever the code page.
  OsError Write(std::string_view bytes, CodePage code_page = CodePage::kCp866);
  // Writes `bytes` and CR LF.
  OsError WriteLine(std::string_view bytes, CodePage code_page = CodePage::kCp866);
  OsError Flush();

  // A stretch of a line and the code page a console shows it in.
  struct Piece {
    std::string_view bytes;
    CodePage code_page = CodePage::kCp866;
  };
  // Writes the pieces and CR LF as one line and flushes it with what was
  // pending before. A console shows the line in the Windows console text
  // attribute `attribute`, and the attribute in force before it from the
  // next line on, also when a write fails; a file or a pipe gets the bytes
  // alone.
  OsError WriteLineInAttribute(uint16_t attribute, std::initializer_list<Piece> pieces);

  bool is_console() const { return file_->is_console(); }

  // For formatting straight into the buffer: append to the pending bytes
  // that `pending()` gives, ending with a line end, then call
  // WriteAppended(), which writes them as Write would (now, or with the next
  // full buffer) and returns the error of a write it made. A console shows
  // them in the code page of the last Write.
  std::string* pending() { return &pending_; }
  OsError WriteAppended();

 private:
  // Makes `code_page` the one of the pending bytes, writing those of another
  // to a console first.
  OsError SwitchCodePage(CodePage code_page);

  File* file_;
  bool line_buffered_;
  std::string pending_;
  CodePage pending_code_page_ = CodePage::kCp866;
};

}  // namespace edge
