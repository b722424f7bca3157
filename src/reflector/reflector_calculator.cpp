#include "reflector/reflector_calculator.h"

namespace parayagi {

void RunReflectorCalculator(Session&) {}

}  // namespace parayagi
