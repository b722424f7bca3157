#pragma once
// The design check: nec2c runs the antenna as it will be built at the design frequency and
// across a band, and beside it the same antenna with twice the segments; the figures, how far
// they moved, and the verdict on them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nec/model_run.h"
#include "yagi/check/check_figures.h"
#include "yagi/check/check_verdict.h"
#include "yagi/design/feed_match.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

inline constexpr int kCheckSteps = 11;
// The finer model the check's figures are measured against.
inline constexpr double kFinerSegmentsPerWavelength = 2 * kSegmentsPerWavelength;

struct BandEdges {
  double LowMhz;
  double HighMhz;
};

// The amateur band `frequency_mhz` lies in (50-52, 144-146, 430-440 MHz; of 1240-1300 and
// 2300-2450 MHz the 10 and 20 MHz round the frequency), else 1 % either side.
BandEdges DefaultBand(double frequency_mhz);

// The check's sweeps of `model` over `band`: the design frequency with the full cuts for the
// beamwidths and charts, then kCheckSteps steps with what the verdict reads of each
// (kYagiLobeCuts).
std::vector<Sweep> CheckSweeps(const YagiModel& model, const BandEdges& band);
// The card deck of those sweeps, the antenna's as the check computes it.
std::string CheckDeck(const YagiModel& model, const BandEdges& band);

// The finer model runs beside it in this many runs, each a few of its frequencies: nec2c solves
// every frequency anew, so the runs together cost what one would, on more cores.
inline constexpr int kFinerRuns = 4;

// What the check runs at once: its own model over CheckSweeps, then the finer model at the
// same frequencies, forward and back alone, in kFinerRuns runs.
struct CheckRun {
  NecModel Model;
  std::vector<Sweep> Sweeps;
};
std::vector<CheckRun> CheckRuns(const YagiModel& model, const BandEdges& band);

struct DesignCheck {
  NecRun::Outcome Result;
  std::string Problem;  // with kFailed
  BandEdges Band;
  ModelValidity Validity;
  std::optional<CheckFigures> Figures;  // with kAnalysed; Finer unless the finer run failed
  std::string FinerProblem;             // why the finer run gave nothing, a line as spoken
  Verdict Findings;                     // with kAnalysed
  int Signal = 0;                       // with kInterrupted
};

// Every run at once, the SWR through `match` when there is one.
DesignCheck CheckDesign(const YagiModel& model, const BandEdges& band,
                        const std::optional<FeedMatch>& match, std::string_view path_variable);

}  // namespace parayagi
