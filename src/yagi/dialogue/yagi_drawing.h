#pragma once
// The schematic of a dimensioned Yagi: elements on a boom, their names, and a table of the
// computed lengths and spacings, shown until a key.

namespace parayagi {

struct Session;
struct YagiDesign;

void DrawYagi(Session& session, const YagiDesign& design);

}  // namespace parayagi
