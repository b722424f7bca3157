#include "nec/nec_figures_check.h"

#include <cmath>
#include <cstdio>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// nec2c writes -999.99 dB where a pattern holds no power.
constexpr double kNoRadiationDb = -999;
// No wire antenna shows a megohm at its feed: a short dipole's reactance and a full wave's
// resistance stay in the kilohms. Beyond it the matrices held no solution.
constexpr double kMostOhms = 1e6;

std::string Ohms(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

bool RadiatesSomewhere(const SweepStep& step) {
  for (const PatternCut& cut : step.Cuts) {
    for (double gain : cut.GainDbi) {
      if (gain > kNoRadiationDb) return true;
    }
  }
  return false;
}

}  // namespace

std::string NecFiguresProblem(const SweepStep& step, bool beams_forward) {
  const double forward = step.ForwardGainDbi();
  const double back = step.BackGainDbi();
  if (beams_forward ? forward <= kNoRadiationDb && back <= kNoRadiationDb
                    : !RadiatesSomewhere(step)) {
    return std::string(
        Tr("nec2c fand keinerlei Abstrahlung (-999.99 dBi): das Modell hält nicht."));
  }
  if (beams_forward && forward <= kNoRadiationDb) {
    return std::string(
        Tr("nec2c fand nach vorn keine Abstrahlung (-999.99 dBi): das Modell hält nicht."));
  }
  if (!(step.ImpedanceOhm.real() > 0)) {
    return Format(Tr("nec2c ergab einen Strahlungswiderstand von %s Ohm, nicht größer als 0: das "
                     "Modell hält nicht."),
                  {Ohms(step.ImpedanceOhm.real())});
  }
  if (step.ImpedanceOhm.real() > kMostOhms || std::fabs(step.ImpedanceOhm.imag()) > kMostOhms) {
    return Format(Tr("nec2c ergab eine Fußpunktimpedanz von R = %s Ohm, X = %s Ohm, jenseits "
                     "jeder Antenne (über 1 MOhm): das Modell hält nicht."),
                  {Ohms(step.ImpedanceOhm.real()), Ohms(step.ImpedanceOhm.imag())});
  }
  return {};
}

}  // namespace parayagi
