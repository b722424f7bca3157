#include "yagi/dialogue/yagi_frequency_check.h"

#include <gtest/gtest.h>

namespace parayagi {
namespace {

struct FrequencyCase {
  double frequency;
  bool taken;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) { *out << c.frequency << " MHz"; }

class YagiFrequencyCheckTest : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(YagiFrequencyCheckTest, RefusesOnlyWhatTheDimensioningCannotWorkWith) {
  EXPECT_EQ(CheckYagiFrequency(GetParam().frequency).empty(), GetParam().taken)
      << GetParam().frequency;
}

// The 15-element boom is about 4.53 wavelengths: 1e-33 MHz keeps it below 1.7e38 cm, 5e-34
// MHz does not, although its wavelength (6e37 cm) still fits.
INSTANTIATE_TEST_SUITE_P(Frequencies, YagiFrequencyCheckTest,
                         ::testing::Values(FrequencyCase{144, true}, FrequencyCase{0.001, true},
                                           FrequencyCase{-144, true}, FrequencyCase{1e-33, true},
                                           FrequencyCase{-1e-33, true}, FrequencyCase{0, false},
                                           FrequencyCase{-0.0, false}, FrequencyCase{5e-34, false},
                                           FrequencyCase{-5e-34, false},
                                           FrequencyCase{1e-38, false}));

}  // namespace
}  // namespace parayagi
