#include "nec/nec_figures_check.h"

#include <cstdio>

namespace parayagi {
namespace {

// nec2c writes -999.99 dB where a pattern holds no power.
constexpr double kNoRadiationDb = -999;

std::string Ohms(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace

std::string NecFiguresProblem(const NecFigures& figures) {
  const std::complex<double> z = figures.FeedImpedanceOhm;
  if (figures.ForwardGainDbi <= kNoRadiationDb && figures.BackGainDbi <= kNoRadiationDb) {
    return "nec2c fand keinerlei Abstrahlung (-999.99 dBi): das Modell hält nicht.";
  }
  if (figures.ForwardGainDbi <= kNoRadiationDb) {
    return "nec2c fand nach vorn keine Abstrahlung (-999.99 dBi): das Modell hält nicht.";
  }
  if (!(z.real() > 0)) {
    return "nec2c ergab einen Strahlungswiderstand von " + Ohms(z.real()) +
           " Ohm, nicht größer als 0: das Modell hält nicht.";
  }
  return {};
}

}  // namespace parayagi
