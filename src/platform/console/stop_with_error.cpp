#include "platform/console/stop_with_error.h"

#include <cstdio>
#include <string>

#include "platform/console/console.h"
#include "platform/console/program_ending.h"

namespace parayagi {
namespace {

// There is no failing machine instruction to point at; the location keeps the line's form
// with a fixed value. The line is the old program's own, in its English in either language.
constexpr const char* kLocation = "0000:0000";

}  // namespace

void StopWithError(Console& console, int code) {
  char text[64];
  std::snprintf(text, sizeof text, "Runtime error %03d at %s.", code, kLocation);
  console.WriteStraight(text);
  console.WriteStraight("\r\n");
  throw ProgramEnding{code};
}

}  // namespace parayagi
