// Windows text line reading over one reused block buffer.
#include "edge/line_reader.h"

#include <algorithm>
#include <cstring>

#include "edge/text_rules.h"

namespace edge {
LineReader::LineReader(File* file, size_t block_size, Utf16Clues clues)
    : file_(file), clues_(clues), buffer_(block_size) {}

OsError LineReader::Fill() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  size_t count = 0;
  OsError error = kOk;
  if (!started_) {
    error = ReadStart(&count);
  } else if (decoder_) {
    error = ReadDecoded(&count);
  } else {
    error = ReadFromFile(*file_, buffer_.data() + end_, buffer_.size() - end_, &count);
    if (count == 0) at_eof_ = true;
  }
  end_ += count;
  return error;
}

OsError LineReader::ReadStart(size_t* count) {
  started_ = true;
  *count = 0;
  Utf16Start utf16;
  Utf16Verdict verdict = Utf16Verdict::kUndecided;
  // A pipe may hand over the first bytes in pieces; a terminal hands over
  // a line at a time, and the next may never come.
  for (;;) {
    if (end_ + *count == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    size_t more = 0;
    if (OsError error = ReadFromFile(*file_, buffer_.data() + end_ + *count,
                                     buffer_.size() - end_ - *count, &more)) {
      return error;
    }
    if (more == 0) {
      at_eof_ = true;
      break;
    }
    *count += more;
    verdict = TellUtf16({buffer_.data() + end_, *count}, clues_, &utf16);
    if (verdict != Utf16Verdict::kUndecided || file_->is_console()) break;
  }
  if (verdict != Utf16Verdict::kUtf16) return kOk;
  decoder_.emplace(utf16.order);
  char* start = buffer_.data() + end_;
  decoder_->Decode({start + utf16.mark_size, *count - utf16.mark_size}, &decoded_);
  *count = 0;
  return ReadDecoded(count);
}

OsError LineReader::ReadDecoded(size_t* count) {
  if (decoded_at_ == decoded_.size() && !utf16_ended_) {
    decoded_.clear();
    decoded_at_ = 0;
    raw_.resize(BlockBuffer::kBlockSize);
    size_t got = 0;
    if (OsError error = ReadFromFile(*file_, raw_.data(), raw_.size(), &got)) return error;
    decoder_->Decode({raw_.data(), got}, &decoded_);
    if (got == 0) {
      decoder_->Finish(&decoded_);
      utf16_ended_ = true;
    }
  }
  // A read that ended inside a unit may leave nothing to hand on yet.
  *count = std::min(decoded_.size() - decoded_at_, buffer_.size() - end_);
  std::memcpy(buffer_.data() + end_, decoded_.data() + decoded_at_, *count);
  decoded_at_ += *count;
  if (utf16_ended_ && decoded_at_ == decoded_.size()) at_eof_ = true;
  return kOk;
}

OsError LineReader::AtEnd(bool* at_end) {
  for (;;) {
    // CRs alone decide nothing: dropped as they come, a run of them takes
    // no memory.
    while (begin_ < end_ && buffer_[begin_] == '\r') ++begin_;
    if (begin_ < end_) {
      *at_end = EndsInput(Buffered());
      return kOk;
    }
    if (at_eof_) {
      *at_end = true;
      return kOk;
    }
    if (OsError error = Fill()) return error;
  }
}

OsError LineReader::ReadLine(std::string_view* line) {
  size_t searched = 0;  // bytes after begin_ known to hold no LF
  size_t line_length = 0;
  bool has_line_end = false;
  for (;;) {
    const std::string_view unread = Buffered();
    const size_t lf = unread.find('\n', searched);
    if (lf != std::string_view::npos) {
      line_length = lf;
      has_line_end = true;
      break;
    }
    if (at_eof_) {
      line_length = unread.size();
      break;
    }
    searched = unread.size();
    if (OsError error = Fill()) return error;
  }
  const std::string_view segment = Buffered().substr(0, line_length);
  if (EndsInput(segment)) {
    // The input ends here, and stays ended: AtEnd finds the 0x1A again.
    begin_ += segment.find(kEndOfFileMark);
    *line = {};
    return kOk;
  }
  // A CR last in a line without a LF is dropped by the rules just as the
  // CR before a LF is.
  const std::string_view plain = WithoutCrBeforeLf(segment);
  if (UntouchedByRules(plain)) {
    *line = plain;
  } else {
    line_.assign(segment);
    bool cut = false, ends_input = false;
    line_.resize(ApplyLineRules(line_.data(), line_.size(), false, &cut, &ends_input));
    *line = line_;
  }
  begin_ += line_length + (has_line_end ? 1 : 0);
  return kOk;
}

}  // namespace edge
