#pragma once
// Where a dish points at a geostationary satellite from a station on a spherical earth: the
// azimuth from true north, the elevation, and the skew of the satellite's linear polarisation
// as the station sees it.

#include <optional>

namespace parayagi {

inline constexpr double kGeostationaryRadiusKm = 42164;
inline constexpr double kEarthRadiusKm = 6378.137;  // the equator's, as a sphere
// Es'hail-2 with the amateur transponder QO-100.
inline constexpr double kQo100LongitudeDeg = 25.9;

struct Station {
  double LatitudeDeg;   // north positive
  double LongitudeDeg;  // east positive
};

struct Pointing {
  double AzimuthDeg;    // from true north, through east: 0 to 360
  double ElevationDeg;  // above the horizon
  // The satellite's vertical (parallel to the earth's axis) against the station's vertical,
  // looking along the beam towards the satellite: positive counterclockwise, which is
  // clockwise seen from the satellite. A linear feed is turned by it the same way.
  double SkewDeg;
  double RangeKm;
};

// None when the satellite stands below the horizon (elevation below 0).
std::optional<Pointing> PointAtSatellite(const Station& station, double satellite_longitude_deg);

}  // namespace parayagi
