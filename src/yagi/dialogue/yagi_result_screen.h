#pragma once

namespace parayagi {

struct Session;
struct YagiDesign;

// The table of a dimensioned Yagi, then " Grafische Darstellung ? " until "J" or "N"; "J"
// opens the drawing. The key, as typed, is kept in Answer.
void ShowYagiResults(Session& session, YagiDesign& design);

}  // namespace parayagi
