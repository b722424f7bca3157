#pragma once
// The fixed explanatory drawing of a dish reflector.

namespace parayagi {

struct Session;

// Shows the drawing until a key is pressed; the text screen's contents are gone afterwards.
void DrawReflectorDiagram(Session& session);

}  // namespace parayagi
