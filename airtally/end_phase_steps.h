// The steps both end phases share: the wait for ENTER and the Desktop lookup.
#pragma once

#include <string>

#include "airtally/failure.h"
#include "airtally/run_state.h"
#include "edge/line_reader.h"
#include "edge/output_stream.h"

namespace airtally {

// Writes an empty line and the ENTER prompt, flushes them, then reads one
// line from `input` and discards it; the end of the input counts as ENTER.
// When the scan read no log (`logs`), a console gets kNothingReadWarning
// before the prompt: ENTER would put an empty file in place of the last
// one. Fails on a failed write (kPlaceEnterPrompt) or read (kPlaceEnterRead).
Failure AwaitEnter(edge::OutputStream& output, edge::LineReader& input, const ListedLogs& logs);

// Sets `*folder` to the Desktop folder, empty when the host records none.
// Fails with the registry failure (kPlaceDesktop) when the record is no text.
Failure LookUpDesktop(std::string* folder);

}  // namespace airtally
