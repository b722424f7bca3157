// The Yagi figures against their targets, all with nec2c on the program's own decks in free
// space: where the rules behave best (the cut list's reference d / lambda), the cut list on
// every band against the 2 m design, DL6WU designs against his gain curve and the rules, the
// check's verdict over each cut list's band with its figures against independent decks, and
// what --check costs against bare nec2c runs of its decks.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "nec/nec_deck.h"
#include "nec/nec_run.h"
#include "nec/parallel_runs.h"
#include "yagi/check/design_check.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/dl6wu_design.h"
#include "yagi/design/driven_resonance.h"
#include "yagi/design/yagi_run.h"
#include "yagi/dialogue/yagi_data_entry.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi::bench {
namespace {

using Clock = std::chrono::steady_clock;
// Centimetres times megahertz, so dividing by a frequency in MHz gives the wavelength in
// centimetres: 29979.2458 / 144.3 is about 207.76 cm.
constexpr double kLightSpeedCmMhz = 29979.2458;

// The fallback applies only when PATH is unset; a PATH that is set but empty is passed on as it
// is.
std::string Path() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

// Frequency and element count have to be in the design before DimensionYagi works on it; the rest
// starts at zero. The elements are read back only afterwards.
std::vector<YagiElement> Rules(double frequency, int elements) {
  YagiDesign design{};
  design.Frequency = frequency;
  design.ElementCount = static_cast<std::int16_t>(elements);
  DimensionYagi(design);
  return ElementsAlongBoom(design);
}

// The third option stays false here; the --nominal rows in BandVerdicts set it to true and so
// build their options themselves. Only ReferenceScan passes a reference other than the default.
YagiModel Model(const std::vector<YagiElement>& elements, double frequency, double diameter,
                double reference = kReferenceDiameterWavelengths) {
  CutOptions options{diameter, std::nullopt, false, false, reference};
  return ModelOfCutList(*CutList(elements, frequency, options), frequency);
}

// A sweep whose two ends are the design frequency, with one step, so Steps[0] is the whole result.
// A failed run ends the benchmark with status 3, since a table with a missing figure could not be
// judged.
StepFigures Spot(const YagiModel& model) {
  const ModelRun run = RunModel(model, {model.FrequencyMhz, model.FrequencyMhz, 1}, Path());
  if (run.Result != NecRun::Outcome::kAnalysed) {
    std::fprintf(stderr, "nec2c: %s\n", run.Problem.c_str());
    std::exit(3);
  }
  return FiguresOf(run.Steps[0]);
}

void ReferenceScan() {
  std::printf("Reference d/lambda: the rules' 144.3 MHz designs, 4 mm, corrected from it\n");
  std::printf("%-9s %-26s %-26s %-26s\n", "d/lambda", "6 el: dBi  F/B  SWR", "10 el", "15 el");
  for (double reference : {0.001, 0.0015, 0.002, 0.0025, 0.003, 0.004, 0.005}) {
    std::printf("%-9.4f", reference);
    for (int elements : {6, 10, 15}) {
      const StepFigures f = Spot(Model(Rules(144.3, elements), 144.3, 4, reference));
      std::printf(" %6.2f %6.1f %5.2f%8s", f.GainDbi, f.FrontToBackDb, f.Swr50, "");
    }
    std::printf("\n");
  }
}

void CutListTargets() {
  std::printf("\nCut list: each band against 144.3 MHz, 4 mm, same element count\n");
  std::printf("%-4s %-14s %8s %8s %8s %6s  %s\n", "el", "MHz/mm", "dBi", "dGain", "F/B", "SWR",
              "target");
  struct Row {
    double Frequency;
    double Diameter;
  };
  const Row rows[] = {{50.2, 10}, {432.2, 4}, {432.2, 8}, {1296.2, 4}, {2320.2, 2}};
  for (int elements : {6, 10, 15}) {
    // The yardstick for the rows below it, worked out once for each element count because gain and
    // F/B are judged relative to it.
    const StepFigures two_metre = Spot(Model(Rules(144.3, elements), 144.3, 4));
    std::printf("%-4d %-14s %8.2f %8s %8.1f %6.2f\n", elements, "144.3/4", two_metre.GainDbi, "",
                two_metre.FrontToBackDb, two_metre.Swr50);
    // The F/B floor is 6 dB under the 2 m design's but is capped at 15 dB: a 2 m figure of 18 dB
    // asks for 12 dB, one of 25 dB asks for 15 dB and not 19.
    const double front_to_back = std::min(15.0, two_metre.FrontToBackDb - 6);
    for (const Row& row : rows) {
      const StepFigures f =
          Spot(Model(Rules(row.Frequency, elements), row.Frequency, row.Diameter));
      const double gain = f.GainDbi - two_metre.GainDbi;
      // The gain may differ by 0.8 dB either way, so a band that comes out much better than 2 m
      // also counts as missed: the aim is the same behaviour, not the most gain.
      const bool met = std::fabs(gain) <= 0.8 && f.FrontToBackDb >= front_to_back && f.Swr50 <= 2;
      char name[32];
      std::snprintf(name, sizeof name, "%.1f/%.0f", row.Frequency, row.Diameter);
      std::printf("%-4s %-14s %8.2f %+8.2f %8.1f %6.2f  %s\n", "", name, f.GainDbi, gain,
                  f.FrontToBackDb, f.Swr50, met ? "met" : "MISSED");
    }
  }
}

// Two stages: the cut list's model comes first, because the resonant length is sought with the
// other elements already in place. Only the driven element's length is then replaced; positions,
// diameters and the other lengths stay as cut.
YagiModel Dl6wu(double frequency, int elements, double diameter) {
  YagiModel model = Model(Dl6wuElements(frequency, elements), frequency, diameter);
  const Resonance resonance = ResonantDrivenLength(model, Path());
  for (ModelElement& element : model.Elements) {
    if (element.Role == ElementRole::kDriven) element.LengthCm = resonance.DrivenLengthCm;
  }
  return model;
}

void Dl6wuTargets() {
  std::printf("\nDL6WU designs, 4 mm, driven element resonant; curve 7.773 log10(boom) + 11.43\n");
  std::printf("%-8s %-4s %7s %8s %8s %8s %6s %10s  %s\n", "MHz", "el", "boom/l", "dBi", "curve",
              "F/B", "SWR", "classic", "target");
  for (double frequency : {144.3, 432.2, 1296.2}) {
    for (int elements : {6, 8, 10, 12, 15, 20, 25, 30, 40}) {
      const YagiModel model = Dl6wu(frequency, elements, 4);
      // The last element's position stands for the boom length, so the elements must stay in order
      // along the boom. At 144.3 MHz, 623.3 cm is 3.0 wavelengths, for which the curve below gives
      // 7.773 * 0.477 + 11.43, about 15.14 dBi.
      const double boom = model.Elements.back().PositionCm / (kLightSpeedCmMhz / frequency);
      const StepFigures f = Spot(model);
      const double curve = 7.773 * std::log10(boom) + 11.43;
      std::string classic = "-";
      // Booms under 2 wavelengths are judged on F/B alone; from there on the gain may also lie at
      // most 1 dB under the curve.
      bool met = f.FrontToBackDb >= 15 && (boom < 2 || f.GainDbi >= curve - 1);
      // The rules are only asked for up to kMaxElements; longer designs keep the "-" and are
      // judged without the comparison.
      if (elements <= kMaxElements) {
        const StepFigures rules = Spot(Model(Rules(frequency, elements), frequency, 4));
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", rules.GainDbi);
        classic = text;
        // From 10 elements on the design must also beat the rules' gain outright. The earlier
        // result is kept in the condition, so a better gain cannot make up for a missed F/B or
        // curve target.
        if (elements >= 10) met = met && f.GainDbi > rules.GainDbi;
      }
      std::printf("%-8.1f %-4d %7.2f %8.2f %8.2f %8.1f %6.2f %10s  %s\n", frequency, elements, boom,
                  f.GainDbi, curve, f.FrontToBackDb, f.Swr50, classic.c_str(),
                  met ? "met" : "MISSED");
    }
  }
}

// Sorts its own copy, so the caller's order survives. The list must not be empty. An even count
// gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// An independent deck of an element list: written here from the element list alone, odd
// segment counts nearest lambda / `per_wavelength` (fewer where under 2 radii), EK where under
// 8, forward and back at the design frequency and 11 band steps.
std::string IndependentDeck(const YagiModel& model, const BandEdges& band, double per_wavelength) {
  const double wavelength_m = 299.792458 / model.FrequencyMhz;
  std::string deck = "CE\n";
  char line[200];
  int feed_tag = 0;
  int feed_segment = 0;
  bool extended = false;
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    const ModelElement& e = model.Elements[i];
    const double length = e.LengthCm / 100;
    // Millimetres of diameter to metres of radius in one division: 4 mm becomes 0.002 m.
    const double radius = e.DiameterMm / 2000;
    // Rounding (x - 1) / 2 and doubling it back plus one gives the odd number nearest x. With 20
    // segments per wavelength, a 1 m element at 144.3 MHz is 9.63 segments long: 8.63 / 2 rounds
    // to 4, so n is 9. The loop below takes off two at a time, which keeps n odd.
    int n =
        2 * static_cast<int>(std::round((length / (wavelength_m / per_wavelength) - 1) / 2)) + 1;
    while (n > 3 && length / n < 2 * radius) n -= 2;
    // One element with short segments is enough to set this for the whole deck, as the EK card
    // applies to all wires.
    extended = extended || length / n < 8 * radius;
    // Each wire lies parallel to x, centred on the boom, and the boom runs along z. That is why
    // the RP cards' theta 0 looks forward and theta 180 back.
    std::snprintf(line, sizeof line, "GW %zu %d %.6f 0 %.6f %.6f 0 %.6f %.6f\n", i + 1, n,
                  -length / 2, e.PositionCm / 100, length / 2, e.PositionCm / 100, radius);
    deck += line;
    if (e.Role == ElementRole::kDriven) {
      feed_tag = static_cast<int>(i) + 1;
      // The middle segment, which exists because n is odd: 9 / 2 + 1 is 5, with four segments on
      // either side.
      feed_segment = n / 2 + 1;
    }
  }
  deck += "GE 0\n";
  if (extended) deck += "EK 0\n";
  // The design frequency gets its own FR and RP pair ahead of the band's. RP starts the
  // calculation for the FR before it, so the cards must keep this order.
  std::snprintf(line, sizeof line,
                "EX 0 %d %d 0 1 0\nFR 0 1 0 0 %.6f 0\nRP 0 2 2 1000 0 0 180 90\n", feed_tag,
                feed_segment, model.FrequencyMhz);
  deck += line;
  // The steps include both band edges, hence one interval fewer than steps: 144 to 146 MHz in 11
  // steps gives 0.2 MHz. With the single frequency above, the deck yields kCheckSteps + 1
  // patterns, the number Agree hands to the parser.
  std::snprintf(line, sizeof line, "FR 0 %d 0 0 %.6f %.6f\nRP 0 2 2 1000 0 0 180 90\nEN\n",
                kCheckSteps, band.LowMhz, (band.HighMhz - band.LowMhz) / (kCheckSteps - 1));
  deck += line;
  return deck;
}

