// Win32 backend only: file handles, opening, reading, writing and closing.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <string>

#include "edge/path_rules.h"
#include "edge/platform.h"
#include "edge/win32/host.h"

namespace edge {
namespace {

// Whole buffers but on a console, in pieces a DWORD can count.
constexpr size_t kFileChunk = size_t{1} << 30;

size_t ChunkFor(const File& file, size_t size) {
  return std::min(size, file.is_console() ? win32::kConsoleChunk : kFileChunk);
}

// CreateFileW with the sharing every open of the programs uses: others may
// read the file meanwhile, nobody may write it. The names Windows allows in
// no file are refused here too: a colon would otherwise name a stream of
// another file on NTFS, where a report would go unseen, and Wine would make
// a file of any of them.
OsError Open(std::string_view path, DWORD access, DWORD disposition, File* file) {
  if (OsError refused = RefusedForOpen(path)) return refused;
  const HANDLE handle = CreateFileW(win32::Wide(path).c_str(), access, FILE_SHARE_READ, nullptr,
                                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return win32::LastError();
  // Windows refuses a folder without FILE_FLAG_BACKUP_SEMANTICS; make sure
  // of it on every host that claims to be Windows.
  // The basic information only: the whole of it asks the volume for its
  // serial number, which costs Wine a round trip to another process.
  FILE_BASIC_INFO info;
  if (GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info) &&
      (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(handle);
    return kErrorAccessDenied;
  }
  *file = File(win32::FromHandle(handle), /*owned=*/true, /*is_console=*/false);
  return kOk;
}

}  // namespace

File::~File() {
  if (is_open() && owned_) CloseHandle(win32::AsHandle(handle_));
}

OsError OpenForReading(std::string_view path, File* file) {
  if (path.empty()) {
    *file = OpenStandardStream(StandardStream::kInput);
    return kOk;
  }
  return Open(path, GENERIC_READ, OPEN_EXISTING, file);
}

bool FileExists(std::string_view path, PathCode code) {
  if (RefusedForLookUp(path, code)) return false;
  std::wstring wide;
  if (code == PathCode::kCp1251) {
    wide = win32::Wide(path);
  } else {
    const int size = static_cast<int>(path.size());
    wide.resize(path.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), size);
    if (units == 0 && !path.empty()) return false;
    wide.resize(static_cast<size_t>(units));
  }
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

OsError CreateForWriting(std::string_view path, File* file) {
  return Open(path, GENERIC_WRITE, CREATE_ALWAYS, file);
}

OsError ReadFromFile(File& file, char* buffer, size_t capacity, size_t* count) {
  DWORD got = 0;
  if (!ReadFile(win32::AsHandle(file.handle()), buffer,
                static_cast<DWORD>(ChunkFor(file, capacity)), &got, nullptr)) {
    const OsError error = win32::LastError();
    // The writer of a pipe has gone: that is the end of the input.
    if (error != ERROR_BROKEN_PIPE) return error;
    got = 0;
  }
  *count = got;
  return kOk;
}

OsError ReadFromFileAt(File& file, uint64_t offset, char* buffer, size_t capacity, size_t* count) {
  const HANDLE handle = win32::AsHandle(file.handle());
  // A pipe or a device would ignore the offset and give its next bytes.
  if (file.is_console() || GetFileType(handle) != FILE_TYPE_DISK) return kErrorSeekOnDevice;
  // An offset given with a handle opened for synchronous reads reads there
  // and moves the read position past what it read: it is put back after.
  LARGE_INTEGER position = {};
  if (!SetFilePointerEx(handle, LARGE_INTEGER{}, &position, FILE_CURRENT)) {
    return win32::LastError();
  }
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  OsError error = kOk;
  if (!ReadFile(handle, buffer, static_cast<DWORD>(ChunkFor(file, capacity)), &got, &at)) {
    error = win32::LastError();
    if (error == ERROR_HANDLE_EOF) error = kOk;
    got = 0;
  }
  if (!SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) && error == kOk) {
    error = win32::LastError();
  }
  *count = got;
  return error;
}

OsError WriteToFile(File& file, std::string_view bytes, CodePage code_page) {
  if (file.is_console()) {
    return win32::WriteToConsole(win32::AsHandle(file.handle()), bytes, code_page);
  }
  while (!bytes.empty()) {
    DWORD put = 0;
    if (!WriteFile(win32::AsHandle(file.handle()), bytes.data(),
                   static_cast<DWORD>(ChunkFor(file, bytes.size())), &put, nullptr)) {
      return win32::LastError();
    }
    // A write that takes nothing would never end: the medium is full.
    if (put == 0) return kErrorDiskFull;
    bytes.remove_prefix(put);
  }
  return kOk;
}

std::string ShownPath(std::string_view windows_path) { return std::string(windows_path); }

OsError CloseFile(File& file) {
  const HANDLE handle = win32::AsHandle(file.handle());
  const bool owned = file.owned();
  file.Release();
  if (owned && !CloseHandle(handle)) return win32::LastError();
  return kOk;
}

}  // namespace edge
