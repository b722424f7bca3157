#pragma once

namespace parayagi {

struct Session;

// Menu choice 1: the design diagram, then one calculation and those it leads to.
void RunReflectorCalculator(Session& session);

}  // namespace parayagi
