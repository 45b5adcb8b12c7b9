// Buffered output over the platform's file writes.
#include "edge/output_stream.h"

namespace edge {

OutputStream::OutputStream(File* file, bool line_buffered)
    : file_(file), line_buffered_(line_buffered) {
  pending_.reserve(kBufferSize);
}

OsError OutputStream::Write(std::string_view bytes, CodePage code_page) {
  if (OsError error = SwitchCodePage(code_page)) return error;
  pending_.append(bytes);
  const bool line_done = line_buffered_ && bytes.find('\n') != std::string_view::npos;
  if (line_done || pending_.size() >= kBufferSize) return Flush();
  return kOk;
}

OsError OutputStream::WriteLine(std::string_view bytes, CodePage code_page) {
  if (OsError error = SwitchCodePage(code_page)) return error;
  pending_.append(bytes);
  return Write("\r\n", code_page);
}

OsError OutputStream::WriteLineInAttribute(uint16_t attribute,
                                           std::initializer_list<Piece> pieces) {
  // Text still pending would otherwise show in the new attribute.
  if (OsError error = Flush()) return error;
  const uint16_t saved = SetConsoleAttribute(*file_, attribute);
  OsError error = kOk;
  CodePage code_page = CodePage::kCp866;
  for (const Piece& piece : pieces) {
    code_page = piece.code_page;
    if (error == kOk) error = Write(piece.bytes, code_page);
  }
  if (error == kOk) error = Write("\r\n", code_page);
  if (error == kOk) error = Flush();
  // Restored on a failed write as well, so that the console is not left in
  // the line's colour.
  RestoreConsoleAttribute(*file_, saved);
  return error;
}

OsError OutputStream::SwitchCodePage(CodePage code_page) {
  // One console write shows one code page: the text of another goes first.
  // Elsewhere the code page makes no difference, and nothing is written.
  if (code_page == pending_code_page_ || !file_->is_console()) return kOk;
  const OsError error = Flush();
  pending_code_page_ = code_page;
  return error;
}

OsError OutputStream::WriteAppended() {
  if (line_buffered_ || pending_.size() >= kBufferSize) return Flush();
  return kOk;
}

OsError OutputStream::Flush() {
  if (pending_.empty()) return kOk;
  const OsError error = WriteToFile(*file_, pending_, pending_code_page_);
  // What could not be written is dropped either way: the caller stops.
  pending_.clear();
  return error;
}

}  // namespace edge
