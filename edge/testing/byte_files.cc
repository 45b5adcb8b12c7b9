// Tests only: files of given bytes and captured output.
#include "edge/testing/byte_files.h"

#include <cstdio>
#include <cstdlib>

namespace edge::test_support {
namespace {

// Prints which step failed and the file name, then aborts; %.*s takes the size because a
// string_view's data need not end in a NUL.
[[noreturn]] void Stop(const char* what, std::string_view name) {
  std::fprintf(stderr, "test support: cannot %s %.*s\n", what, static_cast<int>(name.size()),
               name.data());
  std::abort();
}

}  // namespace

File OpenBytes(const TempDir& dir, std::string_view bytes, std::string_view name) {
  File file;
  // Write hands back the host path of the file it just wrote, and that path is then opened; any
  // failure stops the test instead of returning an unopened File.
  if (OpenForReading(dir.Write(name, bytes), &file) != kOk) Stop("open", name);
  return file;
}

CapturedOutput::CapturedOutput(const TempDir& dir, std::string_view name) : dir_(dir), name_(name) {
  // stream_ was given the address of file_ before this body runs, so the file has to be created
  // into file_ itself.
  if (CreateForWriting((dir.path() / name_).string(), &file_) != kOk) Stop("create", name);
}

std::string CapturedOutput::Bytes() {
  // Flushing first moves bytes still buffered in stream_ into the file before the folder reads
  // them back by name.
  if (stream_.Flush() != kOk) Stop("write", name_);
  return dir_.Read(name_);
}

}  // namespace edge::test_support
