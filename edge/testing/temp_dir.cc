// Tests only: temporary folders.
#include "edge/testing/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace edge::test_support {

TempDir::TempDir() {
  std::random_device random;
  // A random number in the name keeps folders from different tests apart.
  path_ = std::filesystem::temp_directory_path() / ("edge-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::File(std::string_view name) const {
  // Building the path from a u8string makes the name's bytes count as UTF-8, not as the host's
  // narrow encoding.
  return path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = File(name);
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // the path is returned; binary mode keeps newlines unchanged.
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream file(File(name), std::ios::binary);
  // Reads the whole file; a missing file yields an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool TempDir::LinkToFullDevice(std::string_view name) const {
  std::error_code error;
  // The error_code overload turns a refused link into false instead of an exception.
  std::filesystem::create_symlink("/dev/full", File(name), error);
  return !error;
}

}  // namespace edge::test_support
