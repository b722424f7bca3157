#include "yagi/check/check_verdict.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "dialogue/number_format.h"

namespace parayagi {
namespace {

std::string LimitLine(ModelLimit limit, const ModelValidity& validity) {
  switch (limit) {
    case ModelLimit::kElementTooThick:
      return "Die Elemente sind zu dick für das Dünndrahtmodell von NEC-2: 2·π·Radius/λ = " +
             GermanNumber(validity.MaxCircumferenceToWavelength, 3) + ", erlaubt sind bis " +
             GermanNumber(kMaxCircumferenceToWavelength, 1) + ".";
    case ModelLimit::kSegmentTooShort:
      return "Die Segmente sind kürzer als 2 Radien (" +
             GermanNumber(validity.MinSegmentToRadius, 2) +
             "); das gibt auch der erweiterte Dünndrahtkern von NEC-2 nicht genau wieder.";
    case ModelLimit::kSegmentTooLong:
      return "Die Segmente sind länger als 0,1 λ (" +
             GermanNumber(validity.MaxSegmentToWavelength, 3) + " λ); NEC-2 rechnet so zu grob.";
  }
  return {};
}

// The decimals that tell every step's frequency apart from its neighbours, at most 3.
int FrequencyDecimals(const std::vector<StepFigures>& steps) {
  int decimals = 0;
  for (const StepFigures& step : steps) {
    decimals = std::max(decimals, DecimalsNeeded(step.FrequencyMhz, 3));
  }
  return decimals;
}

// The steps a finding holds at, and how to name them.
class Finding {
 public:
  Finding(const std::vector<StepFigures>& steps, std::function<bool(std::size_t)> holds)
      : steps_(steps), decimals_(FrequencyDecimals(steps)) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (holds(i)) at_.push_back(i);
    }
  }

  bool Holds() const { return !at_.empty(); }
  const std::vector<std::size_t>& At() const { return at_; }

  // The runs of neighbouring steps: "von 145,4 bis 146,0 MHz und bei 144,0 MHz".
  std::string Where() const {
    std::string text;
    for (std::size_t k = 0; k < at_.size();) {
      std::size_t end = k;
      while (end + 1 < at_.size() && at_[end + 1] == at_[end] + 1) ++end;
      if (!text.empty()) text += " und ";
      text += end == k ? "bei " + Mhz(at_[k]) : "von " + Mhz(at_[k]) + " bis " + Mhz(at_[end]);
      text += " MHz";
      k = end + 1;
    }
    return text;
  }

  // Of a figure at the steps the finding holds at, the least or the greatest.
  double Least(const std::function<double(std::size_t)>& figure) const {
    double least = HUGE_VAL;
    for (std::size_t i : at_) least = std::min(least, figure(i));
    return least;
  }
  double Greatest(const std::function<double(std::size_t)>& figure) const {
    return -Least([&](std::size_t i) { return -figure(i); });
  }
  std::string Mhz(std::size_t i) const { return GermanNumber(steps_[i].FrequencyMhz, decimals_); }

 private:
  const std::vector<StepFigures>& steps_;
  int decimals_;
  std::vector<std::size_t> at_;
};

std::string Swr(double swr) { return std::isfinite(swr) ? GermanNumber(swr, 2) : "unendlich"; }

std::string PlaneName(const Direction& direction) {
  return direction.PhiDeg == 0 ? "E-Ebene" : "H-Ebene";
}

void AddLobeProblem(const std::vector<StepFigures>& steps, const Finding& off_boom,
                    double design_mhz, std::vector<std::string>& problems) {
  // Where the lobe points: at the design frequency if it is off there, else where it is
  // strongest against the boom's direction.
  std::size_t shown = off_boom.At().front();
  for (std::size_t i : off_boom.At()) {
    const double excess = steps[i].Strongest.GainDbi - steps[i].GainDbi;
    if (steps[i].FrequencyMhz == design_mhz) {
      shown = i;
      break;
    }
    if (excess > steps[shown].Strongest.GainDbi - steps[shown].GainDbi) shown = i;
  }
  const StepFigures& step = steps[shown];
  problems.push_back(
      "Die stärkste Keule zeigt " + off_boom.Where() + " nicht in Boomrichtung: bei " +
      off_boom.Mhz(shown) + " MHz " + GermanNumber(step.Strongest.OffAxisDeg, 0) +
      "° daneben in der " + PlaneName(step.Strongest) + ", " +
      GermanNumber(step.Strongest.GainDbi - step.GainDbi, 1) + " dB stärker als in Boomrichtung.");
}

