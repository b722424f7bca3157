#include "reflector/stop_with_error.h"

#include <cstdio>
#include <string>

#include "platform/console/console.h"
#include "platform/console/program_ending.h"
#include "shell/session.h"

namespace parayagi {
namespace {

// There is no failing machine instruction to point at; the location keeps the line's form
// with a fixed value.
constexpr const char* kLocation = "0000:0000";

}  // namespace

void StopWithError(Session& session, int code) {
  char text[64];
  std::snprintf(text, sizeof text, "Runtime error %03d at %s.", code, kLocation);
  session.console.WriteStraight(text);
  session.console.WriteStraight("\r\n");
  throw ProgramEnding{code};
}

}  // namespace parayagi
