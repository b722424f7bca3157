#include "yagi/check/check_verdict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace parayagi {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A step whose strongest direction is along the boom, forward.
StepFigures Step(double mhz, double gain, double front_to_back, double swr) {
  return {mhz, gain, front_to_back, {50, 0}, swr, {gain, 0, 0}};
}

// The design frequency 144.3 MHz among the band's steps 144.0 .. 146.0 in steps of 0.2, each
// as `step` gives it.
template <typename Each>
CheckFigures Band(Each step) {
  CheckFigures figures{};
  figures.AtDesign = step(144.3);
  for (int i = 0; i <= 10; ++i) figures.Sweep.push_back(step(144 + 0.2 * i));
  return figures;
}

TEST(CheckVerdict, ASoundBandHasNothingToSay) {
  const Verdict verdict = VerdictOf(Band([](double f) { return Step(f, 12, 25, 1.3); }), {});
  EXPECT_TRUE(verdict.Passed());
  EXPECT_THAT(verdict.Warnings, IsEmpty());
}

TEST(CheckVerdict, EveryFindingNamesTheStepsItHoldsAt) {
  const struct {
    const char* What;
    std::function<StepFigures(double)> Steps;
    std::vector<std::string> Problems;
    std::vector<std::string> Warnings;
  } cases[] = {
      {"F/B poor at both edges, SWR over 2 at the top",
       [](double f) {
         return Step(f, 12,
                     f < 144.1   ? 12
                     : f > 145.3 ? 14 - (f - 145)
                                 : 20,
                     f > 145.9 ? 2.4 : 1.5);
       },
       {},
       {"Das Vor-Rück-Verhältnis liegt bei 144,0 MHz und von 145,4 bis 146,0 MHz unter 15 dB: "
        "bis 12,0 dB.",
        "Das SWR an 50 Ω liegt bei 146,0 MHz über 2: bis 2,40."}},
      {"a mismatch at the design frequency wants a network",
       [](double f) { return Step(f, 12, 20, 2.5); },
       {},
       {"Das SWR an 50 Ω liegt von 144,0 bis 146,0 MHz über 2: bis 2,50; ein Anpassnetzwerk ist "
        "nötig."}},
      {"firing backwards in the top of the band, weaker than a dipole there",
       [](double f) { return f > 145.5 ? Step(f, 1, -4 - (f - 145), 9) : Step(f, 12, 10, 1.2); },
       {"Die Antenne strahlt von 145,6 bis 146,0 MHz nach hinten: Vor-Rück-Verhältnis bis "
        "-5,0 dB.",
        "Der Gewinn liegt von 145,6 bis 146,0 MHz unter dem eines Dipols (2,15 dBi): bis "
        "1,00 dBi."},
       {"Das Vor-Rück-Verhältnis liegt von 144,0 bis 145,4 MHz unter 15 dB: bis 10,0 dB.",
        "Das SWR an 50 Ω liegt von 145,6 bis 146,0 MHz über 2: bis 9,00."}},
      {"the strongest lobe off the boom, named at the design frequency",
       [](double f) {
         StepFigures s = Step(f, 8, 20, 1.4);
         if (f > 144.1 && f < 144.5) s.Strongest = {f == 144.3 ? 9.1 : 10, 90, 30};
         return s;
       },
       {"Die stärkste Keule zeigt von 144,2 bis 144,4 MHz nicht in Boomrichtung: bei 144,3 MHz "
        "30° daneben in der H-Ebene, 1,1 dB stärker als in Boomrichtung."},
       {}},
      {"a lobe in the rear half is firing backwards",
       [](double f) {
         StepFigures s = Step(f, 8, 20, 1.4);
         if (f > 145.9) s.Strongest = {10, 0, 150};
         return s;
       },
       {"Die Antenne strahlt bei 146,0 MHz nach hinten: Vor-Rück-Verhältnis bis 20,0 dB."},
       {}},
      {"a dip forward within the tolerance is still the lobe along the boom",
       [](double f) {
         StepFigures s = Step(f, 8, 20, 1.4);
         s.Strongest = {8.4, 0, 20};
         return s;
       },
       {},
       {}},
  };
  for (const auto& c : cases) {
    const Verdict verdict = VerdictOf(Band(c.Steps), {});
    EXPECT_EQ(verdict.Problems, c.Problems) << c.What;
    EXPECT_EQ(verdict.Warnings, c.Warnings) << c.What;
  }
}

TEST(CheckVerdict, AfterAMatchTheSwrIsSaidToBeItsAndNoNetworkIsAskedFor) {
  CheckFigures figures = Band([](double f) { return Step(f, 12, 20, f < 144.1 ? 2.2 : 1.1); });
  figures.Matched = true;
  EXPECT_THAT(VerdictOf(figures, {}).Warnings,
              ElementsAre("Das SWR an 50 Ω nach der Anpassung liegt bei 144,0 MHz über 2: bis "
                          "2,20."));
}

TEST(CheckVerdict, WarnsWhereTheFinerModelMovesTheFiguresThatCount) {
  CheckFigures figures = Band([](double f) { return Step(f, 12, f > 145 ? 40 : 20, 1.4); });
  Convergence finer{60, 29, 31, {}, 0, 0, 0, 0};
  for (const StepFigures& step : AllSteps(figures)) {
    StepFigures moved = step;
    const double f = step.FrequencyMhz;
    // F/B: 1.5 dB at the bottom, 8 dB in the deep null at the top (which counts for nothing);
    // SWR: 0.3 more at the top.
    moved.FrontToBackDb += f < 144.3 ? -1.5 : f > 145 ? 8 : 0.5;
    moved.Swr50 += f > 145.7 ? 0.3 : 0.05;
    finer.Steps.push_back(moved);
  }
  figures.Finer = finer;
  EXPECT_THAT(VerdictOf(figures, {}).Warnings,
              ElementsAre("Mit doppelt so vielen Segmenten ändert sich das Vor-Rück-Verhältnis "
                          "von 144,0 bis 144,2 MHz um bis zu 1,5 dB: das Modell ist dort nicht "
                          "konvergiert.",
                          "Mit doppelt so vielen Segmenten ändert sich das SWR von 145,8 bis "
                          "146,0 MHz um bis zu 0,30: das Modell ist dort nicht konvergiert."));
}

TEST(CheckVerdict, TheModelsLimitsAreProblems) {
  ModelValidity validity{};
  validity.MaxCircumferenceToWavelength = 0.163;
  validity.Exceeded = {ModelLimit::kElementTooThick};
  EXPECT_THAT(VerdictOf(Band([](double f) { return Step(f, 12, 25, 1.3); }), validity).Problems,
              ElementsAre("Die Elemente sind zu dick für das Dünndrahtmodell von NEC-2: "
                          "2·π·Radius/λ = 0,163, erlaubt sind bis 0,1."));
}

}  // namespace
}  // namespace parayagi