void AddConvergenceWarnings(const std::vector<StepFigures>& coarse, const Convergence& finer,
                            std::vector<std::string>& warnings) {
  if (finer.Steps.size() != coarse.size()) return;
  const auto fb_change = [&](std::size_t i) {
    return finer.Steps[i].FrontToBackDb - coarse[i].FrontToBackDb;
  };
  const auto swr_change = [&](std::size_t i) { return finer.Steps[i].Swr50 - coarse[i].Swr50; };
  const Finding fb(coarse, [&](std::size_t i) {
    return FrontToBackCounts(coarse[i], finer.Steps[i]) &&
           std::fabs(fb_change(i)) > kWarnFrontToBackChangeDb;
  });
  const Finding swr(coarse, [&](std::size_t i) {
    return SwrCounts(coarse[i], finer.Steps[i]) && std::fabs(swr_change(i)) > kWarnSwrChange;
  });
  const std::string finer_model = "Mit doppelt so vielen Segmenten ändert sich ";
  if (fb.Holds()) {
    const double largest = std::max(fb.Greatest(fb_change), -fb.Least(fb_change));
    warnings.push_back(finer_model + "das Vor-Rück-Verhältnis " + fb.Where() + " um bis zu " +
                       GermanNumber(largest, 1) + " dB: das Modell ist dort nicht konvergiert.");
  }
  if (swr.Holds()) {
    const double largest = std::max(swr.Greatest(swr_change), -swr.Least(swr_change));
    warnings.push_back(finer_model + "das SWR " + swr.Where() + " um bis zu " +
                       GermanNumber(largest, 2) + ": das Modell ist dort nicht konvergiert.");
  }
}

}  // namespace

Verdict VerdictOf(const CheckFigures& figures, const ModelValidity& validity) {
  Verdict verdict;
  const std::vector<StepFigures> steps = AllSteps(figures);
  const auto gain = [&](std::size_t i) { return steps[i].GainDbi; };
  const auto front_to_back = [&](std::size_t i) { return steps[i].FrontToBackDb; };
  const auto swr = [&](std::size_t i) { return steps[i].Swr50; };

  const Finding backwards(steps, [&](std::size_t i) { return steps[i].FiresBackwards(); });
  if (backwards.Holds()) {
    verdict.Problems.push_back("Die Antenne strahlt " + backwards.Where() +
                               " nach hinten: Vor-Rück-Verhältnis bis " +
                               GermanNumber(backwards.Least(front_to_back), 1) + " dB.");
  }
  const Finding off_boom(steps, [&](std::size_t i) { return steps[i].LobeOffBoom(); });
  if (off_boom.Holds()) {
    AddLobeProblem(steps, off_boom, figures.AtDesign.FrequencyMhz, verdict.Problems);
  }
  const Finding weak(steps, [&](std::size_t i) { return steps[i].GainDbi < kDipoleGainDbi; });
  if (weak.Holds()) {
    verdict.Problems.push_back("Der Gewinn liegt " + weak.Where() +
                               " unter dem eines Dipols (2,15 dBi): bis " +
                               GermanNumber(weak.Least(gain), 2) + " dBi.");
  }
  for (ModelLimit limit : validity.Exceeded) verdict.Problems.push_back(LimitLine(limit, validity));

  const Finding poor(steps, [&](std::size_t i) {
    return !steps[i].FiresBackwards() && steps[i].FrontToBackDb < kWarnFrontToBackDb;
  });
  if (poor.Holds()) {
    verdict.Warnings.push_back("Das Vor-Rück-Verhältnis liegt " + poor.Where() +
                               " unter 15 dB: bis " + GermanNumber(poor.Least(front_to_back), 1) +
                               " dB.");
  }
  const Finding mismatched(steps, [&](std::size_t i) { return steps[i].Swr50 > kWarnSwr; });
  if (mismatched.Holds()) {
    const std::string advice = !figures.Matched && figures.AtDesign.Swr50 > kWarnSwr
                                   ? "; ein Anpassnetzwerk ist nötig."
                                   : ".";
    verdict.Warnings.push_back(
        std::string("Das SWR an 50 Ω") + (figures.Matched ? " nach der Anpassung" : "") +
        " liegt " + mismatched.Where() + " über 2: bis " + Swr(mismatched.Greatest(swr)) + advice);
  }
  if (figures.Finer) AddConvergenceWarnings(steps, *figures.Finer, verdict.Warnings);
  return verdict;
}

}  // namespace parayagi
