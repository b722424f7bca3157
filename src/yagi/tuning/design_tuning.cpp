#include "yagi/tuning/design_tuning.h"

#include <cstddef>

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

}  // namespace parayagi
