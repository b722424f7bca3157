#include "offset/pointing/satellite_pointing.h"

#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kRadian = std::numbers::pi / 180;

}  // namespace

std::optional<Pointing> PointAtSatellite(const Station& station, double satellite_longitude_deg) {
  const double latitude = station.LatitudeDeg * kRadian;
  // The satellite east of the station by this much, -180 to 180 degrees.
  const double east = std::remainder(satellite_longitude_deg - station.LongitudeDeg, 360) * kRadian;
  // The great circle from the station to the point below the satellite: its central angle
  // and its course.
  const double cos_central = std::cos(latitude) * std::cos(east);
  const double sin_central = std::sqrt(1 - cos_central * cos_central);
  const double ratio = kEarthRadiusKm / kGeostationaryRadiusKm;
  const double elevation = std::atan2(cos_central - ratio, sin_central);
  if (elevation < 0) return std::nullopt;
  const double azimuth = std::atan2(std::sin(east), -std::sin(latitude) * std::cos(east));
  const double range =
      std::sqrt(kGeostationaryRadiusKm * kGeostationaryRadiusKm + kEarthRadiusKm * kEarthRadiusKm -
                2 * kGeostationaryRadiusKm * kEarthRadiusKm * cos_central);
  // The polarisation skew: atan(sin dL / tan lat) for a satellite infinitely far, here with
  // the parallax of its true distance, range / (R - r cos(central angle)), which moves it by
  // up to a third of a degree. At the equator a quarter turn to either side, and none with
  // the satellite due south or north.
  const double skew =
      std::atan2(std::cos(latitude) * std::sin(east) * range,
                 std::sin(latitude) * (kGeostationaryRadiusKm - kEarthRadiusKm * cos_central));
  return Pointing{
      .AzimuthDeg = std::fmod(azimuth / kRadian + 360, 360),
      .ElevationDeg = elevation / kRadian,
      .SkewDeg = std::remainder(skew / kRadian, 180),
      .RangeKm = range,
  };
}

}  // namespace parayagi
