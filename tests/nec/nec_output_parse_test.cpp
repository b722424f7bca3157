/*
 * Feeds hand-made nec2c text to ParseNecSweep and checks what comes back. Block builds one
 * frequency block in which only the frequency, the feed impedance and the first row's total gain
 * vary, and the tests join such blocks into a sweep. The parser also takes the tag of the fed wire
 * and one PatternCuts per expected block. It returns either a step for each block, in order, or
 * nothing at all when a figure is absent or not a number.
 */
#include "nec/nec_output_parse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace parayagi {
namespace {

// Three points a cut: theta 0, 180 and 360 in both planes.
constexpr PatternCuts kCuts{3, 2, 0, 0, 180, 90};

// One frequency block as nec2c lays it out, cut short to three pattern points per plane.
std::string Block(const char* mhz, const char* impedance, const char* forward) {
  // The leading std::string makes each + a string concatenation; two plain char pointers could not
  // be added. `impedance` fills two columns, real and imaginary, so it must hold both numbers.
  return std::string("                               --------- FREQUENCY --------\n") +
         "                                FREQUENCY : " + mhz + " MHz\n" +
         "                                WAVELENGTH: 2.0819E+00 METERS\n\n" +
         "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
         "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)    "
         "    ADMITTANCE (MHOS)     POWER\n"
         "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY  "
         "  REAL       IMAGINARY   (WATTS)\n"
         "    2    23  1.0000E+00  0.0000E+00  1.0853E-02  4.9332E-03  " +
         impedance +
         "  1.0853E-02  4.9332E-03  5.4267E-03\n\n\n"
         "                             ---------- RADIATION PATTERNS -----------\n\n"
         " ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----   \n"
         "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   \n"
         " DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES          \n"
         "    0.00      0.00      3.39  -999.99     " +
         forward +
         "      0.0000     -0.00 LINEAR  8.4234E-01   -108.14  0.0000E+00      0.00\n"
         "  180.00      0.00      2.59  -999.99    -2.59      0.0000      0.00 LINEAR\n"
         "  360.00      0.00      3.39  -999.99     3.39      0.0000     -0.00 LINEAR\n"
         "    0.00     90.00   -999.99     3.39     3.38      0.0000     90.00 LINEAR\n"
         "  180.00     90.00   -999.99     2.59    -2.60      0.0000    -90.00 LINEAR\n"
         "  360.00     90.00   -999.99     3.39     3.37      0.0000     90.00 LINEAR\n\n\n";
}

// The 2 passed along is matched against the TAG column, not SEG, which holds 23 in the same row.
TEST(NecSweepParse, ReadsEveryFrequencyBlockInOrder) {
  const std::string output = "header\n" + Block("1.4400E+02", "7.6361E+01 -3.4708E+01", "3.39") +
                             Block("1.4500E+02", "5.0000E+01  1.2500E+00", "4.10");
  const auto steps = ParseNecSweep(output, 2, {kCuts, kCuts});
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_DOUBLE_EQ((*steps)[0].FrequencyMhz, 144);
  EXPECT_DOUBLE_EQ((*steps)[0].ImpedanceOhm.real(), 76.361);
  EXPECT_DOUBLE_EQ((*steps)[0].ImpedanceOhm.imag(), -34.708);
  // Gains come from the TOTAL column. In the phi 90 rows it differs slightly from HORIZ, 3.38
  // against 3.39, so reading the neighbouring column would fail here.
  EXPECT_THAT((*steps)[0].Cuts[0].GainDbi, ::testing::ElementsAre(3.39, -2.59, 3.39));
  EXPECT_THAT((*steps)[0].Cuts[1].GainDbi, ::testing::ElementsAre(3.38, -2.60, 3.37));
  // The back gain is the total at theta 180 in the phi 0 cut; the phi 90 cut has -2.60 there.
  EXPECT_DOUBLE_EQ((*steps)[0].BackGainDbi(), -2.59);
  EXPECT_DOUBLE_EQ((*steps)[1].FrequencyMhz, 145);
  EXPECT_DOUBLE_EQ((*steps)[1].ForwardGainDbi(), 4.10);
  EXPECT_DOUBLE_EQ((*steps)[1].ImpedanceOhm.imag(), 1.25);
  // The field's components where the row carries them, NaN where it stops at the sense.
  const PatternCut& cut = (*steps)[0].Cuts[0];
  // The field vectors keep one entry per theta even where a row has no field columns, so their
  // indices match those of GainDbi.
  ASSERT_EQ(cut.ETheta.size(), 3u);
  // Magnitude 0.84234 and phase -108.14 degrees are joined into one complex number, hence the
  // check through abs and arg.
  EXPECT_NEAR(std::abs(cut.ETheta[0]), 0.84234, 1e-12);
  EXPECT_NEAR(std::arg(cut.ETheta[0]) * 180 / std::numbers::pi, -108.14, 1e-9);
  EXPECT_EQ(cut.EPhi[0], std::complex<double>(0, 0));
  EXPECT_TRUE(std::isnan(cut.ETheta[1].real()));
  EXPECT_TRUE(std::isnan(cut.EPhi[2].imag()));
}

TEST(NecSweepParse, RefusesOutputThatDoesNotHoldEveryFigure) {
  const std::string good = Block("1.4400E+02", "7.6361E+01 -3.4708E+01", "3.39");
  EXPECT_FALSE(ParseNecSweep("no frequency here", 2, {kCuts}));
  EXPECT_FALSE(ParseNecSweep(good, 3, {kCuts})) << "no row of the feed's wire";
  // The block's thetas 0, 180 and 360 all lie on this 1 degree grid, but 3 rows cannot fill 361
  // places.
  EXPECT_FALSE(ParseNecSweep(good, 2, {{361, 2, 0, 0, 1, 90}})) << "cuts shorter than asked for";
  // A sound first block does not rescue the sweep: one bad figure in the second refuses the whole
  // result. The next check does the same for a gain.
  EXPECT_FALSE(
      ParseNecSweep(good + Block("1.4500E+02", "NAN -3.4708E+01", "3.39"), 2, {kCuts, kCuts}));
  EXPECT_FALSE(ParseNecSweep(good + Block("1.4500E+02", "7.6361E+01 -3.4708E+01", "nan"), 2,
                             {kCuts, kCuts}));
  // Cutting before RADIATION keeps the second block's frequency and impedance but drops all its
  // pattern rows.
  EXPECT_FALSE(ParseNecSweep(good + good.substr(0, good.find("RADIATION")), 2, {kCuts, kCuts}))
      << "the last block cut off";
}

TEST(NecSweepParse, ReadsEachCutByItsPhiWithAxialRatioAndSense) {
  // Two cuts of two points, phi 0 and 45, as the rows of a circularly polarised antenna; a
  // row at another phi belongs to no cut asked for.
  const std::string block =
      "  FREQUENCY : 2.4000E+03 MHz\n"
      "  ANTENNA INPUT PARAMETERS\n"
      "    1     1  1.0000E+00  0.0000E+00  1.0E-02  0.0E+00  1.3000E+02  5.0000E+00  0 0 0\n\n"
      "  RADIATION PATTERNS\n"
      "    0.00      0.00      9.00     9.10    12.06      0.9500     12.00 RIGHT  1.0 2.0\n"
      "   90.00      0.00     -3.00    -9.00    -2.03      0.1000    -80.00 LEFT   1.0 2.0\n"
      "    0.00     30.00      9.00     9.10    99.00      0.9500     12.00 RIGHT  1.0 2.0\n"
      "    0.00     45.00      9.02     9.05    12.05      0.9400     40.00 RIGHT  1.0 2.0\n"
      "   90.00     45.00    -20.0    -30.0   -19.60      0.0000      0.00 LINEAR 1.0 2.0\n";
  // Thetas 0 and 90, phis 0 and 45. The row at phi 30 sits between the two cuts with a gain of
  // 99.00, so it would show up if rows were assigned by position instead of by phi.
  const auto steps = ParseNecSweep(block, 1, {{2, 2, 0, 0, 90, 45}});
  ASSERT_TRUE(steps);
  const SweepStep& step = steps->front();
  EXPECT_EQ(step.ImpedanceOhm, std::complex<double>(130, 5));
  ASSERT_EQ(step.Cuts.size(), 2u);
  EXPECT_DOUBLE_EQ(step.Cuts[1].PhiDeg, 45);
  EXPECT_THAT(step.Cuts[0].GainDbi, ::testing::ElementsAre(12.06, -2.03));
  EXPECT_THAT(step.Cuts[1].GainDbi, ::testing::ElementsAre(12.05, -19.60));
  EXPECT_THAT(step.Cuts[0].AxialRatio, ::testing::ElementsAre(0.95, 0.1));
  EXPECT_THAT(step.Cuts[0].Sense,
              ::testing::ElementsAre(Polarisation::kRight, Polarisation::kLeft));
  EXPECT_EQ(step.Cuts[1].Sense[1], Polarisation::kLinear);
  EXPECT_TRUE(std::isnan(step.BackGainDbi())) << "theta 180 is not in the cut";
}

}  // namespace
}  // namespace parayagi
