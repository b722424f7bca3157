#include "yagi/dialogue/yagi_frequency_check.h"

#include <cmath>
#include <cstdio>

#include "dialogue/number_parse.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {
namespace {}  // namespace

std::string CheckYagiFrequency(double frequency) {
  if (frequency == 0) return std::string(Tr("Die Frequenz darf nicht 0 sein."));
  // The boom of the most elements is the longest length of all, and the element count is
  // asked only after the frequency.
  YagiDesign longest{};
  longest.Frequency = frequency;
  longest.ElementCount = kMaxDirectors + 2;
  DimensionYagi(longest);
  if (!(std::abs(longest.BoomLength) <= kRealMax)) {
    return std::string(Tr("Die Frequenz ist zu klein: die Maße wären zu groß."));
  }
  return {};
}

std::string YagiFrequencyWarning(double frequency) {
  if (frequency >= kVhfUhfLowestMhz && frequency <= kVhfUhfHighestMhz) return {};
  char number[32];
  std::snprintf(number, sizeof number, "%.6g", frequency);
  return Format(Tr("die Bemessung nach DL6WU gilt für UKW und UHF (30 bis 3000 MHz); bei %s MHz "
                   "sind die Maße nicht erprobt."),
                {number});
}

}  // namespace parayagi
