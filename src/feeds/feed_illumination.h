#pragma once
// How a feed with a cos^q power pattern lights a paraboloid from its focus: the classic
// aperture-efficiency model (Silver; Balanis, Antenna Theory, ch. 15). The pattern is cos^q of
// the angle off the feed's axis in the forward half-space and nothing behind it; q follows from
// the feed's own level at the rim angle. Reflections, phase errors and the feed's own
// cross-polarisation are not modelled.

#include <functional>
#include <optional>

namespace parayagi {

// The rim half-angle at the focus for a focal ratio f/D, radians; 90 degrees at f/D 0.25.
double RimHalfAngle(double f_over_d);

// The exponent q for which cos^q of the rim half-angle lies `edge_taper_db` below the peak;
// only for rim half-angles below 90 degrees.
double FeedExponent(double edge_taper_db, double rim_half_angle);

// The extra loss towards the rim from the longer path focus-rim than focus-vertex, dB:
// 20 log10(r_rim / f) = -40 log10 cos(psi0 / 2).
double SpaceAttenuationDb(double rim_half_angle);

struct FeedIllumination {
  double RimHalfAngleDeg;
  double FeedExponent;            // q
  double SpaceAttenuationDb;      // positive: dB below the centre
  double EdgeIlluminationDb;      // feed taper + space attenuation, dB below the centre
  double FeedBeamWidth10DbDeg;    // full angle between the feed's -10 dB points
  double IlluminationEfficiency;  // taper efficiency of the aperture field
  double SpilloverEfficiency;     // share of the feed's power the dish intercepts
};

// Numerically integrated; no value for f/D at or below 0.25 (the rim at or behind the focus,
// where a forward-only cos^q feed cannot light it), an edge taper not above 0 dB, or where q
// cannot be had (a rim angle too small for doubles, a taper so steep nothing reaches the rim).
std::optional<FeedIllumination> IlluminateDish(double f_over_d, double edge_taper_db);

// Full angle between the feed's -10 dB points of a cos^q pattern, radians.
double FeedBeamWidth10Db(double feed_exponent);

// The full -3 dB beamwidth, radians, of the far field of the aperture field this feed sets
// up, the central blockage of diameter `blockage_diameter` (same unit as `diameter`) left
// dark;
// none when the main lobe does not fall to half power within the visible range.
std::optional<double> PredictedBeamWidth(double f_over_d, double edge_taper_db, double diameter,
                                         double wavelength, double blockage_diameter);

// The edge taper (dB) that gives the highest product of illumination and spillover
// efficiency, searched between 0.5 and 40 dB. At a deep dish (f/D near 0.25) the product keeps
// rising towards no taper at all: the search then ends at its limit and says so.
struct BestTaper {
  double EdgeTaperDb;
  bool AtSearchLimit;
};
// Of a centred dish of this f/D.
BestTaper BestEdgeTaper(double f_over_d);
// Of any dish whose product `efficiency` gives for a taper: golden section, the product rising
// to one maximum and falling behind it.
BestTaper BestEdgeTaperOf(const std::function<double(double edge_taper_db)>& efficiency);

// Beyond this a cos^q feed's -10 dB width shows as 180 degrees: a feed that does not fall by
// 10 dB before it looks sideways, which no feed at the focus is.
inline constexpr double kWidestFeedBeamDeg = 179.95;

}  // namespace parayagi
