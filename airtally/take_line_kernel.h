// The block search of take_line.cc for one vector width: included once for
// each width, inside a namespace of its own, after edge/byte_lanes.h.
//
// No include guard: each inclusion makes the search of its own width.

// The first place of `mark` in `text` at or after `from`, or npos: the
// mark's first and last bytes are compared a vector at a time, and only
// where both stand is the whole mark compared.
inline size_t FindMark(std::string_view text, std::string_view mark, size_t from) {
  const size_t last = mark.size() - 1;
  const char* const data = text.data();
  size_t at = from;
  if (text.size() >= kLanes + last) {
    const Lanes first_byte = Splat(mark.front());
    const Lanes last_byte = Splat(mark.back());
    for (; at + kLanes + last <= text.size(); at += kLanes) {
      for (uint32_t hits =
               MaskOf((Load(data + at) == first_byte) & (Load(data + at + last) == last_byte));
           hits != 0; hits &= hits - 1) {
        const size_t candidate = at + std::countr_zero(hits);
        if (std::memcmp(data + candidate, mark.data(), mark.size()) == 0) return candidate;
      }
    }
  }
  for (; at + last < text.size(); ++at) {
    if (data[at] == mark.front() && std::memcmp(data + at, mark.data(), mark.size()) == 0) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Whether the byte at `at` of [.., stop) needs the careful rules: a 0x1A, or
// a CR that is not right before a LF.
inline bool CarefulByte(const char* data, size_t at, size_t stop) {
  return data[at] == kEndOfFileMark ||
         (data[at] == '\r' && (at + 1 == stop || data[at + 1] != '\n'));
}

// One bit per lane of the kLanes bytes at `at`: a careful byte, or the place
// of a possible take mark (its first and last bytes stand right). The bytes
// at `at + kLanes` and at `at + kTakeMark.size() - 1 + kLanes` must exist.
inline uint32_t EventMask(const char* at) {
  const Lanes here = Load(at);
  const Lanes marked = (here == Splat(kTakeMark.front())) &
                       (Load(at + kTakeMark.size() - 1) == Splat(kTakeMark.back()));
  const Lanes careful =
      (here == Splat(kEndOfFileMark)) | ((here == Splat('\r')) & (Load(at + 1) != Splat('\n')));
  return MaskOf(marked | careful);
}

// The first place in [from, stop) of a careful byte or of a possible take
// mark that fits before `stop`; `stop` when there is none.
inline size_t FindEvent(const char* data, size_t from, size_t stop) {
  constexpr size_t kLast = kTakeMark.size() - 1;
  size_t at = from;
  for (; at + 2 * kLanes + kLast <= stop; at += 2 * kLanes) {
    const uint64_t events = EventMask(data + at) | uint64_t{EventMask(data + at + kLanes)}
                                                       << kLanes;
    if (events != 0) return at + std::countr_zero(events);
  }
  for (; at < stop; ++at) {
    if (CarefulByte(data, at, stop)) return at;
    if (at + kLast < stop && data[at] == kTakeMark.front() &&
        data[at + kLast] == kTakeMark.back()) {
      return at;
    }
  }
  return stop;
}

// The first LF in [from, stop), or `stop`; sets `*careful` when a careful
// byte stands before it.
inline size_t FindLineEnd(const char* data, size_t from, size_t stop, bool* careful) {
  size_t at = from;
  for (; at + kLanes < stop; at += kLanes) {
    const Lanes here = Load(data + at);
    const Lanes line_end = here == Splat('\n');
    const uint32_t ends = MaskOf(line_end);
    const uint32_t odd = MaskOf((here == Splat(kEndOfFileMark)) |
                                ((here == Splat('\r')) & (Load(data + at + 1) != Splat('\n'))));
    if ((ends | odd) == 0) continue;
    // Careful bytes after the LF belong to the next line.
    if (ends == 0) {
      *careful = true;
      continue;
    }
    const int end = std::countr_zero(ends);
    if ((odd & ((uint32_t{1} << end) - 1)) != 0) *careful = true;
    return at + end;
  }
  for (; at < stop; ++at) {
    if (data[at] == '\n') return at;
    if (CarefulByte(data, at, stop)) *careful = true;
  }
  return stop;
}

// The start of the line that holds `at`: the place after the last LF in
// [floor, at), or `floor` when there is none.
inline size_t FindLineStart(const char* data, size_t floor, size_t at) {
  for (; at >= floor + kLanes; at -= kLanes) {
    const uint32_t ends = MaskOf(Load(data + at - kLanes) == Splat('\n'));
    if (ends != 0) return at - kLanes + (31 - std::countl_zero(ends)) + 1;
  }
  for (; at > floor; --at) {
    if (data[at - 1] == '\n') return at;
  }
  return floor;
}

inline BlockFind NextInBlock(std::string_view block, size_t from) {
  const char* const data = block.data();
  const size_t stop = block.size();
  for (size_t at = from;;) {
    const size_t event = FindEvent(data, at, stop);
    if (event == stop) return {BlockFind::Kind::kNone, {}, stop};
    bool careful = CarefulByte(data, event, stop);
    if (!careful && std::memcmp(data + event, kTakeMark.data(), kTakeMark.size()) != 0) {
      at = event + 1;
      continue;
    }
    const size_t start = FindLineStart(data, from, event);
    const size_t end = FindLineEnd(data, event + (careful ? 1 : kTakeMark.size()), stop, &careful);
    const size_t next = end == stop ? stop : end + 1;
    std::string_view line(data + start, end - start);
    if (careful) return {BlockFind::Kind::kCarefulLine, line, next};
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The movie mark cannot overlap the take mark: look after it first.
    const size_t take_end = event + kTakeMark.size() - start;
    if (FindMark(line, kMovieMark, take_end) != std::string_view::npos ||
        FindMark(line.substr(0, take_end - kTakeMark.size()), kMovieMark, 0) !=
            std::string_view::npos) {
      return {BlockFind::Kind::kTakeLine, line, next};
    }
    at = from = next;
  }
}
