/*
 * Turns element positions along the boom, in centimetres, into hole positions in millimetres from
 * the boom's rear end. For each element the mounting first decides what the hole has to pass, and
 * that in turn decides its diameter. The plan keeps the boom and the bonding of the driven element
 * it was made with, so the German sentence on the assumptions is chosen from the same inputs as
 * the holes.
 */
#include "yagi/design/drilling_plan.h"

namespace parayagi {
namespace {

HoleFor HoleOf(const ModelElement& element, const std::optional<Boom>& boom, bool driven_bonded) {
  if (!boom) return HoleFor::kElement;
  switch (boom->Mounting) {
    case BoomMounting::kThrough:
      // A feed gap cannot touch the boom.
      return element.Role == ElementRole::kDriven && !driven_bonded ? HoleFor::kInsulator
                                                                    : HoleFor::kElement;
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

// Elements must be in order from the rear: the first sets the zero point and the last the boom's
// length. With 30 mm of overhang and elements at 0 and 41.5 cm, the holes lie at 30 and 445 mm and
// the boom is 475 mm long.
DrillingPlan PlanDrilling(const YagiModel& model, const std::optional<Boom>& boom,
                          bool driven_bonded, double overhang_mm) {
  DrillingPlan plan{boom, driven_bonded, overhang_mm, 2 * overhang_mm, {}};
  // front() and back() below need an element; without one the length stays at the two overhangs.
  if (model.Elements.empty()) return plan;
  const double rear_cm = model.Elements.front().PositionCm;
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    const ModelElement& element = model.Elements[i];
    const HoleFor hole = HoleOf(element, boom, driven_bonded);
    std::optional<double> from_previous;
    if (i > 0) from_previous = (element.PositionCm - model.Elements[i - 1].PositionCm) * 10;
    plan.Holes.push_back({element.Role, element.Director,
                          overhang_mm + (element.PositionCm - rear_cm) * 10, from_previous,
                          HoleDiameterMm(hole, element.DiameterMm), hole});
  }
  plan.BoomLengthMm = plan.Holes.back().FromRearEndMm + overhang_mm;
  return plan;
}

// The 2, 4 and 4.5 mm in these texts are written out, so they must change together with
// kInsulatorWallMm and kHolderScrewHoleMm.
std::string DrillingAssumption(const DrillingPlan& plan) {
  const std::optional<Boom>& boom = plan.OnBoom;
  if (!boom) {
    return "Boom aus Isolierstoff (Holz, Kunststoff): jede Bohrung so weit wie ihr Element.";
  }
  switch (boom->Mounting) {
    case BoomMounting::kThrough:
      if (plan.DrivenBonded) {
        return "Durch den Metallboom, leitend verbunden, auch der Strahler der Gamma-Anpassung: "
               "jede Bohrung so weit wie ihr Element.";
      }
      return "Durch den Metallboom, leitend verbunden: die Bohrung so weit wie das Element; der "
             "Strahler isoliert in einer Hülse mit 2 mm Wand, 4 mm weiter.";
    case BoomMounting::kInsulated:
      return "Durch den Metallboom in Isolierhülsen mit 2 mm Wand: jede Bohrung 4 mm weiter als "
             "ihr Element.";
    case BoomMounting::kAbove:
      return "Über dem Boom auf Haltern: je eine Bohrung von 4,5 mm für die M4-Schraube des "
             "Halters.";
  }
  return {};
}

}  // namespace parayagi
