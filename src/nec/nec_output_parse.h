#pragma once
// Reading the figures of each frequency out of the output of a deck ModelDeck wrote: one
// "FREQUENCY" block per sweep step, each with its input parameters and both pattern cuts. A
// pure function of the text.

#include <complex>
#include <optional>
#include <string_view>
#include <vector>

namespace parayagi {

struct SweepStep {
  double FrequencyMhz;
  std::complex<double> ImpedanceOhm;  // at the feed
  // Total power gain in dBi at theta 0..360 (index = degrees): E-plane is the elements' plane
  // (phi 0), H-plane the one across them (phi 90). Index 0 is forward, 180 the back.
  std::vector<double> EPlaneDbi;
  std::vector<double> HPlaneDbi;

  double ForwardGainDbi() const { return EPlaneDbi.front(); }
  double BackGainDbi() const { return EPlaneDbi[EPlaneDbi.size() / 2]; }
};

// Every frequency block in order. None when a block lacks the impedance of wire `feed_tag` or
// a full cut of `points` values, when a figure is not a finite number, or when there is no
// block at all.
std::optional<std::vector<SweepStep>> ParseNecSweep(std::string_view output, int feed_tag,
                                                    int points);

}  // namespace parayagi
