// The last resort when memory runs out: the runtime cannot even make the
// exception that tells so.
#pragma once

#include <string_view>

#include "edge/platform.h"

namespace edge {

// Writes a program's failure report to `stream`, also after memory has run
// out: where a console's conversion of it finds no memory, the report is
// lost and the exit code alone tells.
void WriteReport(StandardStream stream, std::string_view report);

// A function that writes a program's out-of-memory report without taking
// memory and ends the process.
using OutOfMemoryExit = void (*)();

// Makes `exit` the end of a run that std::terminate would abort for want of
// memory: the runtime could not make a std::bad_alloc (no exception is
// active), or one escaped every handler. Any other reason to terminate is
// left to the runtime's own handler. Once, at the start of main.
void ExitOnOutOfMemoryAtTerminate(OutOfMemoryExit exit);

}  // namespace edge
