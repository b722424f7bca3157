#pragma once

namespace parayagi {

struct Session;

// Menu choice 2: the construction rules, then calculations until the user says "N".
void RunYagiCalculator(Session& session);

}  // namespace parayagi
