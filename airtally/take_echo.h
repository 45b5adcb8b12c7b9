// Where search mode's echoes of a log's take lines go.
#pragma once

#include <string>
#include <string_view>

#include "edge/output_stream.h"
#include "edge/platform.h"

namespace airtally {

// The calls of edge::OutputStream that the echoes make, in code page 866:
// the console itself, or a recording of them for a log merged later.
class TakeEcho {
 public:
  virtual ~TakeEcho() = default;
  virtual edge::OsError Write(std::string_view bytes) = 0;
  // Bytes appended to `pending()` and then WriteAppended() are one write.
  virtual std::string* pending() = 0;
  virtual edge::OsError WriteAppended() = 0;
};

// The echoes written straight to the console.
class ConsoleEcho final : public TakeEcho {
 public:
  // `console` must outlive this object.
  explicit ConsoleEcho(edge::OutputStream& console) : console_(console) {}

  edge::OsError Write(std::string_view bytes) override { return console_.Write(bytes); }
  std::string* pending() override { return console_.pending(); }
  edge::OsError WriteAppended() override { return console_.WriteAppended(); }

 private:
  edge::OutputStream& console_;
};

}  // namespace airtally
