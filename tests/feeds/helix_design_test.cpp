// The helix's dimensions, its NEC-2 model and the plate's wire grid, checked on the geometry
// they must have; Kraus's figures against his own worked numbers.
#include "feeds/helix_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "feeds/ground_disc.h"
#include "feeds/helix_deck.h"
#include "nec/wire_segments.h"

namespace parayagi {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(HelixDesign, OneWavelengthRoundAtThirteenDegrees) {
  const HelixDesign helix = DesignHelix(2400, 7, HelixSense::kRight);
  EXPECT_NEAR(helix.WavelengthMm, 124.913, 0.001);
  EXPECT_NEAR(helix.DiameterMm * kPi, helix.WavelengthMm, 1e-9);
  EXPECT_NEAR(std::atan(helix.PitchMm / helix.CircumferenceMm) * 180 / kPi, 13, 1e-9);
  EXPECT_NEAR(helix.PitchMm, 28.84, 0.01);
  EXPECT_NEAR(helix.WireDiameterMm, 2.50, 0.01);
  EXPECT_NEAR(helix.GroundPlateDiameterMm, helix.WavelengthMm, 1e-9);
  EXPECT_NEAR(helix.LengthMm, helix.PinHeightMm + 7 * helix.PitchMm, 1e-9);
}

// Kraus, Antennas (1950), section 7: C = 1, S = 0.25, N = 10 gives 15 x 2.5 = 37.5 (15.7 dBi)
// and 52 / sqrt(2.5) = 32.9 degrees.
TEST(HelixDesign, KrausFiguresAsHeWorkedThem) {
  HelixDesign helix = DesignHelix(300, 10, HelixSense::kRight);
  helix.PitchMm = helix.WavelengthMm / 4;
  const KrausHelix kraus = KrausFigures(helix);
  EXPECT_NEAR(kraus.GainDbi, 15.74, 0.01);
  EXPECT_NEAR(kraus.BeamWidth3DbDeg, 32.9, 0.05);
  EXPECT_NEAR(kraus.ResistanceOhm, 140, 1e-9);
  EXPECT_NEAR(kraus.AxialRatioDb, 20 * std::log10(1.05), 1e-12);
}

double Radius(const WirePoint& p) { return std::hypot(p.X, p.Y); }

TEST(GroundDisc, AGridOfMeshesUnderATenthWaveWithTheNodeAsked) {
  const double lambda = 0.125;
  const double node = 0.0199;
  const std::vector<Wire> grid = GroundDiscWires(lambda, node, lambda);
  std::map<std::pair<long, long>, int> ends;  // wire ends by place, to the micrometre
  double rim = 0;
  for (const Wire& wire : grid) {
    for (const WirePoint& p : {wire.From, wire.To}) {
      EXPECT_EQ(p.Z, 0);
      rim = std::fmax(rim, Radius(p));
      ++ends[{std::lround(p.X * 1e6), std::lround(p.Y * 1e6)}];
    }
    const double length = std::hypot(wire.To.X - wire.From.X, wire.To.Y - wire.From.Y);
    EXPECT_LE(length / wire.Segments, kGridMeshWavelengths * lambda + 1e-12);
    EXPECT_GE(length / wire.Segments, kExtendedKernelSegmentToRadius * wire.RadiusM);
  }
  EXPECT_NEAR(rim, lambda / 2, 1e-12);
  // At the node a ring meets the spoke: two spoke pieces and two ring chords end there.
  EXPECT_EQ((ends[{std::lround(node * 1e6), 0}]), 4);
  // Every other end is shared too: no loose wire.
  for (const auto& [place, count] : ends) EXPECT_GE(count, 2) << place.first << " " << place.second;
}

TEST(HelixDeck, TheWindingOnItsCylinderFromThePinUpward) {
  for (const HelixSense sense : {HelixSense::kRight, HelixSense::kLeft}) {
    const HelixDesign helix = DesignHelix(2400, 5, sense);
    const NecModel model = HelixModel(helix);
    ASSERT_EQ(model.Sources.size(), 1u);
    EXPECT_EQ(model.Sources[0].Wire, 0u);
    EXPECT_EQ(model.Sources[0].Segment, 1);
    EXPECT_TRUE(model.BeamsForward);
    EXPECT_EQ(model.Over, Ground::kFreeSpace);
    const Wire& pin = model.Wires[0];
    EXPECT_EQ(pin.From.Z, 0);
    EXPECT_NEAR(pin.To.Z * 1000, helix.PinHeightMm, 1e-9);
    // The winding: chords of the cylinder, rising a pitch a turn, the angle turning with the
    // sense (counterclockwise seen from the plate for a right-hand helix).
    double angle = 0;
    std::size_t i = 1;
    for (; i < model.Wires.size() && model.Wires[i].To.Z > 0; ++i) {
      const Wire& piece = model.Wires[i];
      EXPECT_NEAR(Radius(piece.To) * 2000, helix.DiameterMm, 1e-6);
      EXPECT_EQ(piece.From.X, model.Wires[i - 1].To.X);
      const double step = std::remainder(
          std::atan2(piece.To.Y, piece.To.X) - std::atan2(piece.From.Y, piece.From.X), 2 * kPi);
      EXPECT_EQ(step > 0, sense == HelixSense::kRight);
      angle += std::fabs(step);
      EXPECT_NEAR((piece.To.Z * 1000 - helix.PinHeightMm) / helix.PitchMm, angle / (2 * kPi), 1e-6);
    }
    EXPECT_NEAR(angle / (2 * kPi), 5, 1e-9);
    EXPECT_NEAR(model.Wires[i - 1].To.Z * 1000, helix.LengthMm, 1e-6);
    // Then the plate, and nothing beyond the thin-wire model's limits.
    EXPECT_TRUE(ValidityOf(model.Wires, helix.FrequencyMhz).Exceeded.empty());
  }
}

}  // namespace
}  // namespace parayagi
