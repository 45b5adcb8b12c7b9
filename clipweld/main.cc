// clipweld: writes a VirtualDub script that joins or re-saves the listed
// video files, then starts VirtualDub on it. This file is the flow only.
#include <new>
#include <string>
#include <vector>

#include "clipweld/escape_script_path.h"
#include "clipweld/failure.h"
#include "clipweld/failure_note.h"
#include "clipweld/listed_path.h"
#include "clipweld/run_state.h"
#include "clipweld/run_virtual_dub.h"
#include "clipweld/script_lines.h"
#include "clipweld/texts.h"
#include "edge/command_line.h"
#include "edge/failure_note.h"
#include "edge/line_reader.h"
#include "edge/list_line.h"
#include "edge/out_of_memory.h"
#include "edge/output_stream.h"
#include "edge/platform.h"

namespace clipweld {
namespace {

// Writes one script entry per list line. The end of the list is tested only
// after each entry, so an empty list still gives one entry, an empty path.
Failure WriteEntries(edge::LineReader& list, edge::OutputStream& script,
                     edge::OutputStream& console, RunState& state) {
  bool at_end = false;
  do {
    std::string_view line;
    if (Failure failure = InOutFailure(list.ReadLine(&line), kPlaceReadList)) return failure;
    const std::string path = ListedPath(line, edge::ListCodingOf(list));
    if (Failure failure = WriteSourceLine(script, console, EscapeScriptPath(path), state)) {
      return failure;
    }
    if (state.mode == ScriptMode::kResave) {
      if (Failure failure = WriteResaveBlock(script, path, state.output_prefix)) return failure;
      state.file_opened = false;
    }
    if (Failure failure = InOutFailure(list.AtEnd(&at_end), kPlaceEndOfList)) return failure;
  } while (!at_end);
  if (state.mode == ScriptMode::kJoin) return WriteSettingsBlock(script, state.mode);
  return {};
}

Failure Run(const edge::ProcessStart& start, edge::File& script_file, edge::OutputStream& script,
            edge::OutputStream& console, RunState& state) {
  const std::vector<std::string>& arguments = start.arguments;
  // The usage, instead of a run: the last script stays as it was.
  if (edge::AsksForHelp(arguments)) return InOutFailure(console.Write(kHelp), kPlaceEcho);
  // Without the program's own folder the script has no place.
  if (Failure failure = InOutFailure(start.error, kPlaceStart)) return failure;
  // The script is emptied before the list is opened, so a missing list
  // leaves an empty script behind.
  if (Failure failure = InOutFailure(
          edge::CreateForWriting(MakeScriptPath(arguments[0]), &script_file), kPlaceCreateScript)) {
    return failure;
  }
  edge::File list_file;
  if (Failure failure = InOutFailure(edge::OpenForReading(edge::ListName(arguments), &list_file),
                                     kPlaceOpenList)) {
    return failure;
  }
  edge::LineReader list(&list_file);
  state.file_opened = false;
  if (Failure failure = WriteEntries(list, script, console, state)) return failure;
  edge::OsError error = script.Flush();
  if (error == edge::kOk) error = edge::CloseFile(script_file);
  if (Failure failure = InOutFailure(error, kPlaceCloseScript)) return failure;
  if (Failure failure = InOutFailure(edge::CloseFile(list_file), kPlaceCloseList)) {
    return failure;
  }
  return RunVirtualDub(kVirtualDubProgram);
}

// Memory ran out: the report is made already.
[[noreturn]] void ExitOutOfMemory() {
  edge::WriteReport(edge::StandardStream::kOutput, kOutOfMemoryReport);
  edge::ExitProcess(static_cast<int>(kOutOfMemoryError));
}

}  // namespace
}  // namespace clipweld

int main(int argc, char** argv) {
  using namespace clipweld;
  // Memory can run out anywhere, the start-up included: everything that
  // takes memory runs inside the handler.
  edge::ExitOnOutOfMemoryAtTerminate(ExitOutOfMemory);
  edge::File console_file = edge::OpenStandardStream(edge::StandardStream::kOutput);
  try {
    const edge::ProcessStart start = edge::InitProcess(argc, argv);
    const std::vector<std::string>& arguments = start.arguments;
    RunState state;
    state.mode = ModeFor(arguments.size());
    if (state.mode == ScriptMode::kResave) state.output_prefix = OutputPrefix(arguments[2]);
    // Every script line and every echo goes to the system as soon as it is
    // complete, console or not: the first write that fails is the last thing
    // the run does, and what came before it stays written.
    edge::OutputStream console(&console_file, /*line_buffered=*/true);
    edge::File script_file;
    edge::OutputStream script(&script_file, /*line_buffered=*/true);
    if (const Failure failure = Run(start, script_file, script, console, state)) {
      edge::WriteToFile(console_file, FailureReport(failure));
      if (const auto note =
              NoteOnFailure(failure, MakeScriptPath(arguments[0]), edge::ListName(arguments))) {
        edge::WriteFailureNote(console_file, *note);
      }
      edge::ExitProcess(static_cast<int>(failure.code));
    }
    edge::ExitProcess(0);
  } catch (const std::bad_alloc&) {
    // A list can hold more than memory does: that ends the run like any
    // other failure, with what was written kept.
    ExitOutOfMemory();
  }
}
