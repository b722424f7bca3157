// TEMPORARY stand-in for the Yagi drawing until the graphics work is merged: it only waits for
// the key that closes the drawing. Delete this file when yagi_drawing.cpp arrives.
#include "platform/console/console.h"
#include "shell/session.h"
#include "yagi/yagi_drawing.h"

namespace parayagi {

void DrawYagi(Session& session, const YagiDesign&) { session.console.GetKey(); }

}  // namespace parayagi
