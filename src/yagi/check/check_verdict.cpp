/*
 * Turns the figures of each frequency step into finished sentences, split into problems and
 * warnings. Each test is a predicate over step indices; a Finding runs it over the steps once,
 * keeps the indices where it held, and from these names the frequencies and picks the worst
 * figure. VerdictOf builds the list of steps and hands the same indices to the helpers, so a
 * figure lambda belongs with a Finding over the same list. A step may appear under several
 * findings, and a test that holds nowhere adds no line.
 */
#include "yagi/check/check_verdict.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "dialogue/number_format.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// The first limit is put into the sentence from its constant, but the 2 radii and 0,1 λ of the
// other two are part of the text given to Tr. Changing those limits means changing the sentences
// and their translations too.
std::string LimitLine(ModelLimit limit, const ModelValidity& validity) {
  switch (limit) {
    case ModelLimit::kElementTooThick:
      return Format(Tr("Die Elemente sind zu dick für das Dünndrahtmodell von NEC-2: "
                       "2·π·Radius/λ = %s, erlaubt sind bis %s."),
                    {LocalNumber(validity.MaxCircumferenceToWavelength, 3),
                     LocalNumber(kMaxCircumferenceToWavelength, 1)});
    case ModelLimit::kSegmentTooShort:
      return Format(Tr("Die Segmente sind kürzer als 2 Radien (%s); das gibt auch der erweiterte "
                       "Dünndrahtkern von NEC-2 nicht genau wieder."),
                    {LocalNumber(validity.MinSegmentToRadius, 2)});
    case ModelLimit::kSegmentTooLong:
      return Format(Tr("Die Segmente sind länger als 0,1 λ (%s λ); NEC-2 rechnet so zu grob."),
                    {LocalNumber(validity.MaxSegmentToWavelength, 3)});
  }
  // Reached only by a value outside the enumerators. Without a default label, a compiler can warn
  // when a new limit has no sentence.
  return {};
}

// The decimals that tell every step's frequency apart from its neighbours, at most 3.
int FrequencyDecimals(const std::vector<StepFigures>& steps) {
  // The neediest step decides for all: with 144 and 144.2 MHz the second needs one decimal, so the
  // first is printed as 144,0 too.
  int decimals = 0;
  for (const StepFigures& step : steps) {
    decimals = std::max(decimals, DecimalsNeeded(step.FrequencyMhz, 3));
  }
  return decimals;
}

// The steps a finding holds at, and how to name them.
class Finding {
 public:
  // The predicate is called once for each index here and not kept. The indices go in ascending,
  // which Where() needs to find its runs.
  Finding(const std::vector<StepFigures>& steps, std::function<bool(std::size_t)> holds)
      : steps_(steps), decimals_(FrequencyDecimals(steps)) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (holds(i)) at_.push_back(i);
    }
  }

  bool Holds() const { return !at_.empty(); }
  // Indices into the steps the finding was built over, not frequencies.
  const std::vector<std::size_t>& At() const { return at_; }

  // The runs of neighbouring steps: "von 145,4 bis 146,0 MHz und bei 144,0 MHz".
  std::string Where() const {
    std::string text;
    // Neighbours are consecutive indices. With at_ = {0, 5, 6, 7} the first pass ends at k = 0 and
    // gives a "bei" phrase; the second starts at k = 1, stretches end to 3 and gives one "von …
    // bis" phrase for steps 5 to 7.
    for (std::size_t k = 0; k < at_.size();) {
      std::size_t end = k;
      while (end + 1 < at_.size() && at_[end + 1] == at_[end] + 1) ++end;
      const std::string run = end == k
                                  ? Format(Tr("bei %s MHz"), {Mhz(at_[k])})
                                  : Format(Tr("von %s bis %s MHz"), {Mhz(at_[k]), Mhz(at_[end])});
      // The text so far goes in as the first argument, so three runs read "a und b und c".
      text = text.empty() ? run : Format(Tr("%s und %s"), {text, run});
      k = end + 1;
    }
    return text;
  }

  // Of a figure at the steps the finding holds at, the least or the greatest.
  double Least(const std::function<double(std::size_t)>& figure) const {
    // Stays infinite when the finding holds nowhere, so callers ask Holds() first.
    double least = HUGE_VAL;
    for (std::size_t i : at_) least = std::min(least, figure(i));
    return least;
  }
  double Greatest(const std::function<double(std::size_t)>& figure) const {
    // The greatest is the negated least of the negated figures: 1.5 and 3 become -1.5 and -3, the
    // least is -3, the result 3. An infinite SWR comes through as infinity.
    return -Least([&](std::size_t i) { return -figure(i); });
  }
  std::string Mhz(std::size_t i) const { return LocalNumber(steps_[i].FrequencyMhz, decimals_); }

 private:
  // A reference, so the vector must outlive the finding; a temporary passed to the constructor
  // would dangle.
  const std::vector<StepFigures>& steps_;
  int decimals_;
  std::vector<std::size_t> at_;
};

