#pragma once
// The optimiser's and the tolerance run's figures of an element list: one nec2c run over the
// band, read as the forward gain at the design frequency, the least F/B and the greatest SWR
// across the band, the SWR through a 50 ohm match designed for the antenna when one is asked.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nec/nec_output_parse.h"
#include "yagi/design/driven_match.h"
#include "yagi/design/yagi_deck.h"
#include "yagi/design/yagi_model.h"
#include "yagi/tuning/band_figures.h"

namespace parayagi {

// Five steps: the band's edges, its middle and between; the design frequency's gain and
// impedance are read between the two steps round it.
inline constexpr int kJudgeSweepSteps = 5;

// The figures of the sweep's steps, the gain and impedance at `design_mhz` by linear
// interpolation between the two steps round it. None when the match cannot be built.
std::optional<BandFigures> FiguresOfSweep(const YagiModel& model,
                                          const std::vector<SweepStep>& steps,
                                          const std::optional<MatchChoice>& match);

// nec2c over `band` in `steps` steps; none when it did not run or the match cannot be built.
std::optional<BandFigures> JudgeByNec(const YagiModel& model, double low_mhz, double high_mhz,
                                      const std::optional<MatchChoice>& match,
                                      std::string_view path_variable, int steps = kJudgeSweepSteps);

}  // namespace parayagi
