// TEMPORARY stand-in for the reflector drawing, until the real one is merged: waits for the
// one key the drawing waits for, so the keys a user types are already the final ones.
// Delete this file when reflector_diagram.cpp arrives.
#include "platform/console/console.h"
#include "reflector/reflector_diagram.h"
#include "shell/session.h"

namespace parayagi {

void DrawReflectorDiagram(Session& session) { session.console.GetKey(); }

}  // namespace parayagi
