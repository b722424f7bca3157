#pragma once
// The fixed explanatory sketch of a dish reflector with its legend, shown until a key.

namespace parayagi {

struct Session;

void DrawReflectorDiagram(Session& session);

}  // namespace parayagi
