// The Yagi figures against their targets, all with nec2c on the program's own decks in free
// space: where the rules behave best (the cut list's reference d / lambda), the cut list on
// every band against the 2 m design, DL6WU designs against his gain curve and the rules, and
// what --check costs against one bare nec2c run of the same deck.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "yagi/design/cut_list.h"
#include "yagi/check/design_check.h"
#include "yagi/design/dl6wu_design.h"
#include "yagi/design/driven_resonance.h"
#include "nec/nec_run.h"
#include "yagi/design/yagi_run.h"
#include "yagi/dialogue/yagi_data_entry.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLightSpeedCmMhz = 29979.2458;

std::string Path() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

std::vector<YagiElement> Rules(double frequency, int elements) {
  YagiDesign design{};
  design.Frequency = frequency;
  design.ElementCount = static_cast<std::int16_t>(elements);
  DimensionYagi(design);
  return ElementsAlongBoom(design);
}

YagiModel Model(const std::vector<YagiElement>& elements, double frequency, double diameter,
                double reference = kReferenceDiameterWavelengths) {
  CutOptions options{diameter, std::nullopt, false, reference};
  return ModelOfCutList(*CutList(elements, frequency, options), frequency);
}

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
    const StepFigures two_metre = Spot(Model(Rules(144.3, elements), 144.3, 4));
    std::printf("%-4d %-14s %8.2f %8s %8.1f %6.2f\n", elements, "144.3/4", two_metre.GainDbi, "",
                two_metre.FrontToBackDb, two_metre.Swr50);
    const double front_to_back = std::min(15.0, two_metre.FrontToBackDb - 6);
    for (const Row& row : rows) {
      const StepFigures f =
          Spot(Model(Rules(row.Frequency, elements), row.Frequency, row.Diameter));
      const double gain = f.GainDbi - two_metre.GainDbi;
      const bool met = std::fabs(gain) <= 0.8 && f.FrontToBackDb >= front_to_back && f.Swr50 <= 2;
      char name[32];
      std::snprintf(name, sizeof name, "%.1f/%.0f", row.Frequency, row.Diameter);
      std::printf("%-4s %-14s %8.2f %+8.2f %8.1f %6.2f  %s\n", "", name, f.GainDbi, gain,
                  f.FrontToBackDb, f.Swr50, met ? "met" : "MISSED");
    }
  }
}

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
      const double boom = model.Elements.back().PositionCm / (kLightSpeedCmMhz / frequency);
      const StepFigures f = Spot(model);
      const double curve = 7.773 * std::log10(boom) + 11.43;
      std::string classic = "-";
      bool met = f.FrontToBackDb >= 15 && (boom < 2 || f.GainDbi >= curve - 1);
      if (elements <= kMaxElements) {
        const StepFigures rules = Spot(Model(Rules(frequency, elements), frequency, 4));
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", rules.GainDbi);
        classic = text;
        if (elements >= 10) met = met && f.GainDbi > rules.GainDbi;
      }
      std::printf("%-8.1f %-4d %7.2f %8.2f %8.2f %8.1f %6.2f %10s  %s\n", frequency, elements, boom,
                  f.GainDbi, curve, f.FrontToBackDb, f.Swr50, classic.c_str(),
                  met ? "met" : "MISSED");
    }
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void CheckCost() {
  const YagiModel model = Model(Rules(144.3, 6), 144.3, 4);
  const BandEdges band = DefaultBand(144.3);
  const std::string deck = ModelDeck(
      model,
      std::vector<FrequencySweep>{{144.3, 144.3, 1}, {band.LowMhz, band.HighMhz, kCheckSteps}});
  std::vector<double> bare;
  std::vector<double> check;
  for (int round = 0; round < 21; ++round) {
    Clock::time_point start = Clock::now();
    const NecOutput output = RunNec2cOutput(deck, Path());
    bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    start = Clock::now();
    const DesignCheck done = CheckDesign(model, band, Path());
    check.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (output.Result != NecRun::Outcome::kAnalysed || !done.Figures) std::exit(3);
  }
  const double ratio = Median(check) / Median(bare);
  std::printf(
      "\n--check, 144.3 MHz 6 el, %d steps: %.1f ms; one nec2c run of its deck: %.1f ms;"
      " ratio %.2f (target 1.5) %s\n",
      kCheckSteps + 1, Median(check), Median(bare), ratio, ratio <= 1.5 ? "met" : "MISSED");
}

}  // namespace
}  // namespace parayagi::bench

int main() {
  parayagi::bench::ReferenceScan();
  parayagi::bench::CutListTargets();
  parayagi::bench::Dl6wuTargets();
  parayagi::bench::CheckCost();
  return 0;
}
