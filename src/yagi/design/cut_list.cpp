/*
 * Works out the length to cut each element to: its design length plus one correction for its
 * diameter and one for the boom. CutListRefusal tries the corrections first and words the reason
 * if one has no solution; CutList runs it before dereferencing their results. ModelOfCutList goes
 * the other way and turns a cut list into the antenna to be simulated.
 */
#include "yagi/design/cut_list.h"

#include "dialogue/number_format.h"
#include "dialogue/wavelength.h"
#include "yagi/design/thin_wire_reactance.h"

namespace parayagi {
namespace {

std::string Millimetres(double value_mm) { return ShortGermanNumber(value_mm, 1) + " mm"; }

std::string AtFrequency(double frequency_mhz) {
  return "bei " + ShortGermanNumber(frequency_mhz, 3) + " MHz";
}

}  // namespace

// Finds the length at which an element of the real diameter has the same reactance as the design
// length has at the reference diameter, and returns the difference. A negative result means
// cutting shorter. Empty when no such length is found.
std::optional<double> DiameterCorrectionCm(double length_cm, double diameter_mm,
                                           double wavelength_cm, double reference) {
  const double length = length_cm / wavelength_cm;
  // The reference is a diameter in wavelengths, and the reactance takes a radius.
  const double reactance = InputReactanceOhm(length, reference / 2);
  // Dividing by 20 halves the diameter and turns millimetres into centimetres: 4 mm is a radius of
  // 0.2 cm, at a wavelength of 200 cm 0.001 wavelengths.
  const double radius = diameter_mm / 20 / wavelength_cm;
  const std::optional<double> corrected = LengthForReactance(reactance, radius);
  if (!corrected) return std::nullopt;
  return (*corrected - length) * wavelength_cm;
}

// Names the option at fault and the reason, for the first check that fails, the boom before the
// elements. An empty reason means the list can be cut.
CutRefusal CutListRefusal(const std::vector<YagiElement>& elements, double frequency_mhz,
                          const CutOptions& options) {
  const double wavelength_cm = WavelengthCm(frequency_mhz);
  if (options.OnBoom) {
    const bool above = options.OnBoom->Mounting == BoomMounting::kAbove;
    // Tried with the boom's own mounting only. That also covers a driven element treated as
    // insulated on a through boom, because both mountings share one thickness limit.
    if (!BoomCorrectionCm(options.OnBoom->Mounting, options.OnBoom->DiameterMm, wavelength_cm)) {
      if (above) {
        return {"--boom-diameter",
                "ist zu dick: ein Boom von einer Viertelwellenlänge an ist eine Wand, kein "
                "Träger; " +
                    AtFrequency(frequency_mhz) + " unter " +
                    Millimetres(kMaxAboveBoomWavelengths * wavelength_cm * 10) + "."};
      }
      return {"--boom-diameter",
              "ist zu dick: die Boomkorrektur gilt nur unter 0,055 Wellenlängen, " +
                  AtFrequency(frequency_mhz) + " unter " +
                  Millimetres(kMaxBoomWavelengths * wavelength_cm * 10) +
                  "; die Elemente über den Boom setzen (--mounting above) oder einen "
                  "dünneren Boom nehmen."};
    }
  }
  // Nominal lengths take no diameter correction, so the thickness checks below do not apply.
  if (options.Nominal) return {};
  const double thickest_mm = kThickestCorrectedWavelengths * wavelength_cm * 10;
  // Written as a negation so that a diameter that is not a number is refused too.
  if (!(options.ElementDiameterMm <= thickest_mm)) {
    return {"--element-diameter",
            "ist zu dick für die Durchmesserkorrektur (Dünndrahttheorie, bis 0,032 "
            "Wellenlängen): " +
                AtFrequency(frequency_mhz) + " höchstens " + Millimetres(thickest_mm) +
                "; --nominal rechnet ohne sie."};
  }
  for (const YagiElement& element : elements) {
    // The limit above does not ensure a solution for every length, so each element is tried. The
    // value is thrown away here and computed again in CutList.
    if (!DiameterCorrectionCm(element.LengthCm, options.ElementDiameterMm, wavelength_cm,
                              options.ReferenceDiameterWavelengths)) {
      return {"--element-diameter",
              "ist zu dick für die Durchmesserkorrektur: sie findet für das kürzeste Element "
              "keine Länge über einer Viertelwellenlänge; ein dünneres Element nehmen oder "
              "--nominal."};
    }
  }
  return {};
}

std::optional<double> ElementBoomCorrectionCm(ElementRole role, const std::optional<Boom>& boom,
                                              bool driven_bonded, double wavelength_cm) {
  if (!boom) return 0.0;
  // A driven element that is not bonded does not touch the metal, so on a through boom it gets the
  // insulated correction. The other mountings apply to all elements alike.
  const BoomMounting mounting =
      role == ElementRole::kDriven && !driven_bonded && boom->Mounting == BoomMounting::kThrough
          ? BoomMounting::kInsulated
          : boom->Mounting;
  return BoomCorrectionCm(mounting, boom->DiameterMm, wavelength_cm);
}

std::optional<std::vector<CutElement>> CutList(const std::vector<YagiElement>& elements,
                                               double frequency_mhz, const CutOptions& options) {
  // Past this point both corrections are known to exist for every element, which is what allows
  // the dereferences below.
  if (!CutListRefusal(elements, frequency_mhz, options).Reason.empty()) return std::nullopt;
  const double wavelength_cm = WavelengthCm(frequency_mhz);
  std::vector<CutElement> cut;
  for (const YagiElement& element : elements) {
    const double diameter =
        options.Nominal
            ? 0
            : *DiameterCorrectionCm(element.LengthCm, options.ElementDiameterMm, wavelength_cm,
                                    options.ReferenceDiameterWavelengths);
    const double boom =
        *ElementBoomCorrectionCm(element.Role, options.OnBoom, options.DrivenBonded, wavelength_cm);
    // The cut length is the plain sum: 100 cm with -0.8 for the diameter and 0.5 for the boom
    // gives 99.7 cm.
    cut.push_back({element.Role, element.Director, element.PositionCm, element.LengthCm, diameter,
                   boom, 0, 0, element.LengthCm + diameter + boom, options.ElementDiameterMm});
  }
  return cut;
}

YagiModel ModelOfCutList(const std::vector<CutElement>& cut, double frequency_mhz) {
  YagiModel model{frequency_mhz, {}};
  for (const CutElement& element : cut) {
    // The boom correction is taken off again because the model has no boom whose effect it would
    // offset. The diameter correction stays, as the model has the real diameter: 99.7 cm cut with
    // 0.5 for the boom is simulated at 99.2 cm.
    model.Elements.push_back({element.Role, element.Director, element.PositionCm,
                              element.CutLengthCm - element.BoomCorrectionCm, element.DiameterMm});
  }
  return model;
}

}  // namespace parayagi
