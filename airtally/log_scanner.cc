// The windowed scan of one log: whole lines are searched a block at a time,
// careful lines rewritten by the reader's rules, and a line longer than the
// window followed piece by piece.
#include "airtally/log_scanner.h"

#include <algorithm>
#include <cstring>

#include "airtally/texts.h"
#include "edge/line_reader.h"

namespace airtally {
namespace {

// The longest text kept from one piece of a long line for the next one, so
// that a mark split between two pieces is still found.
constexpr size_t kSeam = std::max(kTakeMark.size(), kMovieMark.size()) - 1;

}  // namespace

LogScanner::LogScanner(RunState& state, edge::OutputStream& console, size_t window_size,
                       edge::VectorWidth width)
    : handler_(&state, &console), search_(width), window_(window_size) {}

edge::OsError LogScanner::Fill(edge::File& log) {
  if (begin_ > 0) {
    std::memmove(window_.data(), window_.data() + begin_, end_ - begin_);
    window_offset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  if (at_eof_ || end_ == window_.size()) return edge::kOk;
  size_t count = 0;
  if (edge::OsError error =
          edge::ReadFromFile(log, window_.data() + end_, window_.size() - end_, &count)) {
    return error;
  }
  end_ += count;
  at_eof_ = count == 0;
  return edge::kOk;
}

Failure LogScanner::Scan(edge::File& log) {
  begin_ = end_ = 0;
  window_offset_ = 0;
  at_eof_ = false;
  for (;;) {
    if (Failure failure = InOutFailure(Fill(log), kPlaceReadLog)) return failure;
    if (at_eof_ && begin_ == end_) return {};
    const size_t whole = at_eof_ ? end_ - begin_ : search_.WholeLinesEnd(Unread());
    bool ended = false;
    if (whole > 0) {
      const Failure failure = ScanWholeLines(Unread().substr(0, whole), &ended);
      begin_ += whole;
      if (failure) return failure;
    } else if (end_ - begin_ == window_.size()) {
      if (Failure failure = ScanLongLine(log, &ended)) return failure;
    }
    if (ended) return {};
  }
}

Failure LogScanner::ScanWholeLines(std::string_view block, bool* ended) {
  Failure failure;
  for (size_t from = 0; !failure && !*ended;) {
    const BlockFind found = search_.Next(block, from);
    if (found.kind == BlockFind::Kind::kNone) break;
    failure = found.kind == BlockFind::Kind::kTakeLine ? handler_.HandleTakeLine(found.line)
                                                       : ScanCarefulLine(found.line, ended);
    from = found.next;
  }
  // The keys view the window, which the next read overwrites.
  handler_.CountKeys();
  return failure;
}

Failure LogScanner::ScanCarefulLine(std::string_view raw, bool* ended) {
  line_.assign(raw);
  bool cut = false;
  line_.resize(edge::ApplyLineRules(line_.data(), line_.size(), /*started=*/false, &cut, ended));
  if (*ended || !IsTakeLine(line_)) return {};
  const Failure failure = handler_.HandleTakeLine(line_);
  // The keys view line_, which the next careful line overwrites.
  handler_.CountKeys();
  return failure;
}

// Follows a line that fills the window, a window at a time, keeping only
// whether its text (by the reader's rules) holds each mark; a take line is
// then read again whole.
Failure LogScanner::ScanLongLine(edge::File& log, bool* ended) {
  const uint64_t start = window_offset_ + begin_;
  bool take_mark = false, movie_mark = false, started = false, cut = false;
  std::string seam;
  for (;;) {
    const std::string_view unread = Unread();
    const size_t line_end = search_.LineEnd(unread);
    if (!cut) {
      char* const piece = window_.data() + begin_;
      const size_t size = edge::ApplyLineRules(piece, line_end, started, &cut, ended);
      if (*ended) return {};
      started = started || size > 0;
      const std::string_view text(piece, size);
      seam.append(text.substr(0, kSeam));
      take_mark = take_mark || FindMark(seam, kTakeMark) != std::string_view::npos ||
                  FindMark(text, kTakeMark) != std::string_view::npos;
      movie_mark = movie_mark || FindMark(seam, kMovieMark) != std::string_view::npos ||
                   FindMark(text, kMovieMark) != std::string_view::npos;
      seam = size >= kSeam ? std::string(text.substr(size - kSeam))
                           : seam.substr(seam.size() - std::min(seam.size(), kSeam));
    }
    if (line_end < unread.size() || at_eof_) {
      const uint64_t end = window_offset_ + begin_ + line_end;
      begin_ += std::min(line_end + 1, unread.size());
      if (!(take_mark && movie_mark)) return {};
      return ScanLongTakeLine(log, start, end);
    }
    begin_ = end_;
    if (Failure failure = InOutFailure(Fill(log), kPlaceReadLog)) return failure;
  }
}

// Reads the take line [start, end) of `log` again, whole, hands it over,
// and goes on reading after it.
Failure LogScanner::ScanLongTakeLine(edge::File& log, uint64_t start, uint64_t end) {
  const uint64_t resume = window_offset_ + begin_;
  if (Failure failure = InOutFailure(edge::SeekFile(log, start), kPlaceReadLog)) return failure;
  line_.resize(end - start);
  size_t got = 0;
  while (got < line_.size()) {
    size_t count = 0;
    if (Failure failure =
            InOutFailure(edge::ReadFromFile(log, line_.data() + got, line_.size() - got, &count),
                         kPlaceReadLog)) {
      return failure;
    }
    if (count == 0) break;
    got += count;
  }
  bool cut = false, ended = false;
  line_.resize(edge::ApplyLineRules(line_.data(), got, /*started=*/false, &cut, &ended));
  Failure failure = handler_.HandleTakeLine(line_);
  handler_.CountKeys();
  // Held once, and let go at once.
  std::string().swap(line_);
  if (failure) return failure;
  begin_ = end_ = 0;
  window_offset_ = resume;
  at_eof_ = false;
  return InOutFailure(edge::SeekFile(log, resume), kPlaceReadLog);
}

}  // namespace airtally