// The largest difference between the check's steps and an independent deck's, in gain, F/B
// and SWR.
struct Agreement {
  double Gain = 0, FrontToBack = 0, Swr = 0;
};

// Raises `worst` and never resets it, so one Agreement passed for many designs ends up with the
// largest difference among them all.
void Agree(const std::vector<StepFigures>& program, const YagiModel& model, const BandEdges& band,
           double per_wavelength, Agreement& worst) {
  const NecOutput output = RunNec2cOutput(IndependentDeck(model, band, per_wavelength), Path());
  // The deck numbers its wires from 1 in element order, and FeedTag must name the driven element
  // by the same numbering for the impedance to be found.
  const auto steps = ParseNecSweep(output.Text, FeedTag(model),
                                   std::vector<PatternCuts>(kCheckSteps + 1, kYagiForwardBackCuts));
  if (output.Result != NecRun::Outcome::kAnalysed || !steps) std::exit(3);
  for (const StepFigures& mine : program) {
    for (const SweepStep& theirs : *steps) {
      // Steps are paired by frequency, to within 1 Hz, and not by their place in the lists.
      if (std::fabs(theirs.FrequencyMhz - mine.FrequencyMhz) > 1e-6) continue;
      const StepFigures f = FiguresOf(theirs);
      worst.Gain = std::max(worst.Gain, std::fabs(f.GainDbi - mine.GainDbi));
      worst.FrontToBack =
          std::max(worst.FrontToBack, std::fabs(f.FrontToBackDb - mine.FrontToBackDb));
      worst.Swr = std::max(worst.Swr, std::fabs(f.Swr50 - mine.Swr50));
    }
  }
}

