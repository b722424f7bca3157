#pragma once
// The lengths to cut: each element of a design keeps the electrical length it has at the
// reference thickness, whatever its real diameter, and gets what the boom takes away added.
//
// The diameter correction equalises self-reactance (thin-wire theory, thin_wire_reactance.h):
// an element of the real diameter is cut to the length at which its reactance equals that of
// the design's element at the reference d / lambda. The reference is where the dialogue's
// rules give their best Yagis in nec2c, measured over 6, 10 and 15 elements (docs/yagi-figures.md).
//
// The boom correction goes on every parasitic element as the mounting asks. A driven element
// cannot be bonded to the boom at its feed gap, so through a boom it passes insulated and gets
// the insulated correction, unless it has no gap: a gamma-fed one is a single rod bonded at its
// centre, like the parasitic elements. Above the boom it gets none.
//
// What the match and the optimiser change later is kept apart from these corrections, so that
// each column of the cut list means one thing.

#include <optional>
#include <string>
#include <vector>

#include "yagi/design/boom_correction.h"
#include "yagi/design/yagi_elements.h"
#include "yagi/design/yagi_model.h"

namespace parayagi {

inline constexpr double kReferenceDiameterWavelengths = 0.0025;
// The element diameter when none is given.
inline constexpr double kDefaultElementDiameterMm = 4.0;
// The thickest element the diameter correction takes, d / lambda: thin-wire theory wants
// 2 pi a / lambda at most 0.1, the limit the design check holds the NEC model to.
inline constexpr double kThickestCorrectedWavelengths = 0.1 / 3.14159265358979323846;
// From here on the corrected element's reactance in nec2c differs from the reference's by
// more than 5 % (measured at 144.3 MHz from 0.40 to 0.50 wavelength long): a warning.
inline constexpr double kAccurateCorrectionWavelengths = 0.02;

struct Boom {
  double DiameterMm;
  BoomMounting Mounting;
};

struct CutOptions {
  double ElementDiameterMm;
  std::optional<Boom> OnBoom;  // none: no boom correction
  bool Nominal = false;        // the rules' lengths, no diameter correction
  bool DrivenBonded = false;   // the driven element has no feed gap (a gamma match)
  // d / lambda the design's lengths hold for.
  double ReferenceDiameterWavelengths = kReferenceDiameterWavelengths;
};

struct CutElement {
  ElementRole Role;
  int Director;
  double PositionCm;
  double LengthCm;              // by the design's rules, at the reference thickness
  double DiameterCorrectionCm;  // 0 with Nominal
  double BoomCorrectionCm;
  double MatchChangeCm;      // what the match did to the element (FollowModel)
  double OptimiserChangeCm;  // what the optimiser did to it
  double CutLengthCm;        // LengthCm with every correction and change
  double DiameterMm;         // the element's own
};

// Centimetres to add to an element `length_cm` long at `wavelength_cm` so that, `diameter_mm`
// thick, it has the self-reactance it has `reference` (d / lambda) thick; none when no length
// the search looks at has it.
std::optional<double> DiameterCorrectionCm(double length_cm, double diameter_mm,
                                           double wavelength_cm, double reference);

// What keeps `options` from cutting `elements`: the option to blame and the German reason
// (a boom too thick for its correction; an element beyond the diameter correction's limit, or
// one it finds no length for). Both empty when the cut list can be made.
struct CutRefusal {
  std::string Argument;
  std::string Reason;
};
CutRefusal CutListRefusal(const std::vector<YagiElement>& elements, double frequency_mhz,
                          const CutOptions& options);

// What the boom takes from an element in `role`: none without a boom. A driven element cannot
// be bonded to the boom at its feed gap, so through a boom it passes insulated, unless
// `driven_bonded` (the gamma rod's feed needs no gap). None when the boom is too thick for the
// correction (boom_correction.h).
std::optional<double> ElementBoomCorrectionCm(ElementRole role, const std::optional<Boom>& boom,
                                              bool driven_bonded, double wavelength_cm);

// None when CutListRefusal refuses.
std::optional<std::vector<CutElement>> CutList(const std::vector<YagiElement>& elements,
                                               double frequency_mhz, const CutOptions& options);

// The antenna as nec2c is to see it: free space has no boom, so each element is as long as it
// acts on the boom, the cut length less the boom correction, and as thick as it is.
YagiModel ModelOfCutList(const std::vector<CutElement>& cut, double frequency_mhz);

}  // namespace parayagi
