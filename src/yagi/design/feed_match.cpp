#include "yagi/design/feed_match.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "dialogue/number_format.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

using Complex = std::complex<double>;
constexpr Complex kJ{0, 1};
constexpr double kLightMetresMhz = 299.792458;  // c in m * MHz
// Conductor spacing of the folded element, the hairpin and the gamma rod: a hundredth of a
// wavelength (about 2 cm on 2 m) unless the conductors are too thick for it.
constexpr double kSpacingWavelengths = 0.01;
constexpr double kSpacingDiameters = 3;
constexpr double kWidestFoldedWavelengths = 0.05;
constexpr double kFoldedOhm = 4 * kMatchReferenceOhm;  // what the 4:1 balun brings to 50

double WavelengthMm(double frequency_mhz) { return kLightMetresMhz / frequency_mhz * 1000; }

double SpacingMm(double frequency_mhz, double diameter_mm) {
  return std::fmax(kSpacingWavelengths * WavelengthMm(frequency_mhz),
                   kSpacingDiameters * diameter_mm);
}

// Characteristic impedance of two parallel wires of diameters d1 and d2 at centre spacing s.
double TwoWireOhm(double s, double d1, double d2) {
  return 60 * std::acosh((4 * s * s - d1 * d1 - d2 * d2) / (2 * d1 * d2));
}

Complex Parallel(Complex a, Complex b) { return a * b / (a + b); }

std::string Millimetres(double value) { return ShortLocalNumber(value, 1) + " mm"; }

// A folded or gamma-fed element's current divides by the conductors' diameters: the
// impedance at the feed is (1 + u)^2 that of the plain element, u = ln(2s/d_fed)/ln(2s/d_other).
double CurrentRatio(double s, double fed_mm, double other_mm) {
  return std::log(2 * s / fed_mm) / std::log(2 * s / other_mm);
}

// The gamma section: the stepped-up element in parallel with the shorted rod-element line of
// length `rod_mm`, seen across the rod's end and the element's centre (half a T match).
Complex GammaSection(Complex element_ohm, double step_up, double line_ohm, double rod_mm,
                     double frequency_mhz) {
  const double beta_l = 2 * std::numbers::pi * rod_mm / WavelengthMm(frequency_mhz);
  const Complex stub = kJ * line_ohm * std::tan(beta_l);
  return Parallel(step_up * element_ohm / 2.0, stub);
}

Complex QuarterWaveLine(Complex load, double line_ohm, double frequency_mhz, double design_mhz) {
  const double t = std::tan(std::numbers::pi / 2 * frequency_mhz / design_mhz);
  return line_ohm * (load + kJ * line_ohm * t) / (line_ohm + kJ * load * t);
}

}  // namespace