// Whether one of `lines` holds `words`.
bool Says(const std::vector<std::string>& lines, const char* words) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(words) != std::string::npos;
  });
}

// Every cut list of the six bands' table, checked over its band: what its own sweep shows
// (F/B under 15 dB, SWR over 2, firing backwards, the strongest lobe off the boom) and whether
// the verdict says so; and the check's figures, coarse and finer, against independent decks.
void BandVerdicts() {
  std::printf(
      "\nThe check over the band: each cut list's own sweep against its verdict, "
      "and both models against independent decks\n");
  std::printf("%-4s %-12s %7s %6s %5s %5s  %-44s %s\n", "el", "MHz/mm", "min F/B", "max SWR",
              "back", "lobe", "verdict (problems, warnings)", "target");
  struct Row {
    double Frequency;
    double Diameter;
  };
  const Row rows[] = {{144.3, 4}, {50.2, 10}, {432.2, 4}, {432.2, 8}, {1296.2, 4}, {2320.2, 2}};
  Agreement coarse;
  Agreement finer;
  int missed = 0;
  for (int elements : {6, 10, 15}) {
    for (const Row& row : rows) {
      const YagiModel model = Model(Rules(row.Frequency, elements), row.Frequency, row.Diameter);
      const BandEdges band = DefaultBand(row.Frequency);
      const DesignCheck check = CheckDesign(model, band, std::nullopt, Path());
      // The finer model's figures are needed as well, for the second comparison with an
      // independent deck below.
      if (!check.Figures || !check.Figures->Finer) std::exit(3);
      const std::vector<StepFigures> steps = AllSteps(*check.Figures);
      double least_fb = HUGE_VAL;
      double most_swr = 0;
      bool backwards = false;
      bool off_boom = false;
      for (const StepFigures& step : steps) {
        least_fb = std::min(least_fb, step.FrontToBackDb);
        most_swr = std::max(most_swr, step.Swr50);
        // A strongest lobe beyond 90 degrees from the boom counts as backwards, one above 0 and up
        // to 90 as off the boom: 120 degrees sets the first flag, 30 degrees the second.
        backwards = backwards || step.FrontToBackDb < 0 || step.Strongest.OffAxisDeg > 90;
        off_boom = off_boom || (step.Strongest.OffAxisDeg > 0 && step.Strongest.OffAxisDeg <= 90);
      }
      const Verdict& v = check.Findings;
      // Each line reads "no such problem, or the verdict names it". A low F/B needs no warning of
      // its own when the antenna fires backwards. The words are matched against the check's German
      // messages, so rewording those must be followed here. A warning without cause is not counted
      // as a miss.
      const bool said = (least_fb >= 15 || backwards || Says(v.Warnings, "unter 15 dB")) &&
                        (most_swr <= 2 || Says(v.Warnings, "über 2")) &&
                        (!backwards || Says(v.Problems, "nach hinten")) &&
                        (!off_boom || Says(v.Problems, "Keule") || Says(v.Problems, "hinten"));
      missed += said ? 0 : 1;
      char name[32];
      std::snprintf(name, sizeof name, "%.1f/%.0f", row.Frequency, row.Diameter);
      char verdict[64];
      std::snprintf(verdict, sizeof verdict, "%zu, %zu%s", v.Problems.size(), v.Warnings.size(),
                    v.Passed() ? "" : " (status 4)");
      std::printf("%-4d %-12s %7.1f %6.2f %5s %5s  %-44s %s\n", elements, name, least_fb, most_swr,
                  backwards ? "yes" : "-", off_boom ? "yes" : "-", verdict,
                  said ? "said" : "MISSED");
      // Each comparison uses the segment density of the model it is held against; mixing them
      // would measure the effect of segmentation instead of agreement between decks.
      Agree(steps, model, band, kSegmentsPerWavelength, coarse);
      Agree(check.Figures->Finer->Steps, model, band, kFinerSegmentsPerWavelength, finer);
    }
  }
  std::printf("Every band problem said: %s (%d missed)\n", missed == 0 ? "met" : "MISSED", missed);
  std::printf(
      "Independent decks, largest difference: check %.3f dB gain, %.3f dB F/B, %.4f SWR; "
      "finer model %.3f dB, %.3f dB, %.4f (target 0.02 dB) %s\n",
      coarse.Gain, coarse.FrontToBack, coarse.Swr, finer.Gain, finer.FrontToBack, finer.Swr,
      std::max({coarse.Gain, finer.Gain}) <= 0.02 ? "met" : "MISSED");

  // --nominal at 432.2 MHz with 8 mm elements: the verdict's status.
  for (int elements : {6, 10, 15}) {
    CutOptions options{8, std::nullopt, true};
    const YagiModel nominal =
        ModelOfCutList(*CutList(Rules(432.2, elements), 432.2, options), 432.2);
    const DesignCheck check = CheckDesign(nominal, DefaultBand(432.2), std::nullopt, Path());
    // Here the target is a failed verdict: a check that passes these uncorrected lengths is the
    // miss.
    std::printf("--nominal 432.2 MHz 8 mm %2d el: status %d (target 4) %s\n", elements,
                check.Findings.Passed() ? 0 : 4, check.Findings.Passed() ? "MISSED" : "met");
  }
}

