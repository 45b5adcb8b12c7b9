// The bytes the text rules act on (IsRuleByte of edge/text_rules.h), a
// vector at a time: included after edge/byte_lanes.h, once for each width,
// inside that width's namespace.
//
// No include guard: each inclusion makes the test of its own width.

// Lanes of all ones where `here` holds a 0x1A, or a CR that its lane of
// `next` (the byte after each) does not show to be right before a LF.
inline Lanes RuleByteLanes(Lanes here, Lanes next) {
  return (here == Splat(edge::kEndOfFileMark)) | ((here == Splat('\r')) & (next != Splat('\n')));
}
