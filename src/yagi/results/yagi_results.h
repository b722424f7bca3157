#pragma once
// A Yagi calculation as the results record every writer reads: the design with its cut list,
// the NEC-2 analysis and the design check when they were asked for (or why there are none).

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/results.h"
#include "yagi/check/design_check.h"
#include "yagi/design/yagi_build.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {

// The figures of the design frequency as the NEC-2 engine computed them.
struct YagiAnalysis {
  double GainDbi;        // forward
  double FrontToBackDb;  // forward against back, 180 degrees away
  std::complex<double> ImpedanceOhm;
  double Swr50;  // against 50 ohms; infinite for a feed that reflects everything
};

struct AnalysisOutcome {
  std::optional<double> ElementDiameterMm;  // none: each element its own
  std::optional<YagiAnalysis> Figures;  // none: the analysis could not run
  std::string Reason;                   // why not, without Figures
};

struct CheckOutcome {
  BandEdges Band;
  ModelValidity Validity;
  std::optional<CheckFigures> Figures;  // none: the check could not run
  Verdict Findings;
  std::string Reason;       // why not, without Figures
  std::string FinerReason;  // why there is no convergence, with Figures
};

Results YagiResults(const YagiBuild& build, const std::optional<AnalysisOutcome>& analysis,
                    const std::optional<CheckOutcome>& check);

// The rules' design with 4 mm elements, no boom.
Results YagiResults(const YagiDesign& design, const std::optional<AnalysisOutcome>& analysis);

}  // namespace parayagi
