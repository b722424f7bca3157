#include "yagi/tuning/respaced_start.h"

#include <cstddef>

#include "dialogue/wavelength.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/dl6wu_design.h"
#include "yagi/design/driven_resonance.h"

namespace parayagi {
namespace {

// His taper is for his gaps; on the wider ones of the stretched boom directors a hundredth
// shorter started the search better (measured on 15 elements at 144.3 MHz: 1 % and 2 % shorter
// against none).
constexpr double kStretchedDirectors = 0.99;
// His method is for long booms; on shorter ones this start did not help (6 elements).
constexpr double kLongBoomWavelengths = 2;

}  // namespace

RespacedStart Dl6wuLayoutOnBoom(const YagiModel& design, std::string_view path_variable) {
  const int count = static_cast<int>(design.Elements.size());
  if (count < kMinDl6wuElements || count > kMaxDl6wuElements ||
      design.Elements.back().PositionCm <
          kLongBoomWavelengths * WavelengthCm(design.FrequencyMhz)) {
    return {};
  }
  const double diameter = design.Elements.front().DiameterMm;
  const std::optional<std::vector<CutElement>> cut =
      CutList(Dl6wuElements(design.FrequencyMhz, count), design.FrequencyMhz,
              {diameter, std::nullopt, false});
  if (!cut) return {};
  YagiModel layout = ModelOfCutList(*cut, design.FrequencyMhz);
  const double driven = layout.Elements[1].PositionCm;
  const double stretch =
      (design.Elements.back().PositionCm - driven) / (layout.Elements.back().PositionCm - driven);
  for (std::size_t i = 2; i < layout.Elements.size(); ++i) {
    ModelElement& director = layout.Elements[i];
    director.PositionCm = driven + (director.PositionCm - driven) * stretch;
    director.LengthCm *= kStretchedDirectors;
  }
  const Resonance resonance = ResonantDrivenLength(layout, path_variable);
  if (resonance.Result != NecRun::Outcome::kAnalysed) {
    return {std::nullopt,
            resonance.Result == NecRun::Outcome::kProgramMissing ? kNeedsNec2c : resonance.Problem};
  }
  layout.Elements[1].LengthCm = resonance.DrivenLengthCm;
  return {layout, {}};
}

}  // namespace parayagi
