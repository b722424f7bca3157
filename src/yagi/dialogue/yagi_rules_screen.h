#pragma once

namespace parayagi {

struct Session;
struct YagiDesign;

// The construction rules, shown once per start of the calculator until any key; the key is
// kept in Answer.
void ShowYagiRules(Session& session, YagiDesign& design);

}  // namespace parayagi
