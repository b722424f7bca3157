#pragma once
// The design check: one nec2c run of the antenna as it will be built, at the design frequency
// and across a band, with the figures and the verdict on them.

#include <optional>
#include <string>
#include <string_view>

#include "nec/model_run.h"
#include "yagi/check/check_figures.h"
#include "yagi/check/check_verdict.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

inline constexpr int kCheckSteps = 11;

struct BandEdges {
  double LowMhz;
  double HighMhz;
};

// The amateur band `frequency_mhz` lies in (50-52, 144-146, 430-440 MHz; of 1240-1300 and
// 2300-2450 MHz the 10 and 20 MHz round the frequency), else 1 % either side.
BandEdges DefaultBand(double frequency_mhz);

struct DesignCheck {
  NecRun::Outcome Result;
  std::string Problem;  // with kFailed
  BandEdges Band;
  ModelValidity Validity;
  std::optional<CheckFigures> Figures;  // with kAnalysed
  Verdict Findings;                     // with kAnalysed
  int Signal = 0;                       // with kInterrupted
};

// The design frequency and kCheckSteps steps over `band`, in one run.
DesignCheck CheckDesign(const YagiModel& model, const BandEdges& band,
                        std::string_view path_variable);

}  // namespace parayagi
