#include "yagi/tuning/design_tuning.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace parayagi {
namespace {

constexpr double kLengthShare = 0.05;
// Gaps rather than positions: one gap can grow while its neighbours shrink, so the search may
// spread the directors anew along the boom, and the elements always keep their order.
constexpr double kGapShare = 0.7;

std::size_t GapCount(const Tuning& tuning) { return tuning.Start.Elements.size() - 1; }

}  // namespace

std::vector<double> TuningVariables(const Tuning& tuning) {
  const std::vector<ModelElement>& elements = tuning.Start.Elements;
  std::vector<double> variables;
  for (const ModelElement& element : elements) variables.push_back(element.LengthCm);
  for (std::size_t i = 1; i <= GapCount(tuning); ++i) {
    variables.push_back(elements[i].PositionCm - elements[i - 1].PositionCm);
  }
  return variables;
}

SearchBox TuningBox(const Tuning& tuning) {
  const std::vector<ModelElement>& elements = tuning.Start.Elements;
  SearchBox box;
  for (const ModelElement& element : elements) {
    box.Low.push_back(element.LengthCm * (1 - kLengthShare));
    box.High.push_back(element.LengthCm * (1 + kLengthShare));
  }
  for (std::size_t i = 1; i <= GapCount(tuning); ++i) {
    const double gap = elements[i].PositionCm - elements[i - 1].PositionCm;
    box.Low.push_back(gap * (1 - kGapShare));
    box.High.push_back(gap * (1 + kGapShare));
  }
  return box;
}

YagiModel TunedModel(const Tuning& tuning, const std::vector<double>& variables) {
  YagiModel model = tuning.Start;
  const std::size_t count = model.Elements.size();
  for (std::size_t i = 0; i < count; ++i) model.Elements[i].LengthCm = variables[i];
  double gaps = 0;
  for (std::size_t i = 1; i < count; ++i) gaps += variables[count + i - 1];
  // On the same boom the gaps are shares of it.
  const double scale =
      tuning.FreeBoom || gaps <= 0 ? 1.0 : tuning.Start.Elements.back().PositionCm / gaps;
  double position = 0;
  for (std::size_t i = 1; i < count; ++i) {
    position += variables[count + i - 1] * scale;
    model.Elements[i].PositionCm = position;
  }
  if (!tuning.FreeBoom) model.Elements.back().PositionCm = tuning.Start.Elements.back().PositionCm;
  return model;
}

Extremes ExtremesOf(const YagiModel& model) {
  Extremes extremes{std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity()};
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    extremes.ShortestElementCm = std::min(extremes.ShortestElementCm, model.Elements[i].LengthCm);
    if (i > 0) {
      extremes.ClosestGapCm = std::min(
          extremes.ClosestGapCm, model.Elements[i].PositionCm - model.Elements[i - 1].PositionCm);
    }
  }
  return extremes;
}

Extremes ReachOf(const Tuning& tuning) {
  const SearchBox box = TuningBox(tuning);
  const std::size_t count = tuning.Start.Elements.size();
  Extremes reach{*std::min_element(box.Low.begin(), box.Low.begin() + count),
                 std::numeric_limits<double>::infinity()};
  double widest = 0;  // every gap at its upper bound
  for (std::size_t i = count; i < box.High.size(); ++i) widest += box.High[i];
  const double boom = tuning.Start.Elements.back().PositionCm;
  for (std::size_t i = count; i < box.Low.size(); ++i) {
    // A gap at its lower bound, the others at their upper: on the same boom the scaling that
    // keeps it brings this gap closest.
    const double low = box.Low[i];
    const double gap = tuning.FreeBoom ? low : low * boom / (low + widest - box.High[i]);
    reach.ClosestGapCm = std::min(reach.ClosestGapCm, gap);
  }
  return reach;
}

}  // namespace parayagi
