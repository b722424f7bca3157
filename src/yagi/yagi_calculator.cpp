#include "yagi/yagi_calculator.h"

namespace parayagi {

void RunYagiCalculator(Session&) {}

}  // namespace parayagi
