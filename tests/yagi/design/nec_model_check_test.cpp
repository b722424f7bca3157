#include "yagi/design/nec_model_check.h"

#include <gtest/gtest.h>

#include <string>

namespace parayagi {
namespace {

struct ModelCase {
  double frequency;
  double diameter_mm;
  const char* argument;  // refused for, or "" when taken
};

TEST(NecModelCheck, RefusesModelsNoWireKernelCanHold) {
  // At 144 MHz a wire of 662 mm is a wavelength round; thicker is no thin wire.
  for (const ModelCase& c :
       {ModelCase{144, 4, ""}, ModelCase{144, 30, ""}, ModelCase{144, 600, ""},
        ModelCase{144, 1000, "--element-diameter"}, ModelCase{144, 1e38, "--element-diameter"},
        ModelCase{1296, 12, ""}, ModelCase{1e9, 4, "--frequency"}, ModelCase{1e7, 4, "--frequency"},
        ModelCase{14.2, 4, "--frequency"}, ModelCase{29.9, 4, "--frequency"},
        ModelCase{3000, 1, ""}}) {
    const NecModelCheck check = CheckNecModel(c.frequency, c.diameter_mm);
    EXPECT_EQ(check.argument, c.argument) << c.frequency << " MHz, " << c.diameter_mm << " mm";
    EXPECT_EQ(check.refusal.empty(), std::string(c.argument).empty()) << c.frequency;
  }
}

}  // namespace
}  // namespace parayagi
