#pragma once
// The pieces the tests of the cut list, the DL6WU design and the check share: the system's
// PATH for nec2c and one design-frequency run of a model.

#include <gtest/gtest.h>

#include <string>

#include "dimensioned_design.h"
#include "support/program_run.h"
#include "yagi/check/check_figures.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/yagi_run.h"
#include "yagi/dialogue/yagi_design.h"
#include "yagi/design/yagi_elements.h"

namespace parayagi::testing {

inline std::vector<YagiElement> RulesElements(double frequency, int elements) {
  return ElementsAlongBoom(Dimensioned(frequency, elements));
}

// The rules' design cut for `diameter_mm` (or at the rules' lengths with `nominal`).
inline YagiModel CutModel(double frequency, int elements, double diameter_mm,
                          bool nominal = false) {
  const auto cut =
      CutList(RulesElements(frequency, elements), frequency, {diameter_mm, std::nullopt, nominal});
  return ModelOfCutList(*cut, frequency);
}

inline StepFigures AtDesign(const YagiModel& model) {
  const ModelRun run = RunModel(model, {model.FrequencyMhz, model.FrequencyMhz, 1}, SystemPath());
  EXPECT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  if (run.Steps.empty()) return {};
  return FiguresOf(run.Steps[0]);
}

}  // namespace parayagi::testing
