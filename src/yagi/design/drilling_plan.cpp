#include "yagi/design/drilling_plan.h"

namespace parayagi {
namespace {

HoleFor HoleOf(const ModelElement& element, const std::optional<Boom>& boom) {
  if (!boom) return HoleFor::kElement;
  switch (boom->Mounting) {
    case BoomMounting::kThrough:
      // The feed gap cannot touch the boom.
      return element.Role == ElementRole::kDriven ? HoleFor::kInsulator : HoleFor::kElement;
    case BoomMounting::kInsulated:
      return HoleFor::kInsulator;
    case BoomMounting::kAbove:
      return HoleFor::kHolderScrew;
  }
  return HoleFor::kElement;
}

double HoleDiameterMm(HoleFor hole, double element_mm) {
  switch (hole) {
    case HoleFor::kElement:
      return element_mm;
    case HoleFor::kInsulator:
      return element_mm + 2 * kInsulatorWallMm;
    case HoleFor::kHolderScrew:
      return kHolderScrewHoleMm;
  }
  return element_mm;
}

}  // namespace

DrillingPlan PlanDrilling(const YagiModel& model, const std::optional<Boom>& boom,
                          double overhang_mm) {
  DrillingPlan plan{overhang_mm, 2 * overhang_mm, {}};
  if (model.Elements.empty()) return plan;
  const double rear_cm = model.Elements.front().PositionCm;
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    const ModelElement& element = model.Elements[i];
    const HoleFor hole = HoleOf(element, boom);
    std::optional<double> from_previous;
    if (i > 0) from_previous = (element.PositionCm - model.Elements[i - 1].PositionCm) * 10;
    plan.Holes.push_back({element.Role, element.Director,
                          overhang_mm + (element.PositionCm - rear_cm) * 10, from_previous,
                          HoleDiameterMm(hole, element.DiameterMm), hole});
  }
  plan.BoomLengthMm = plan.Holes.back().FromRearEndMm + overhang_mm;
  return plan;
}

}  // namespace parayagi
