// Pointing against the same spherical earth worked out with vectors: the station and the
// satellite as points in space, the line between them seen in the station's east, north and
// up, and the satellite's vertical projected across the line of sight.
#include "offset/pointing/satellite_pointing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace parayagi {
namespace {

constexpr double kRadian = std::numbers::pi / 180;
using V = std::array<double, 3>;

double Dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V Minus(const V& a, const V& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V Times(const V& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
V Cross(const V& a, const V& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V Unit(const V& a) { return Times(a, 1 / std::sqrt(Dot(a, a))); }
// The part of `a` square to the unit vector `s`.
V Across(const V& a, const V& s) { return Minus(a, Times(s, Dot(a, s))); }

struct Expected {
  double azimuth, elevation, skew, range;
};

Expected ByVectors(double latitude, double longitude, double satellite) {
  const double la = latitude * kRadian, lo = longitude * kRadian, ls = satellite * kRadian;
  const V up = {std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
  const V east = {-std::sin(lo), std::cos(lo), 0};
  const V north = Cross(up, east);
  const V station = Times(up, kEarthRadiusKm);
  const V bird = {kGeostationaryRadiusKm * std::cos(ls), kGeostationaryRadiusKm * std::sin(ls), 0};
  const V line = Minus(bird, station);
  const V s = Unit(line);
  const double azimuth = std::atan2(Dot(s, east), Dot(s, north)) / kRadian;
  const double elevation = std::asin(Dot(s, up)) / kRadian;
  // Looking along s: the station's vertical and the earth's axis across the line of sight.
  const V vertical = Unit(Across(up, s));
  const V axis = Unit(Across({0, 0, 1}, s));
  double skew = std::atan2(Dot(Cross(axis, vertical), s), Dot(vertical, axis)) / kRadian;
  skew = std::remainder(skew, 180);  // a linear polarisation turned half round is the same
  return {std::fmod(azimuth + 360, 360), elevation, skew, std::sqrt(Dot(line, line))};
}

// Stations from the equator to 70 degrees, both hemispheres, east and west of the satellite.
TEST(SatellitePointing, AgreesWithVectorGeometry) {
  int compared = 0;
  for (double latitude = -70; latitude <= 70; latitude += 10) {
    for (double longitude : {-60.0, -20.0, 0.0, 11.6, 25.9, 40.0, 77.2, 100.0}) {
      const Expected e = ByVectors(latitude, longitude, kQo100LongitudeDeg);
      const std::optional<Pointing> p = PointAtSatellite({latitude, longitude}, kQo100LongitudeDeg);
      ASSERT_EQ(p.has_value(), e.elevation >= 0) << latitude << " " << longitude;
      if (!p) continue;
      ++compared;
      const bool at_zenith = latitude == 0 && longitude == kQo100LongitudeDeg;
      if (!at_zenith) {
        EXPECT_NEAR(p->AzimuthDeg, e.azimuth, 0.1) << latitude << " " << longitude;
        // Both spellings of a quarter turn at the equator are the same polarisation.
        EXPECT_NEAR(std::fabs(std::remainder(p->SkewDeg - e.skew, 180)), 0, 0.1)
            << latitude << " " << longitude;
      }
      EXPECT_NEAR(p->ElevationDeg, e.elevation, 0.1) << latitude << " " << longitude;
      EXPECT_NEAR(p->RangeKm, e.range, 0.01);
    }
  }
  EXPECT_GT(compared, 80);
}

// Munich looking at QO-100: south-east, the LNB turned counterclockwise seen towards the
// satellite, as the satellite lies east of the station.
TEST(SatellitePointing, SenseOfAzimuthAndSkew) {
  const Pointing munich = *PointAtSatellite({48.14, 11.58}, kQo100LongitudeDeg);
  EXPECT_GT(munich.AzimuthDeg, 90);
  EXPECT_LT(munich.AzimuthDeg, 180);
  EXPECT_GT(munich.SkewDeg, 0);
  const Pointing lisbon = *PointAtSatellite({38.72, -9.14}, kQo100LongitudeDeg);
  EXPECT_GT(lisbon.SkewDeg, munich.SkewDeg);
  const Pointing delhi = *PointAtSatellite({28.61, 77.21}, kQo100LongitudeDeg);
  EXPECT_GT(delhi.AzimuthDeg, 180);
  EXPECT_LT(delhi.SkewDeg, 0);
  const Pointing cape_town = *PointAtSatellite({-33.92, 18.42}, kQo100LongitudeDeg);
  EXPECT_LT(cape_town.AzimuthDeg, 90);  // north-east from the south
}

TEST(SatellitePointing, BelowTheHorizonIsNone) {
  EXPECT_FALSE(PointAtSatellite({82, 25.9}, kQo100LongitudeDeg));      // beyond 81.3 degrees
  EXPECT_FALSE(PointAtSatellite({40, -74}, kQo100LongitudeDeg));       // New York
  EXPECT_FALSE(PointAtSatellite({0, 25.9 + 82}, kQo100LongitudeDeg));  // along the equator
  EXPECT_TRUE(PointAtSatellite({0, 25.9 + 81}, kQo100LongitudeDeg));
}

}  // namespace
}  // namespace parayagi
