#include "yagi/design/yagi_build.h"

#include "yagi/design/dl6wu_design.h"
#include "yagi/design/driven_resonance.h"
#include "yagi/design/yagi_elements.h"

namespace parayagi {

YagiBuild ClassicBuild(const YagiDesign& design, const CutOptions& options) {
  const std::optional<std::vector<CutElement>> cut =
      CutList(ElementsAlongBoom(design), design.Frequency, options);
  return {"classic",
          design.Frequency,
          design.ElementCount,
          design.BoomLength,
          options,
          cut ? *cut : std::vector<CutElement>{},
          {}};
}

YagiBuild Dl6wuBuild(double frequency_mhz, int elements, const CutOptions& options) {
  const std::vector<YagiElement> list = Dl6wuElements(frequency_mhz, elements);
  const auto cut = CutList(list, frequency_mhz, options);
  return {"dl6wu",  frequency_mhz,
          elements, list.back().PositionCm,
          options,  cut ? *cut : std::vector<CutElement>{},
          {}};
}

NecRun::Outcome ResonateDriven(YagiBuild& build, std::string_view path_variable,
                               std::string& problem) {
  const Resonance resonance = ResonantDrivenLength(ModelOf(build), path_variable);
  if (resonance.Result != NecRun::Outcome::kAnalysed) {
    problem = resonance.Problem;
    build.Notes.push_back(
        "Strahler: nicht auf Resonanz gebracht (nec2c fehlte oder "
        "scheiterte), 0,47 λ.");
    return resonance.Result;
  }
  for (CutElement& element : build.Cut) {
    if (element.Role != ElementRole::kDriven) continue;
    // Found with the element's own diameter: the resonant length is the method's, with no
    // thickness correction of its own.
    element.LengthCm = resonance.DrivenLengthCm;
    element.DiameterCorrectionCm = 0;
    element.CutLengthCm = resonance.DrivenLengthCm + element.BoomCorrectionCm;
  }
  build.Notes.push_back(
      "Strahler: mit nec2c bei seinem Durchmesser auf Resonanz gebracht (Blindanteil unter "
      "1 Ohm); das ist seine Länge, ohne Dickenkorrektur.");
  return NecRun::Outcome::kAnalysed;
}

std::optional<double> CommonDiameterMm(const YagiBuild& build) {
  for (const CutElement& element : build.Cut) {
    if (element.DiameterMm != build.Cut.front().DiameterMm) return std::nullopt;
  }
  return build.Cut.empty() ? build.Options.ElementDiameterMm : build.Cut.front().DiameterMm;
}

YagiModel ModelOf(const YagiBuild& build) { return ModelOfCutList(build.Cut, build.FrequencyMhz); }

void FollowModel(const YagiModel& model, YagiBuild& build, double CutElement::*column) {
  for (std::size_t i = 0; i < build.Cut.size() && i < model.Elements.size(); ++i) {
    CutElement& cut = build.Cut[i];
    cut.PositionCm = model.Elements[i].PositionCm;
    cut.*column += model.Elements[i].LengthCm + cut.BoomCorrectionCm - cut.CutLengthCm;
    cut.CutLengthCm = model.Elements[i].LengthCm + cut.BoomCorrectionCm;
  }
  if (!model.Elements.empty()) build.BoomLengthCm = model.Elements.back().PositionCm;
}

}  // namespace parayagi
