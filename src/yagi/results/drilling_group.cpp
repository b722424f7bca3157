#include "yagi/results/drilling_group.h"

#include "yagi/design/yagi_elements.h"

namespace parayagi {
namespace {

std::string HoleWord(HoleFor hole) {
  switch (hole) {
    case HoleFor::kElement:
      return "element";
    case HoleFor::kInsulator:
      return "insulator";
    case HoleFor::kHolderScrew:
      return "holder_screw";
  }
  return {};
}

}  // namespace

ResultGroup DrillingGroup(const DrillingPlan& plan) {
  ResultGroup group = NamedGroup("drilling", "Bohrplan des Booms");
  group.quantities = {
      {"boom_length_mm", "Boom zuschneiden auf", "mm", plan.BoomLengthMm, 1},
      {"boom_overhang_mm", "Überstand an jedem Ende (--boom-overhang)", "mm", plan.OverhangMm, 1},
  };
  ResultTable holes{"holes",
                    "",
                    {{"element", "Element", "", 0, false},
                     {"director", "Nr.", "", 0, false},
                     {"name", "Bezeichnung", "", 0},
                     {"from_rear_end_mm", "ab hinterem Ende", "mm", 1},
                     {"from_previous_mm", "vom Loch davor", "mm", 1},
                     {"hole_diameter_mm", "Bohrung", "mm", 1},
                     // The note below says what each hole is for.
                     {"hole_for", "für", "", 0, false}},
                    {}};
  for (const DrillHole& hole : plan.Holes) {
    holes.rows.push_back(
        {std::string(RoleWord(hole.Role)),
         hole.Director > 0 ? ResultValue(static_cast<long long>(hole.Director))
                           : ResultValue(Missing{}),
         GermanElementName(hole.Role, hole.Director, 2), hole.FromRearEndMm,
         hole.FromPreviousMm ? ResultValue(*hole.FromPreviousMm) : ResultValue(Missing{}),
         hole.DiameterMm, HoleWord(hole.For)});
  }
  group.tables.push_back(std::move(holes));
  group.notes = {DrillingAssumption(plan)};
  return group;
}

}  // namespace parayagi
