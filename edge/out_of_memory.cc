// A terminate handler that tells running out of memory from the rest.
#include "edge/out_of_memory.h"

#include <cstdlib>
#include <exception>
#include <new>

namespace edge {
namespace {

// Set once by ExitOnOutOfMemoryAtTerminate and called from OnTerminate.
OutOfMemoryExit out_of_memory_exit = nullptr;
std::terminate_handler runtime_handler = nullptr;

[[noreturn]] void OnTerminate() {
  // Starts true: with no active exception, the termination is taken as the runtime's failure to
  // make a std::bad_alloc.
  bool out_of_memory = true;
  if (const std::exception_ptr active = std::current_exception()) {
    try {
      std::rethrow_exception(active);
    } catch (const std::bad_alloc&) {
    } catch (...) {
      out_of_memory = false;
    }
  }
  if (out_of_memory) out_of_memory_exit();
  // Reached for any other active exception, or when out_of_memory_exit returns.
  runtime_handler();
  std::abort();
}

}  // namespace

void WriteReport(StandardStream stream, std::string_view report) {
  File file = OpenStandardStream(stream);
  // A std::bad_alloc from the write is swallowed, so the report is lost but the program goes on.
  try {
    WriteToFile(file, report);
  } catch (const std::bad_alloc&) {
  }
}

void ExitOnOutOfMemoryAtTerminate(OutOfMemoryExit exit) {
  out_of_memory_exit = exit;
  // The previous handler is kept for every termination that is not for memory.
  runtime_handler = std::set_terminate(OnTerminate);
}

}  // namespace edge
