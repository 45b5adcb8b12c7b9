// Tests only, POSIX: the pipe made with pipe().
#include <unistd.h>

#include <cstdlib>

#include "edge/testing/pipe.h"

namespace edge::test_support {

File PipeHolding(std::string_view bytes) {
  int ends[2];
  if (pipe(ends) != 0 ||
      write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::abort();
  }
  close(ends[1]);
  return File(ends[0], /*owned=*/true, /*is_console=*/false);
}

}  // namespace edge::test_support