template <typename Run>
double MedianMs(int rounds, Run run) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    const Clock::time_point start = Clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return Median(times);
}

// What --check costs: its runs (the check's deck, the finer model's in parts) at once, against
// the same decks run bare at once; and what the band steps' cuts saved of the check's deck.
void CheckCost() {
  const YagiModel model = Model(Rules(144.3, 15), 144.3, 4);
  const BandEdges band = DefaultBand(144.3);
  std::vector<std::string> decks;
  for (const CheckRun& run : CheckRuns(model, band))
    decks.push_back(NecDeck(run.Model, run.Sweeps));
  // The finer deck is built as a single run with forward and back cuts only, to show what the
  // finer model costs when it is not split into parts.
  std::vector<Sweep> finer_sweeps = CheckSweeps(model, band);
  for (Sweep& sweep : finer_sweeps) sweep.Cuts = kYagiForwardBackCuts;
  const std::string finer = NecDeck(NecModelOf(model, kFinerSegmentsPerWavelength), finer_sweeps);
  // The comparison deck for what the cuts save: the same model and frequencies, with no cuts given
  // for its sweeps.
  const std::string whole_turns = ModelDeck(
      model,
      std::vector<FrequencySweep>{{144.3, 144.3, 1}, {band.LowMhz, band.HighMhz, kCheckSteps}});
  // An odd number, so the median is a time really measured: the 11th of 21 in order.
  constexpr int kRounds = 21;
  const auto bare = [&](const std::string& text) {
    if (RunNec2cOutput(text, Path()).Result != NecRun::Outcome::kAnalysed) std::exit(3);
  };
  const double before = MedianMs(kRounds, [&] { bare(whole_turns); });
  // Relies on CheckRuns listing the check's own deck first, with the finer model's parts after it.
  const double after = MedianMs(kRounds, [&] { bare(decks.front()); });
  const double finer_ms = MedianMs(kRounds, [&] { bare(finer); });
  // Round by round, one after the other, so that a busy machine weighs on both alike.
  std::vector<double> all_ms;
  std::vector<double> check_ms;
  for (int round = 0; round < kRounds; ++round) {
    // With one round, MedianMs simply returns that round's time; the medians over all rounds are
    // taken after the loop.
    all_ms.push_back(MedianMs(1, [&] {
      RunInParallel(decks.size(), CoreCount(), [&](std::size_t i) { bare(decks[i]); });
    }));
    check_ms.push_back(MedianMs(1, [&] {
      if (!CheckDesign(model, band, std::nullopt, Path()).Figures) std::exit(3);
    }));
  }
  const double all = Median(all_ms);
  const double check = Median(check_ms);
  const double ratio = check / all;
  std::printf(
      "\n--check, 144.3 MHz 15 el, %d steps, %u cores: the check's deck %.1f ms (whole turns at "
      "every step: %.1f ms); the finer model's in one run %.1f ms; the %zu decks at once %.1f "
      "ms; --check %.1f ms, ratio %.2f (target 1.1) %s\n",
      kCheckSteps + 1, CoreCount(), after, before, finer_ms, decks.size(), all, check, ratio,
      ratio <= 1.1 ? "met" : "MISSED");
}

}  // namespace
}  // namespace parayagi::bench

// Missed targets show only in the printed text and leave the status at 0; status 3 means that a
// run or a check gave no usable result.
int main(int argc, char** argv) {
  // "cost": the --check row alone.
  if (argc > 1 && std::string(argv[1]) == "cost") {
    parayagi::bench::CheckCost();
    return 0;
  }
  parayagi::bench::ReferenceScan();
  parayagi::bench::CutListTargets();
  parayagi::bench::Dl6wuTargets();
  parayagi::bench::BandVerdicts();
  parayagi::bench::CheckCost();
  return 0;
}
