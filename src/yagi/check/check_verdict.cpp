#include "yagi/check/check_verdict.h"

#include <cstdio>

namespace parayagi {
namespace {

std::string Number(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.') c = ',';
  }
  return result;
}

std::string LimitLine(ModelLimit limit, const ModelValidity& validity) {
  switch (limit) {
    case ModelLimit::kElementTooThick:
      return "Die Elemente sind zu dick für das Dünndrahtmodell von NEC-2: 2·π·Radius/λ = " +
             Number("%.3f", validity.MaxCircumferenceToWavelength) + ", erlaubt sind bis " +
             Number("%.1f", kMaxCircumferenceToWavelength) + ".";
    case ModelLimit::kSegmentTooShort:
      return "Die Segmente sind kürzer als 2 Radien (" +
             Number("%.2f", validity.MinSegmentToRadius) +
             "); das gibt auch der erweiterte Dünndrahtkern von NEC-2 nicht genau wieder.";
    case ModelLimit::kSegmentTooLong:
      return "Die Segmente sind länger als 0,1 λ (" +
             Number("%.3f", validity.MaxSegmentToWavelength) + " λ); NEC-2 rechnet so zu grob.";
  }
  return {};
}

}  // namespace

Verdict VerdictOf(const CheckFigures& figures, const ModelValidity& validity) {
  Verdict verdict;
  const StepFigures& at = figures.AtDesign;
  if (at.FrontToBackDb < 0) {
    verdict.Problems.push_back("Die Antenne strahlt nach hinten: Vor-Rück-Verhältnis " +
                               Number("%.1f", at.FrontToBackDb) + " dB.");
  }
  if (at.GainDbi < kDipoleGainDbi) {
    verdict.Problems.push_back("Der Gewinn (" + Number("%.2f", at.GainDbi) +
                               " dBi) liegt unter dem eines Dipols (2,15 dBi).");
  }
  for (ModelLimit limit : validity.Exceeded) verdict.Problems.push_back(LimitLine(limit, validity));

  if (at.FrontToBackDb >= 0 && at.FrontToBackDb < kWarnFrontToBackDb) {
    verdict.Warnings.push_back("Das Vor-Rück-Verhältnis ist mit " +
                               Number("%.1f", at.FrontToBackDb) + " dB kleiner als 15 dB.");
  }
  if (at.Swr50 > kWarnSwr) {
    verdict.Warnings.push_back("Das SWR an 50 Ω ist " + Number("%.2f", at.Swr50) +
                               ": ein Anpassnetzwerk ist nötig.");
  }
  return verdict;
}

}  // namespace parayagi
