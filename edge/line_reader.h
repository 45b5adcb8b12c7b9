// Reads a file as Windows text, line by line, in large blocks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edge/file_blocks.h"
#include "edge/platform.h"
#include "edge/utf16_decoder.h"

namespace edge {

// Reads the lines of a file by the rules of edge/text_rules.h.
//
// One reader serves a file for its whole life, so that nothing read ahead
// into its buffer is lost (standard input has one reader for the whole run).
// Every call that reads passes up the system error of a failed read.
//
// A text that opens as UTF-16 (a list saved as "Unicode", PowerShell's
// redirected output, `cmd /u`'s output: TellUtf16) is decoded to UTF-8
// first, so that the rules apply to its characters, not to the halves of its
// units. Telling it never waits on a console: what a terminal hands over is
// all there is to tell by.
class LineReader {
 public:
  // `file` must outlive the reader. `block_size` is how much is read at once.
  // `clues` tell UTF-16 without a mark; standard input that opens with an
  // answer, not a list, is told by its first unit alone, so that an answer
  // never waits for a byte after its line end.
  explicit LineReader(File* file, size_t block_size = BlockBuffer::kBlockSize,
                      Utf16Clues clues = Utf16Clues::kFirstUnitOrLineEnd);

  // The end-of-input test made before each line: true when no byte is left
  // or the next byte (dropped CRs aside) is 0x1A.
  OsError AtEnd(bool* at_end);

  // Reads the next line. At the end of the input the line is empty and
  // nothing is consumed. The view stays valid until the next call.
  OsError ReadLine(std::string_view* line);

  // True once the text was found to be UTF-16: its lines are UTF-8.
  bool decodes_utf16() const { return decoder_.has_value(); }

 private:
  // Moves the unread bytes to the front, grows a full buffer, and reads more;
  // sets at_eof_ when the text has no more bytes.
  OsError Fill();
  // The first read of a text: reads on (never on a console) until its
  // start tells whether it is UTF-16.
  OsError ReadStart(size_t* count);
  // Reads UTF-16 and hands on what it decodes to; sets at_eof_ at its end.
  OsError ReadDecoded(size_t* count);
  std::string_view Buffered() const { return {buffer_.data() + begin_, end_ - begin_}; }

  File* file_;
  Utf16Clues clues_;
  std::vector<char> buffer_;
  size_t begin_ = 0;  // first unread byte
  size_t end_ = 0;    // end of the bytes read so far
  bool at_eof_ = false;
  std::string line_;      // a line whose bytes had to be rewritten
  bool started_ = false;  // the start of the text was looked at
  std::optional<Utf16Decoder> decoder_;
  std::string raw_;      // the UTF-16 bytes of one read
  std::string decoded_;  // decoded text not yet in buffer_, from decoded_at_
  size_t decoded_at_ = 0;
  bool utf16_ended_ = false;  // the UTF-16 bytes have all been read
};

}  // namespace edge
