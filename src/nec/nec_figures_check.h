#pragma once
// Whether the figures nec2c printed are a result at all. The engine prints whatever its
// matrices give, also for a model it cannot hold: a gain of -999.99 dBi (its floor for no
// radiation) or a negative radiation resistance are failures, never figures to report. NaN and
// infinity the parser already refuses.

#include <complex>
#include <string>

namespace parayagi {

// The figures of one frequency that say whether there is a result: finite, as parsed.
struct NecFigures {
  double ForwardGainDbi;
  double BackGainDbi;
  std::complex<double> FeedImpedanceOhm;
};

// Empty for figures a Yagi can have; otherwise one German line naming what is wrong.
std::string NecFiguresProblem(const NecFigures& figures);

}  // namespace parayagi
