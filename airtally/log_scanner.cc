// The scan of one log, block by block.
#include "airtally/log_scanner.h"

#include <algorithm>

#include "airtally/take_line.h"
#include "airtally/texts.h"
#include "edge/text_rules.h"

namespace airtally {
namespace {

// The first LF of `bytes` from `from` on, or its size.
size_t LineEnd(std::string_view bytes, size_t from = 0) {
  const size_t end = bytes.find('\n', from);
  return end == std::string_view::npos ? bytes.size() : end;
}

}  // namespace

LogScanner::LogScanner(const TakeHandler& handler, size_t long_line, edge::VectorWidth width)
    : handler_(handler), search_(width), long_line_(long_line) {}

Failure LogScanner::Scan(edge::BlockSource& log) {
  offset_ = 0;
  partial_.clear();
  long_ = LongLine{};
  for (;;) {
    std::string_view block;
    if (Failure failure = InOutFailure(log.NextBlock(&block), kPlaceReadLog)) return failure;
    bool ended = false;
    if (block.empty()) {
      // The last line has no line end.
      if (long_.active) return EndLongLine(log, offset_);
      return ScanWholeLines(partial_, &ended);
    }
    if (Failure failure = ScanBlock(log, block, &ended)) return failure;
    if (ended) return {};
    offset_ += block.size();
  }
}

Failure LogScanner::ScanBlock(edge::BlockSource& log, std::string_view block, bool* ended) {
  size_t at = 0;
  // First the rest of a line begun in the blocks before.
  if (!long_.active && !partial_.empty()) {
    const size_t end = LineEnd(block);
    if (partial_.size() + end <= long_line_) {
      partial_.append(block.substr(0, std::min(end + 1, block.size())));
      if (end == block.size()) return {};
      const Failure failure = ScanWholeLines(partial_, ended);
      partial_.clear();
      if (failure || *ended) return failure;
      at = end + 1;
    } else {
      StartLongLine(offset_ - partial_.size());
      FollowLongLine(partial_, ended);
      partial_.clear();
      if (*ended) return {};
    }
  }
  if (long_.active) {
    const size_t end = LineEnd(block);
    FollowLongLine(block.substr(0, end), ended);
    if (*ended || end == block.size()) return {};
    if (Failure failure = EndLongLine(log, offset_ + end)) return failure;
    at = end + 1;
  }
  // Then the whole lines where they lie, and the start of the last one.
  const size_t last_end = block.rfind('\n');
  const size_t whole = last_end == std::string_view::npos || last_end < at ? at : last_end + 1;
  if (Failure failure = ScanWholeLines(block.substr(at, whole - at), ended)) return failure;
  if (*ended) return {};
  const std::string_view rest = block.substr(whole);
  if (rest.size() <= long_line_) {
    partial_.assign(rest);
    return {};
  }
  StartLongLine(offset_ + whole);
  FollowLongLine(rest, ended);
  return {};
}

Failure LogScanner::ScanWholeLines(std::string_view lines, bool* ended) {
  for (size_t from = 0; from < lines.size() && !*ended;) {
    const BlockFind found = search_.Next(lines, from, handler_.text_to_find());
    if (found.kind == BlockFind::Kind::kNone) break;
    const Failure failure =
        found.kind == BlockFind::Kind::kTakeLine
            ? handler_.HandleTakeLine(found.line, found.mapped ? &found.map : nullptr)
            : ScanLineWithRules(found.line, ended);
    if (failure) return failure;
    from = found.next;
  }
  return {};
}

Failure LogScanner::ScanLineWithRules(std::string_view raw, bool* ended) {
  rewritten_.assign(raw);
  bool cut = false;
  rewritten_.resize(edge::ApplyLineRules(rewritten_.data(), rewritten_.size(),
                                         /*started=*/false, &cut, ended));
  if (*ended || !IsTakeLine(rewritten_)) return {};
  return handler_.HandleTakeLine(rewritten_);
}

void LogScanner::StartLongLine(uint64_t start) {
  long_ = LongLine{};
  long_.active = true;
  long_.start = start;
}

// Keeps of a piece of a long line (no LF) only whether its text, by the text
// rules, holds each mark.
void LogScanner::FollowLongLine(std::string_view piece, bool* ended) {
  if (long_.cut) return;
  // Most pieces hold no byte the rules change and are searched where they
  // lie: a copy of each would cost as much again as reading it.
  std::string_view text = piece;
  if (!edge::UntouchedByRules(piece)) {
    rewritten_.assign(piece);
    text = {rewritten_.data(), edge::ApplyLineRules(rewritten_.data(), rewritten_.size(),
                                                    long_.kept_a_byte, &long_.cut, ended)};
    if (*ended) return;
  }
  long_.kept_a_byte = long_.kept_a_byte || !text.empty();
  long_.marks.Note(text);
}

// Ends the long line at `end`; a take line is read again, whole, and handed
// over only when it is still the line that was followed.
Failure LogScanner::EndLongLine(edge::BlockSource& log, uint64_t end) {
  long_.active = false;
  if (!long_.marks.HoldsBoth()) return {};
  std::string line(end - long_.start, '\0');
  size_t count = 0;
  if (Failure failure = InOutFailure(log.ReadAgain(long_.start, line.data(), line.size(), &count),
                                     kPlaceReadLog)) {
    return failure;
  }
  bool cut = false, ended = false;
  const bool same_length = count == line.size() && line.find('\n') == std::string::npos;
  line.resize(edge::ApplyLineRules(line.data(), count, /*started=*/false, &cut, &ended));
  if (!same_length || ended || !IsTakeLine(line)) {
    return InOutFailure(edge::kErrorReadFault, kPlaceReadLog);
  }
  return handler_.HandleTakeLine(line);
}

}  // namespace airtally
