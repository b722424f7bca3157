#pragma once
// Reading the figures of each frequency out of nec2c's output of a deck NecDeck wrote: one
// "FREQUENCY" block per sweep step, each with its input parameters and its pattern cuts. A
// pure function of the text.

#include <complex>
#include <optional>
#include <string_view>
#include <vector>

#include "nec/nec_model.h"

namespace parayagi {

enum class Polarisation { kLinear, kRight, kLeft };

// One cut of constant phi, theta stepping as the deck asked.
struct PatternCut {
  double PhiDeg;
  double ThetaStartDeg;
  double ThetaStepDeg;
  std::vector<double> GainDbi;     // total power gain, one per theta
  std::vector<double> AxialRatio;  // minor to major axis of the field's ellipse, 0 .. 1
  std::vector<Polarisation> Sense;
  // The far field's theta and phi components (r E, volts, e^(j omega t)), for its phase; NaN
  // where nec2c's row does not carry them.
  std::vector<std::complex<double>> ETheta;
  std::vector<std::complex<double>> EPhi;
};

struct SweepStep {
  double FrequencyMhz;
  std::complex<double> ImpedanceOhm;  // at the first source
  std::vector<PatternCut> Cuts;       // in the deck's phi order

  // Toward +z (theta 0 of the first cut) and -z (theta 180), the forward and back of a beam
  // along z; NaN where the cut does not reach.
  double ForwardGainDbi() const;
  double BackGainDbi() const;
};

// The pattern cuts each frequency of `sweeps` computes, in the order nec2c writes them.
std::vector<PatternCuts> CutsOfSteps(const std::vector<Sweep>& sweeps);

// Every frequency block in order, the k-th holding the cuts `cuts[k]` describes. None when the
// blocks are not as many as `cuts`, when a block lacks the impedance of wire `source_tag` or a
// full cut, or when a figure is not a finite number.
std::optional<std::vector<SweepStep>> ParseNecSweep(std::string_view output, int source_tag,
                                                    const std::vector<PatternCuts>& cuts);

}  // namespace parayagi
