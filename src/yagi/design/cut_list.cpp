#include "yagi/design/cut_list.h"

#include "dialogue/wavelength.h"
#include "yagi/design/thin_wire_reactance.h"

namespace parayagi {

double DiameterCorrectionCm(double length_cm, double diameter_mm, double wavelength_cm,
                            double reference) {
  const double length = length_cm / wavelength_cm;
  const double reactance = InputReactanceOhm(length, reference / 2);
  const double radius = diameter_mm / 20 / wavelength_cm;
  return (LengthForReactance(reactance, radius) - length) * wavelength_cm;
}

std::optional<double> ElementBoomCorrectionCm(ElementRole role, const std::optional<Boom>& boom,
                                              bool driven_bonded, double wavelength_cm) {
  if (!boom) return 0.0;
  const BoomMounting mounting =
      role == ElementRole::kDriven && !driven_bonded && boom->Mounting == BoomMounting::kThrough
          ? BoomMounting::kInsulated
          : boom->Mounting;
  return BoomCorrectionCm(mounting, boom->DiameterMm, wavelength_cm);
}

std::optional<std::vector<CutElement>> CutList(const std::vector<YagiElement>& elements,
                                               double frequency_mhz, const CutOptions& options) {
  const double wavelength_cm = WavelengthCm(frequency_mhz);
  std::vector<CutElement> cut;
  for (const YagiElement& element : elements) {
    const double diameter =
        options.Nominal ? 0
                        : DiameterCorrectionCm(element.LengthCm, options.ElementDiameterMm,
                                               wavelength_cm, options.ReferenceDiameterWavelengths);
    const std::optional<double> boom =
        ElementBoomCorrectionCm(element.Role, options.OnBoom, options.DrivenBonded, wavelength_cm);
    if (!boom) return std::nullopt;
    cut.push_back({element.Role, element.Director, element.PositionCm, element.LengthCm, diameter,
                   *boom, 0, 0, element.LengthCm + diameter + *boom, options.ElementDiameterMm});
  }
  return cut;
}

YagiModel ModelOfCutList(const std::vector<CutElement>& cut, double frequency_mhz) {
  YagiModel model{frequency_mhz, {}};
  for (const CutElement& element : cut) {
    model.Elements.push_back({element.Role, element.Director, element.PositionCm,
                              element.CutLengthCm - element.BoomCorrectionCm, element.DiameterMm});
  }
  return model;
}

}  // namespace parayagi
