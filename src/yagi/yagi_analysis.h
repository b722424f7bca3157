#pragma once
// The figures of a Yagi as a NEC-2 engine computed them, ready to report.

#include <complex>

#include "yagi/nec_output_parse.h"

namespace parayagi {

inline constexpr double kReferenceImpedanceOhm = 50.0;

struct YagiAnalysis {
  double GainDbi;        // forward, +x
  double FrontToBackDb;  // forward against back, 180 degrees away
  std::complex<double> ImpedanceOhm;
  double Swr50;  // against 50 ohms; infinite for a feed that reflects everything
};

YagiAnalysis AnalysisOf(const NecFigures& figures);

}  // namespace parayagi
