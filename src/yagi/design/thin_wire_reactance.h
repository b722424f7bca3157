#pragma once
// The self-reactance of a straight centre-fed element by the induced-EMF method (sinusoidal
// current, thin wire); Balanis, Antenna Theory, eq. 4-70b, referred to the current maximum, and
// at the feed terminals (over sin^2(kl/2), eq. 4-79), where nec2c sees it.

#include <optional>

namespace parayagi {

// The sine and cosine integrals Si(x), Ci(x) for 0 < x <= about 20, by their power series.
double SineIntegral(double x);
double CosineIntegral(double x);

// Ohms, for an element `length_wavelengths` long of radius `radius_wavelengths`.
double SelfReactanceOhm(double length_wavelengths, double radius_wavelengths);

// Ohms at the feed terminals: SelfReactanceOhm / sin^2(kl/2). Away from half a wavelength the
// two differ; for the short elements of thick directors only this one follows nec2c.
double InputReactanceOhm(double length_wavelengths, double radius_wavelengths);

// The search's range, in wavelengths, where the reactance rises with length.
inline constexpr double kShortestSearchedWavelengths = 0.25;
inline constexpr double kLongestSearchedWavelengths = 0.6;

// The length, in wavelengths, at which an element of radius `radius_wavelengths` has the
// input reactance `reactance_ohm`; none when no length within the search's range has it.
std::optional<double> LengthForReactance(double reactance_ohm, double radius_wavelengths);

}  // namespace parayagi
