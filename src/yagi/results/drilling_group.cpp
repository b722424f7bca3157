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
  ResultGroup group = NamedGroup("drilling", std::string(Tr("Bohrplan des Booms")));
  group.quantities = {
      Labelled("boom_length_mm", Tr("Boom zuschneiden auf"), "mm", plan.BoomLengthMm, 1),
      Labelled("boom_overhang_mm", Tr("Überstand an jedem Ende (--boom-overhang)"), "mm",
               plan.OverhangMm, 1),
  };
  ResultTable holes{
      "holes",
      "",
      {Headed("element", "Element", "", 0, false), Headed("director", Tr("Nr."), "", 0, false),
       Headed("name", Tr("Bezeichnung"), "", 0),
       Headed("from_rear_end_mm", Tr("ab hinterem Ende"), "mm", 1),
       Headed("from_previous_mm", Tr("vom Loch davor"), "mm", 1),
       Headed("hole_diameter_mm", Tr("Bohrung"), "mm", 1),
       // The note below says what each hole is for.
       Headed("hole_for", Tr("für"), "", 0, false)},
      {}};
  for (const DrillHole& hole : plan.Holes) {
    holes.rows.push_back(
        {std::string(RoleWord(hole.Role)),
         hole.Director > 0 ? ResultValue(static_cast<long long>(hole.Director))
                           : ResultValue(Missing{}),
         ElementName(hole.Role, hole.Director, 2), hole.FromRearEndMm,
         hole.FromPreviousMm ? ResultValue(*hole.FromPreviousMm) : ResultValue(Missing{}),
         hole.DiameterMm, HoleWord(hole.For)});
  }
  group.tables.push_back(std::move(holes));
  group.notes = {DrillingAssumption(plan)};
  return group;
}

}  // namespace parayagi