// An unmatched step can have an infinite SWR, which has no digits to print and gets a word
// instead.
std::string Swr(double swr) {
  return std::isfinite(swr) ? LocalNumber(swr, 2) : std::string(Tr("unendlich"));
}

// Needs a finding that holds somewhere, since front() of an empty list is undefined. One step is
// described in detail, while Where() still names every step concerned.
void AddLobeProblem(const std::vector<StepFigures>& steps, const Finding& off_boom,
                    double design_mhz, std::vector<std::string>& problems) {
  // Where the lobe points: at the design frequency if it is off there, else where it is
  // strongest against the boom's direction.
  std::size_t shown = off_boom.At().front();
  for (std::size_t i : off_boom.At()) {
    const double excess = steps[i].Strongest.GainDbi - steps[i].GainDbi;
    // An exact comparison: it finds the step that carries the very value the caller passes, not a
    // band step that merely lies near it.
    if (steps[i].FrequencyMhz == design_mhz) {
      // The design frequency wins even over a step with a larger excess, hence the break.
      shown = i;
      break;
    }
    // Strictly greater, so of equal excesses the earlier step stays.
    if (excess > steps[shown].Strongest.GainDbi - steps[shown].GainDbi) shown = i;
  }
  const StepFigures& step = steps[shown];
  const std::string off = LocalNumber(step.Strongest.OffAxisDeg, 0);
  const std::string stronger = LocalNumber(step.Strongest.GainDbi - step.GainDbi, 1);
  // Each plane has its own whole sentence, so a translation can word both freely. A phi of 0 is
  // the E-plane cut.
  problems.push_back(Format(
      step.Strongest.PhiDeg == 0
          ? Tr("Die stärkste Keule zeigt %s nicht in Boomrichtung: bei %s MHz %s° daneben in der "
               "E-Ebene, %s dB stärker als in Boomrichtung.")
          : Tr("Die stärkste Keule zeigt %s nicht in Boomrichtung: bei %s MHz %s° daneben in der "
               "H-Ebene, %s dB stärker als in Boomrichtung."),
      {off_boom.Where(), off_boom.Mhz(shown), off, stronger}));
}

void AddConvergenceWarnings(const std::vector<StepFigures>& coarse, const Convergence& finer,
                            std::vector<std::string>& warnings) {
  // The two lists are compared index by index, which means nothing unless they have the same
  // number of steps; then no warning is given.
  if (finer.Steps.size() != coarse.size()) return;
  // Signed, finer minus coarse. The tests below take the magnitude.
  const auto fb_change = [&](std::size_t i) {
    return finer.Steps[i].FrontToBackDb - coarse[i].FrontToBackDb;
  };
  const auto swr_change = [&](std::size_t i) { return finer.Steps[i].Swr50 - coarse[i].Swr50; };
  // Steps where the ratio does not count are left out here, and therefore also out of the largest
  // change, because Least and Greatest read only the steps that passed.
  const Finding fb(coarse, [&](std::size_t i) {
    return FrontToBackCounts(coarse[i], finer.Steps[i]) &&
           std::fabs(fb_change(i)) > kWarnFrontToBackChangeDb;
  });
  const Finding swr(coarse, [&](std::size_t i) {
    return SwrCounts(coarse[i], finer.Steps[i]) && std::fabs(swr_change(i)) > kWarnSwrChange;
  });
  if (fb.Holds()) {
    // The largest magnitude of signed changes: for +1.2 and -1.8 dB, Greatest gives 1.2 and the
    // negated Least 1.8, so 1.8 is reported.
    const double largest = std::max(fb.Greatest(fb_change), -fb.Least(fb_change));
    warnings.push_back(Format(Tr("Mit doppelt so vielen Segmenten ändert sich das "
                                 "Vor-Rück-Verhältnis %s um bis zu %s dB: das Modell ist dort "
                                 "nicht konvergiert."),
                              {fb.Where(), LocalNumber(largest, 1)}));
  }
  if (swr.Holds()) {
    const double largest = std::max(swr.Greatest(swr_change), -swr.Least(swr_change));
    warnings.push_back(Format(Tr("Mit doppelt so vielen Segmenten ändert sich das SWR %s um bis "
                                 "zu %s: das Modell ist dort nicht konvergiert."),
                              {swr.Where(), LocalNumber(largest, 2)}));
  }
}

}  // namespace

