// The VirtualDub launcher: the test open, then the detached start.
#include "clipweld/run_virtual_dub.h"

#include <string>

#include "clipweld/texts.h"
#include "edge/platform.h"

namespace clipweld {

Failure RunVirtualDub(std::string_view program) {
  bool opened = false;
  // A program that cannot be opened is no failure: nothing is started.
  if (Failure failure = InOutFailure(edge::ProbeReadWrite(program, &opened), kPlaceCloseProgram)) {
    return failure;
  }
  // Whether the start succeeded makes no difference to the run.
  if (opened) edge::StartDetached(program, std::string(kRunScriptSwitch).append(kScriptName));
  return {};
}

}  // namespace clipweld
