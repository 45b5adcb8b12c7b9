// Tests only: bytes into a file to read, and an output stream whose bytes
// can be read back.
#pragma once

#include <string>
#include <string_view>

#include "edge/output_stream.h"
#include "edge/platform.h"
#include "edge/testing/temp_dir.h"

namespace edge::test_support {

// The file `name` of `dir`, holding `bytes`, open for reading. Aborts when
// it cannot be made, so that unit tests and fuzz targets alike stop there.
File OpenBytes(const TempDir& dir, std::string_view bytes, std::string_view name = "input");

// An OutputStream into the file `name` of `dir`, not line buffered.
class CapturedOutput {
 public:
  explicit CapturedOutput(const TempDir& dir, std::string_view name = "output");

  OutputStream& stream() { return stream_; }
  File& file() { return file_; }
  // Flushes and returns everything written so far.
  std::string Bytes();

 private:
  const TempDir& dir_;
  std::string name_;
  File file_;
  OutputStream stream_{&file_, /*line_buffered=*/false};
};

}  // namespace edge::test_support
