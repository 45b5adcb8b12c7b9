// The airtime summary of one searched clip: console line and summary file.
#include "airtally/airtime_summary.h"

#include "airtally/end_phase_steps.h"
#include "airtally/fold_to_oem.h"
#include "airtally/texts.h"

namespace airtally {

// 125 seconds give 2 total minutes: 0 hours, 2 minutes and 5 seconds. -3661 seconds give -61
// minutes: -1 hours, -1 minutes and -1 seconds.
std::string SummaryLine(std::string_view folded_search, const SearchTotals& totals) {
  // C++ division truncates toward zero and the remainder has the sign of
  // the dividend, as the summary wants for a negative total too.
  const int64_t minutes_total = totals.total_seconds / 60;
  std::string line;
  line.append(kSummaryFile).append(folded_search);
  line.append(kSummaryPlayed).append(std::to_string(totals.airing_count));
  line.append(kSummaryTimes).append(std::to_string(minutes_total / 60));
  line.append(kSummaryHours).append(std::to_string(minutes_total % 60));
  line.append(kSummaryMinutes).append(std::to_string(totals.total_seconds % 60));
  line.append(kSummarySeconds);
  return line;
}

std::string SummaryName(std::string_view folded_search, std::string_view matched_text) {
  // The dot's position in the folded search text cuts matched_text at that same position. For
  // "shop.final.avi" against "SHOP.final.avi" the name is "SHOP". npos, or a position past the
  // end, keeps all of matched_text.
  const size_t dot = folded_search.find('.');
  return std::string(matched_text.substr(0, dot));
}

std::string SummaryPath(std::string_view desktop, std::string_view name) {
  std::string path(desktop);
  path.append(kSummaryFilePrefix).append(name).append(kSummaryFileSuffix);
  return path;
}

// For the name Shop, last duration 00:01:30 and 12 airings, the text after the hint line is
// "Shop\t\t\t\t00:01:30\t12". The four TABs leave the cells between name and duration empty.
std::string SummaryFileText(std::string_view name, const SearchTotals& totals) {
  std::string text(kSummarySeparatorHint);
  text.append("\r\n").append(name).append("\t\t\t\t").append(totals.last_duration);
  text.append("\t").append(std::to_string(totals.airing_count));
  return text;
}

Failure PrintAirtimeSummary(std::string_view folded_search, const SearchTotals& totals,
                            const ListedLogs& logs, edge::OutputStream& output,
                            edge::LineReader& input) {
  // The empty line goes first, ending any text already on the console line. A failed write skips
  // the summary line and the wait for ENTER.
  edge::OsError error = output.WriteLine({});
  if (error == edge::kOk) {
    error = output.WriteLineInAttribute(kSummaryAttribute, {{SummaryLine(folded_search, totals)}});
  }
  if (Failure failure = InOutFailure(error, kPlaceSummaryLine)) return failure;
  return AwaitEnter(output, input, logs);
}

Failure WriteClipSummary(std::string_view desktop, std::string_view name,
                         const SearchTotals& totals) {
  edge::File file;
  // The name is put into the path unchecked, so a backslash in it names a subfolder, which must
  // already exist for the create to succeed.
  const std::string path = SummaryPath(desktop, name);
  if (Failure failure =
          InOutFailure(edge::CreateForWriting(path, &file), kPlaceCreateSummary, path)) {
    return failure;
  }
  if (Failure failure = InOutFailure(edge::WriteToFile(file, SummaryFileText(name, totals)),
                                     kPlaceWriteSummary, path)) {
    return failure;
  }
  return InOutFailure(edge::CloseFile(file), kPlaceCloseSummary, path);
}

// The steps run in order: summary and wait for ENTER, name echo, Desktop lookup, folder echo,
// file. The first failure returns, leaving later steps undone.
Failure RunAirtimeSummary(const RunState& state, Console& console) {
  const SearchTotals& totals = state.search_totals;
  if (Failure failure = PrintAirtimeSummary(state.search_text.folded(), totals, state.listed_logs,
                                            console.output, console.input)) {
    return failure;
  }
  // The name keeps the log's own letters: it is echoed in code page 1251,
  // as is the Desktop folder.
  const std::string name = SummaryName(state.search_text.folded(), totals.matched_text);
  if (Failure failure = InOutFailure(console.output.WriteLine(name, edge::CodePage::kCp1251),
                                     kPlaceSummaryEcho)) {
    return failure;
  }
  std::string desktop;
  if (Failure failure = LookUpDesktop(&desktop)) return failure;
  edge::OsError error = console.output.WriteLine(edge::ShownPath(desktop), edge::CodePage::kCp1251);
  // Flushed so both echoed lines are out before the file is created.
  if (error == edge::kOk) error = console.output.Flush();
  if (Failure failure = InOutFailure(error, kPlaceSummaryEcho)) return failure;
  return WriteClipSummary(desktop, name, totals);
}

}  // namespace airtally
