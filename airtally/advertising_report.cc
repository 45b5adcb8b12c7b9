// The tally listing on the console and the music-usage report file.
#include "airtally/advertising_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "airtally/end_phase_steps.h"
#include "airtally/fold_to_oem.h"
#include "airtally/texts.h"
#include "edge/path_rules.h"
#include "edge/platform.h"

namespace airtally {
namespace {

// Keys without a duration still give 8 characters here, taken from whatever starts the key. A key
// shorter than 8 gives the whole key, because substr clamps its length.
constexpr size_t kDurationLength = 8;
// The count of a listing line starts after a text this long, a space, the
// dashes and a space, at character 83.
constexpr size_t kListingWidth = 80;

// rfind returns npos when there is no dot, and substr(0, npos) keeps the whole text. So "Shop"
// stays "Shop", and "Shop.final.avi" becomes "Shop.final".
std::string_view CutBeforeLastDot(std::string_view text) { return text.substr(0, text.rfind('.')); }

// 24 bytes exceed the 20 that the longest int64_t needs with its minus sign, so to_chars always
// has room and its error is not checked.
void AppendCount(int64_t count, std::string* out) {
  char digits[24];
  const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), count);
  out->append(digits, end);
}

// Report lines end with CR LF, whatever platform writes them.
void AppendLine(std::string* text, std::string_view line) {
  *text += line;
  *text += "\r\n";
}

// Lines 1 to 17 of the report: the fixed form up to the first data row.
std::string ReportHead() {
  std::string head;
  // The four opening lines of the form go out one per line before any row.
  for (std::string_view line : {kReportHtml, kReportHead, kReportBody, kReportTable}) {
    AppendLine(&head, line);
  }
  AppendLine(&head, std::string(kAnnexRowStart) + std::string(kAnnexRowText));
  // The ten header rows share one row start. kEmptyHeaderRow appears three times, giving the blank
  // rows between the text rows.
  for (std::string_view row :
       {kHeaderRow6, kHeaderRow7, kEmptyHeaderRow, kHeaderRow9, kEmptyHeaderRow, kHeaderRow11,
        kHeaderRow12, kHeaderRow13, kHeaderRow14, kEmptyHeaderRow}) {
    AppendLine(&head, std::string(kHeaderRowStart) + std::string(row));
  }
  const std::array<std::string_view, 7> headings = {
      kColumnHeading1, kColumnHeading2, kColumnHeading3, kColumnHeading4,
      kColumnHeading5, kColumnHeading6, kColumnHeading7};
  // Two heading rows with the same cells: the first holds the seven headings' texts, the second
  // numbers the columns 1 to 7 (column + 1).
  for (bool numbers : {false, true}) {
    head += kRowStart;
    for (size_t column = 0; column < headings.size(); ++column) {
      head += kHeadingCellStart;
      head += numbers ? std::to_string(column + 1) : std::string(headings[column]);
      head += kCellEnd;
    }
    AppendLine(&head, kRowEnd);
  }
  return head;
}

}  // namespace

std::string_view DurationText(std::string_view key) { return key.substr(0, kDurationLength); }

// The file part is taken first and then cut at its last dot, so "00:00:30 D:\Ads\Shop.final.avi"
// gives "Shop.final".
std::string_view ClipName(std::string_view key) {
  return CutBeforeLastDot(edge::LastPathElement(key, edge::kBackslash));
}

void AppendListingLine(std::string_view key, int64_t count, std::string* out) {
  // Folded once, on the first call, and reused for every later line.
  static const std::string kFoldedTimes = FoldToOem(kTimesSuffix);
  // The listing text is joined first and only then cut at its last dot, so a dot in the duration
  // can cut inside it when the file part has none: "00.00.30 D:\Shop" lists as "00.00".
  std::string text(DurationText(key));
  text.append(1, ' ').append(edge::LastPathElement(key, edge::kBackslash));
  const std::string_view listed = CutBeforeLastDot(text);
  out->append(FoldToOem(listed)).append(1, ' ');
  // For "00:00:15 Shop" (13 characters) this gives 67 dashes, so text, space, dashes and space
  // fill 82 characters and the count starts at character 83. A text of 80 characters or more gets
  // a single dash.
  out->append(listed.size() < kListingWidth ? kListingWidth - listed.size() : 1, '-');
  out->append(1, ' ');
  AppendCount(count, out);
  out->append(kFoldedTimes).append("\r\n");
}

void AppendReportRow(std::string_view key, int64_t count, std::string* out) {
  out->append(kDataRowStart).append(ClipName(key));
  out->append(kDataRowToDuration).append(DurationText(key));
  out->append(kDataRowToCount);
  AppendCount(count, out);
  out->append(kDataRowEnd).append("\r\n");
}

// Each line is appended to the stream's pending buffer and written before the next is built, so
// only one line is held at a time. The loop stops at the first failed write, including a failed
// rule line.
Failure PrintTallyListing(const ClipTally& tally, edge::OutputStream& output) {
  edge::OsError error = output.WriteLine(kListingRule);
  for (size_t i = 0; i < tally.size() && error == edge::kOk; ++i) {
    AppendListingLine(tally.key(i), tally.count(i), output.pending());
    error = output.WriteAppended();
  }
  return InOutFailure(error, kPlaceListing);
}

Failure WriteAdvertisingReport(std::string_view desktop_folder, const ClipTally& tally) {
  // No separator is inserted between the folder and the file name constant.
  const std::string path = std::string(desktop_folder) + std::string(kReportFileName);
  edge::File file;
  if (Failure failure =
          InOutFailure(edge::CreateForWriting(path, &file), kPlaceCreateReport, path)) {
    return failure;
  }
  // Not line buffered, so the closing Flush is needed to push out what the stream still holds
  // before the file is closed.
  edge::OutputStream report(&file, /*line_buffered=*/false);
  edge::OsError error = report.Write(ReportHead());
  for (size_t i = 0; i < tally.size() && error == edge::kOk; ++i) {
    AppendReportRow(tally.key(i), tally.count(i), report.pending());
    error = report.WriteAppended();
  }
  // Each closing line is written only while no error has occurred, so a failure keeps its first
  // error code.
  for (std::string_view line : {kReportTableEnd, kReportBodyEnd, kReportHtmlEnd}) {
    if (error == edge::kOk) error = report.WriteLine(line);
  }
  if (error == edge::kOk) error = report.Flush();
  if (Failure failure = InOutFailure(error, kPlaceWriteReport, path)) return failure;
  return InOutFailure(edge::CloseFile(file), kPlaceCloseReport, path);
}

// A failure in the listing or the wait returns at once, so no Desktop lookup is made and no report
// file is created.
Failure RunAdvertisingReport(const RunState& state, Console& console) {
  if (Failure failure = PrintTallyListing(state.clip_tally, console.output)) return failure;
  if (Failure failure = AwaitEnter(console.output, console.input, state.listed_logs)) {
    return failure;
  }
  std::string desktop_folder;
  if (Failure failure = LookUpDesktop(&desktop_folder)) return failure;
  return WriteAdvertisingReport(desktop_folder, state.clip_tally);
}

}  // namespace airtally