Verdict VerdictOf(const CheckFigures& figures, const ModelValidity& validity) {
  Verdict verdict;
  // Every finding and lambda below refers to this vector, so it has to stay alive and unchanged
  // until the return.
  const std::vector<StepFigures> steps = AllSteps(figures);
  const auto gain = [&](std::size_t i) { return steps[i].GainDbi; };
  const auto front_to_back = [&](std::size_t i) { return steps[i].FrontToBackDb; };
  const auto swr = [&](std::size_t i) { return steps[i].Swr50; };

  // The lower the ratio, the more goes backwards, so the line quotes the least: of -1.2 and -3.5
  // dB it names -3.5.
  const Finding backwards(steps, [&](std::size_t i) { return steps[i].FiresBackwards(); });
  if (backwards.Holds()) {
    verdict.Problems.push_back(
        Format(Tr("Die Antenne strahlt %s nach hinten: Vor-Rück-Verhältnis bis %s dB."),
               {backwards.Where(), LocalNumber(backwards.Least(front_to_back), 1)}));
  }
  const Finding off_boom(steps, [&](std::size_t i) { return steps[i].LobeOffBoom(); });
  if (off_boom.Holds()) {
    AddLobeProblem(steps, off_boom, figures.AtDesign.FrequencyMhz, verdict.Problems);
  }
  // Strictly less, so a gain of exactly 2.15 dBi is no problem.
  const Finding weak(steps, [&](std::size_t i) { return steps[i].GainDbi < kDipoleGainDbi; });
  if (weak.Holds()) {
    verdict.Problems.push_back(
        Format(Tr("Der Gewinn liegt %s unter dem eines Dipols (2,15 dBi): bis %s dBi."),
               {weak.Where(), LocalNumber(weak.Least(gain), 2)}));
  }
  // These concern the model as a whole and so name no frequencies; one line for each limit
  // exceeded.
  for (ModelLimit limit : validity.Exceeded) verdict.Problems.push_back(LimitLine(limit, validity));

  // Steps that fire backwards are already a problem above and are kept out, so one step is not
  // reported twice for the same ratio.
  const Finding poor(steps, [&](std::size_t i) {
    return !steps[i].FiresBackwards() && steps[i].FrontToBackDb < kWarnFrontToBackDb;
  });
  if (poor.Holds()) {
    verdict.Warnings.push_back(
        Format(Tr("Das Vor-Rück-Verhältnis liegt %s unter 15 dB: bis %s dB."),
               {poor.Where(), LocalNumber(poor.Least(front_to_back), 1)}));
  }
  const Finding mismatched(steps, [&](std::size_t i) { return steps[i].Swr50 > kWarnSwr; });
  if (mismatched.Holds()) {
    const std::string where = mismatched.Where();
    const std::string worst = Swr(mismatched.Greatest(swr));
    // A network is suggested only when there is none yet and the design frequency itself is over
    // the limit. If just other steps of the band are over it, the last sentence states the SWR
    // without that advice.
    verdict.Warnings.push_back(
        figures.Matched ? Format(Tr("Das SWR an 50 Ω nach der Anpassung liegt %s über 2: bis %s."),
                                 {where, worst})
        : figures.AtDesign.Swr50 > kWarnSwr
            ? Format(Tr("Das SWR an 50 Ω liegt %s über 2: bis %s; ein Anpassnetzwerk ist nötig."),
                     {where, worst})
            : Format(Tr("Das SWR an 50 Ω liegt %s über 2: bis %s."), {where, worst}));
  }
  // Without a finer run there is nothing to compare, and the verdict rests on the coarse figures
  // alone.
  if (figures.Finer) AddConvergenceWarnings(steps, *figures.Finer, verdict.Warnings);
  return verdict;
}

}  // namespace parayagi
