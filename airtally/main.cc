// airtally: counts the advertising clips that went to air in the playout
// logs, or the airings and airtime of one clip. This file is the flow only.
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "airtally/advertising_report.h"
#include "airtally/airtime_summary.h"
#include "airtally/console.h"
#include "airtally/failure.h"
#include "airtally/operator_notes.h"
#include "airtally/run_state.h"
#include "airtally/scan_log_list.h"
#include "airtally/texts.h"
#include "edge/command_line.h"
#include "edge/failure_note.h"
#include "edge/list_line.h"
#include "edge/out_of_memory.h"
#include "edge/output_stream.h"
#include "edge/path_rules.h"
#include "edge/platform.h"

namespace airtally {
namespace {

Failure AskCountingMode(Console& console, RunState& state) {
  edge::OsError error = console.output.WriteLine(kCountingModePrompt);
  if (error == edge::kOk) error = console.output.Flush();
  if (Failure failure = InOutFailure(error, kPlacePrompt)) return failure;
  std::string_view answer;
  if (Failure failure = InOutFailure(console.input.ReadLine(&answer), kPlaceAnswer)) return failure;
  // An answer file saved as "UTF-8 with BOM" opens with the mark.
  if (edge::WithoutByteOrderMark(answer) == kAnnouncerOnlyAnswer) {
    state.counting_mode = CountingMode::AnnouncerOnly;
  }
  return {};
}

Failure ScanListed(const std::string& list_name, Console& console, RunState& state) {
  // An empty name is standard input: the same stream the answer came from.
  // A list typed at the console is read as its logs are wanted, never ahead.
  const unsigned threads = edge::ProcessorsAvailable();
  if (list_name.empty()) {
    return ScanLogList(console.input, state, console.output, threads, /*read_ahead=*/false);
  }
  edge::File list_file;
  if (Failure failure = InOutFailure(edge::OpenForReading(list_name, &list_file), kPlaceOpenList)) {
    return failure;
  }
  edge::LineReader list(&list_file);
  if (Failure failure = ScanLogList(list, state, console.output, threads)) return failure;
  return InOutFailure(edge::CloseFile(list_file), kPlaceCloseList);
}

// The usage, instead of a run: nothing asked, read or written.
Failure ShowHelp(Console& console) {
  edge::OsError error = console.output.Write(kHelp);
  if (error == edge::kOk) error = console.output.Flush();
  return InOutFailure(error, kPlacePrompt);
}

Failure Run(const edge::ProcessStart& start, Console& console, RunState& state) {
  const std::vector<std::string>& arguments = start.arguments;
  if (edge::AsksForHelp(arguments)) return ShowHelp(console);
  if (Failure failure = InOutFailure(start.error, kPlaceStart)) return failure;
  if (Failure failure = AskCountingMode(console, state)) return failure;
  if (Failure failure = NoteSearchText(arguments, console.output)) return failure;
  if (Failure failure = ScanListed(edge::ListName(arguments), console, state)) return failure;
  const Failure failure = state.search_mode() ? RunAirtimeSummary(state, console)
                                              : RunAdvertisingReport(state, console);
  if (failure) return failure;
  return InOutFailure(console.output.Flush(), kPlaceFlush);
}

// The file name of the program as it was started, for a report made before
// the start-up has found its own file.
std::string_view ProgramFileName(int argc, char** argv) {
  const std::string_view started_as = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  return edge::LastPathElement(started_as, edge::kAnySeparator);
}

// The report made at the start of main, for the end below.
const OutOfMemoryReport* out_of_memory_report = nullptr;

[[noreturn]] void ExitOutOfMemory() {
  edge::WriteReport(edge::StandardStream::kError, out_of_memory_report->text());
  edge::ExitProcess(1);
}

}  // namespace
}  // namespace airtally

int main(int argc, char** argv) {
  using namespace airtally;
  // Memory can run out anywhere, the start-up included; the report of that
  // is made first, in storage of its own, for the name the program was
  // started by until the start-up has found its own file.
  OutOfMemoryReport out_of_memory(ProgramFileName(argc, argv));
  out_of_memory_report = &out_of_memory;
  edge::ExitOnOutOfMemoryAtTerminate(ExitOutOfMemory);
  std::optional<Console> console;
  try {
    const edge::ProcessStart start = edge::InitProcess(argc, argv);
    const std::string_view module = edge::LastPathElement(start.arguments[0], edge::kBackslash);
    out_of_memory = OutOfMemoryReport(module);
    console.emplace();
    RunState state;
    if (start.arguments.size() > 2) state.SetSearchText(start.arguments[2]);
    if (const Failure failure = Run(start, *console, state)) {
      // What was written before the failure still reaches the console.
      console->output.Flush();
      edge::WriteReport(edge::StandardStream::kError, FailureReport(failure, module));
      if (const auto note =
              NoteOnFailure(failure, edge::ListName(start.arguments), state.listed_logs)) {
        edge::File errors = edge::OpenStandardStream(edge::StandardStream::kError);
        edge::WriteFailureNote(errors, *note);
      }
      edge::ExitProcess(1);
    }
    edge::ExitProcess(0);
  } catch (const std::bad_alloc&) {
    // A log or list can hold more than memory does: that ends the run like
    // any other failure, with the console kept as far as it got. The run's
    // memory is free again; what still fails here cannot be helped.
    try {
      if (console) console->output.Flush();
    } catch (const std::bad_alloc&) {
    }
    ExitOutOfMemory();
  }
}
