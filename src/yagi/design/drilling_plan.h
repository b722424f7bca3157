#pragma once
// Where to drill the boom: one hole an element, measured from the boom's rear end, which
// stands out `overhang` behind the reflector as the front end does before the last director;
// the hole as wide as the mounting needs.
//
// Assumed: without a metal boom the elements sit in a boom of insulating material (wood,
// plastic), each hole as wide as its element. Through a metal boom, bonded: the element's
// diameter; the driven element, and every element mounted insulated, passes in an insulating
// sleeve of 2 mm wall, its hole 4 mm wider than the element; a gamma-fed driven element has no
// feed gap and is bonded like the others. Above the boom: one hole for the
// M4 screw of the element's holder, 4.5 mm (ISO 273, medium).

#include <optional>
#include <string>
#include <vector>

#include "yagi/design/cut_list.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

inline constexpr double kDefaultBoomOverhangMm = 30;
inline constexpr double kInsulatorWallMm = 2;
inline constexpr double kHolderScrewHoleMm = 4.5;

enum class HoleFor { kElement, kInsulator, kHolderScrew };

struct DrillHole {
  ElementRole Role;
  int Director;
  double FromRearEndMm;
  std::optional<double> FromPreviousMm;  // none for the first hole
  double DiameterMm;
  HoleFor For;
};

struct DrillingPlan {
  std::optional<Boom> OnBoom;  // none: not of metal
  bool DrivenBonded;
  double OverhangMm;
  double BoomLengthMm;  // to cut
  std::vector<DrillHole> Holes;
};

// The holes for the model's elements (the reflector first), on `boom` (none: not of metal);
// `driven_bonded`: the driven element is bonded like the others (a gamma match has no gap).
DrillingPlan PlanDrilling(const YagiModel& model, const std::optional<Boom>& boom,
                          bool driven_bonded, double overhang_mm);

// What the holes assume of the boom and the mounting, a German sentence.
std::string DrillingAssumption(const DrillingPlan& plan);

}  // namespace parayagi