std::optional<MatchKind> MatchKindNamed(std::string_view name) {
  for (MatchKind kind : {MatchKind::kFoldedDipole, MatchKind::kHairpin, MatchKind::kGamma,
                         MatchKind::kQuarterWave}) {
    if (MatchKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

std::string_view MatchKindName(MatchKind kind) {
  switch (kind) {
    case MatchKind::kFoldedDipole:
      return "folded-dipole";
    case MatchKind::kHairpin:
      return "hairpin";
    case MatchKind::kGamma:
      return "gamma";
    case MatchKind::kQuarterWave:
      return "quarter-wave";
  }
  return {};
}

FoldedDipoleMatch DesignFoldedDipole(Complex plain_ohm, double frequency_mhz,
                                     double element_diameter_mm, double velocity_factor) {
  FoldedDipoleMatch match{};
  match.FedDiameterMm = element_diameter_mm;
  match.SpacingMm = SpacingMm(frequency_mhz, element_diameter_mm);
  match.BalunLengthCm = WavelengthMm(frequency_mhz) / 2 * velocity_factor / 10;
  if (plain_ohm.real() <= 0) {
    match.Problem = std::string(Tr("die Speiseimpedanz hat keinen Wirkanteil"));
    return match;
  }
  match.StepUp = kFoldedOhm / plain_ohm.real();
  match.Swr50 = StandingWaveRatio(match.StepUp * plain_ohm / 4.0);
  // (1 + u)^2 = StepUp with u = ln(2s/d_fed) / ln(2s/d_other), solved for d_other. The formula
  // holds for conductors apart by more than their diameters: widen the spacing until they are,
  // up to a twentieth of a wavelength.
  const double u = std::sqrt(match.StepUp) - 1;
  const double widest = kWidestFoldedWavelengths * WavelengthMm(frequency_mhz);
  for (double& s = match.SpacingMm; s <= widest; s *= 1.01) {
    match.OtherDiameterMm = 2 * s * std::exp(-std::log(2 * s / element_diameter_mm) / u);
    const double gap = s - (match.OtherDiameterMm + element_diameter_mm) / 2;
    if (gap >= std::fmax(element_diameter_mm, match.OtherDiameterMm)) return match;
  }
  if (kSpacingDiameters * element_diameter_mm > widest) {
    match.Problem =
        Format(Tr("die Leiter bräuchten 3 Durchmesser Abstand (%s), der Faltdipol "
                  "hält aber nur bis 0,05 λ (%s): Elemente bis %s Durchmesser "
                  "(--element-diameter)"),
               {Millimetres(kSpacingDiameters * element_diameter_mm), Millimetres(widest),
                Millimetres(std::floor(widest / kSpacingDiameters * 10) / 10)});
  } else {
    match.Problem = Format(Tr("der zweite Leiter wäre bei jedem Abstand bis 0,05 λ (%s) zu dick "
                              "dafür"),
                           {Millimetres(widest)});
  }
  return match;
}

double ShorteningForReactanceCm(Complex element_ohm, double target_reactance_ohm,
                                double frequency_mhz, double element_length_cm,
                                double element_diameter_mm) {
  const double lambda_cm = WavelengthMm(frequency_mhz) / 10;
  const double radius_cm = element_diameter_mm / 20;
  const double line_ohm = 120 * (std::log(element_length_cm / radius_cm) - 1);
  const double slope_per_cm = line_ohm * std::numbers::pi / lambda_cm;
  return (element_ohm.imag() - target_reactance_ohm) / slope_per_cm;
}

HairpinMatch DesignHairpin(Complex element_ohm, double frequency_mhz, double element_length_cm,
                           double element_diameter_mm) {
  HairpinMatch match{};
  const double r = element_ohm.real();
  match.LegDiameterMm = element_diameter_mm;
  match.SpacingMm = SpacingMm(frequency_mhz, element_diameter_mm);
  if (r <= 0 || r >= kMatchReferenceOhm) {
    match.Problem = Format(Tr("die Haarnadel passt nur einen Wirkanteil unter 50 Ohm an, der "
                              "Strahler hat %s Ohm"),
                           {ShortLocalNumber(r, 1)});
    match.Swr50 = StandingWaveRatio(element_ohm);
    return match;
  }
  // R - jX with R^2 + X^2 = 50 R has the conductance 1/50; the shunt cancels its susceptance.
  match.ElementReactanceOhm = -std::sqrt(r * (kMatchReferenceOhm - r));
  match.ShuntReactanceOhm = kMatchReferenceOhm * r / -match.ElementReactanceOhm;
  match.InductanceNh = match.ShuntReactanceOhm / (2 * std::numbers::pi * frequency_mhz * 1e6) * 1e9;

  match.ShorteningCm =
      ShorteningForReactanceCm(element_ohm, match.ElementReactanceOhm, frequency_mhz,
                               element_length_cm, element_diameter_mm);
  const double lambda_cm = WavelengthMm(frequency_mhz) / 10;

  // A shorted two-wire line shows j Z0 tan(beta l).
  const double hairpin_ohm = TwoWireOhm(match.SpacingMm, match.LegDiameterMm, match.LegDiameterMm);
  match.LengthCm =
      std::atan(match.ShuntReactanceOhm / hairpin_ohm) / (2 * std::numbers::pi) * lambda_cm;
  match.Swr50 = StandingWaveRatio(Parallel(element_ohm, kJ * match.ShuntReactanceOhm));
  return match;
}

GammaMatch DesignGamma(Complex element_ohm, double frequency_mhz, double element_diameter_mm) {
  GammaMatch match{};
  match.RodDiameterMm = element_diameter_mm / 2;
  match.SpacingMm = SpacingMm(frequency_mhz, element_diameter_mm);
  const double s = match.SpacingMm;
  const double u = CurrentRatio(s, match.RodDiameterMm, element_diameter_mm);
  const double step_up = (1 + u) * (1 + u);
  const double line_ohm = TwoWireOhm(s, element_diameter_mm, match.RodDiameterMm);
  auto resistance = [&](double rod_mm) {
    return GammaSection(element_ohm, step_up, line_ohm, rod_mm, frequency_mhz).real();
  };

  // The resistance grows from 0 with the rod's length; the first length where it reaches 50
  // ohms, up to a quarter wave, found by steps and then halving.
  const double quarter_mm = WavelengthMm(frequency_mhz) / 4;
  constexpr int kSteps = 1000;
  double low = 0;
  double high = -1;
  for (int i = 1; i < kSteps; ++i) {
    const double rod = quarter_mm * i / kSteps;
    if (resistance(rod) >= kMatchReferenceOhm) {
      high = rod;
      break;
    }
    low = rod;
  }
  if (high < 0) {
    match.Problem = std::string(Tr("der Gamma-Stab erreicht 50 Ohm Wirkanteil nicht"));
    match.Swr50 = StandingWaveRatio(element_ohm);
    return match;
  }
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (resistance(middle) < kMatchReferenceOhm ? low : high) = middle;
  }
  match.RodLengthCm = high / 10;
  const Complex section = GammaSection(element_ohm, step_up, line_ohm, high, frequency_mhz);
  match.SeriesReactanceOhm = section.imag();
  if (match.SeriesReactanceOhm <= 0) {
    match.Problem =
        std::string(Tr("der Gamma-Stab bliebe kapazitiv, ein Kondensator gleicht das nicht aus"));
    match.Swr50 = StandingWaveRatio(section);
    return match;
  }
  match.CapacitancePf =
      1 / (2 * std::numbers::pi * frequency_mhz * 1e6 * match.SeriesReactanceOhm) * 1e12;
  match.Swr50 = StandingWaveRatio(section - kJ * match.SeriesReactanceOhm);
  return match;
}

QuarterWaveMatch DesignQuarterWave(Complex element_ohm, double frequency_mhz,
                                   double velocity_factor) {
  QuarterWaveMatch match{};
  match.LineImpedanceOhm = std::sqrt(kMatchReferenceOhm * std::abs(element_ohm));
  match.LengthCm = WavelengthMm(frequency_mhz) / 4 * velocity_factor / 10;
  match.Swr50 = StandingWaveRatio(
      QuarterWaveLine(element_ohm, match.LineImpedanceOhm, frequency_mhz, frequency_mhz));
  return match;
}

std::complex<double> CoaxImpedance(const FeedMatch& match, Complex feed_ohm, double frequency_mhz) {
  const double f = frequency_mhz;
  const double f0 = match.DesignFrequencyMhz;
  if (std::holds_alternative<FoldedDipoleMatch>(match.Network)) {
    return feed_ohm / 4.0;  // the half-wave balun, ideal across a narrow band
  }
  if (const auto* hairpin = std::get_if<HairpinMatch>(&match.Network)) {
    return Parallel(feed_ohm, kJ * hairpin->ShuntReactanceOhm * f / f0);
  }
  if (const auto* gamma = std::get_if<GammaMatch>(&match.Network)) {
    // The diameters and spacing fix u and the line; only the frequency moves.
    const double element_mm = gamma->RodDiameterMm * 2;
    const double u = CurrentRatio(gamma->SpacingMm, gamma->RodDiameterMm, element_mm);
    const double line_ohm = TwoWireOhm(gamma->SpacingMm, element_mm, gamma->RodDiameterMm);
    const Complex section =
        GammaSection(feed_ohm, (1 + u) * (1 + u), line_ohm, gamma->RodLengthCm * 10, f);
    return section - kJ * gamma->SeriesReactanceOhm * f0 / f;
  }
  const auto& line = std::get<QuarterWaveMatch>(match.Network);
  return QuarterWaveLine(feed_ohm, line.LineImpedanceOhm, f, f0);
}

}  // namespace parayagi
