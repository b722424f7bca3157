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

std::optional<std::vector<CutElement>> CutList(const std::vector<YagiElement>& elements,
                                               double frequency_mhz, const CutOptions& options) {
  const double wavelength_cm = WavelengthCm(frequency_mhz);
  std::vector<CutElement> cut;
  for (const YagiElement& element : elements) {
    const double diameter =
        options.Nominal ? 0
                        : DiameterCorrectionCm(element.LengthCm, options.ElementDiameterMm,
                                               wavelength_cm, options.ReferenceDiameterWavelengths);
    double boom = 0;
    if (options.OnBoom) {
      const BoomMounting mounting = element.Role == ElementRole::kDriven && !options.DrivenBonded &&
                                            options.OnBoom->Mounting == BoomMounting::kThrough
                                        ? BoomMounting::kInsulated
                                        : options.OnBoom->Mounting;
      const std::optional<double> correction =
          BoomCorrectionCm(mounting, options.OnBoom->DiameterMm, wavelength_cm);
      if (!correction) return std::nullopt;
      boom = *correction;
    }
    cut.push_back({element.Role, element.Director, element.PositionCm, element.LengthCm, diameter,
                   boom, 0, 0, element.LengthCm + diameter + boom});
  }
  return cut;
}

YagiModel ModelOfCutList(const std::vector<CutElement>& cut, double frequency_mhz,
                         double diameter_mm) {
  YagiModel model{frequency_mhz, {}};
  for (const CutElement& element : cut) {
    model.Elements.push_back({element.Role, element.Director, element.PositionCm,
                              element.CutLengthCm - element.BoomCorrectionCm, diameter_mm});
  }
  return model;
}

}  // namespace parayagi
