/*
 * Derives the report values from parsed engine figures: the gain passes through, front-to-back is
 * a difference in dB, and the SWR follows from the reflection.
 */
#include "yagi/yagi_analysis.h"

#include <cmath>
#include <limits>

namespace parayagi {

YagiAnalysis AnalysisOf(const NecFigures& figures) {
  const std::complex<double> z = figures.FeedImpedanceOhm;
  const double reflection = std::abs((z - kReferenceImpedanceOhm) / (z + kReferenceImpedanceOhm));
  // 100 ohms reflect 1/3, so the SWR is 2; from a reflection of 1 on, the quotient has no meaning.
  const double swr = reflection < 1 ? (1 + reflection) / (1 - reflection)
                                    : std::numeric_limits<double>::infinity();
  return {figures.ForwardGainDbi, figures.ForwardGainDbi - figures.BackGainDbi, z, swr};
}

}  // namespace parayagi
