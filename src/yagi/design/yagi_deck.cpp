#include "yagi/design/yagi_deck.h"
#include "dialogue/wavelength.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <numbers>

namespace parayagi {
namespace {

[[gnu::format(printf, 1, 2)]] std::string Card(const char* format, ...) {
  char line[160];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return std::string(line) + '\n';
}

std::string ElementName(const ModelElement& element) {
  switch (element.Role) {
    case ElementRole::kReflector:
      return "reflector";
    case ElementRole::kDriven:
      return "driven element";
    case ElementRole::kDirector:
      return "director " + std::to_string(element.Director);
  }
  return {};
}

int SegmentsOf(const ModelElement& element, double segment_cm) {
  int segments = OddSegmentCount(element.LengthCm, segment_cm);
  const double radius_cm = element.DiameterMm / 20;
  while (segments > 3 && element.LengthCm / segments < kExtendedKernelSegmentToRadius * radius_cm) {
    segments -= 2;
  }
  return segments;
}

}  // namespace

int OddSegmentCount(double length, double segment) {
  const double count = 2 * std::round((length / segment - 1) / 2) + 1;
  return count < 1 ? 1 : static_cast<int>(count);
}

ModelValidity ValidityOf(const YagiModel& model, double highest_mhz) {
  const double design_wavelength_cm = WavelengthCm(model.FrequencyMhz);
  const double shortest_wavelength_cm = WavelengthCm(highest_mhz);
  ModelValidity validity{{}, std::numeric_limits<double>::infinity(), 0, 0, false, {}};
  for (const ModelElement& element : model.Elements) {
    const int segments = SegmentsOf(element, design_wavelength_cm / kSegmentsPerWavelength);
    validity.Segments.push_back(segments);
    const double segment_cm = element.LengthCm / segments;
    const double radius_cm = element.DiameterMm / 20;
    validity.MinSegmentToRadius = std::min(validity.MinSegmentToRadius, segment_cm / radius_cm);
    validity.MaxSegmentToWavelength =
        std::max(validity.MaxSegmentToWavelength, segment_cm / shortest_wavelength_cm);
    validity.MaxCircumferenceToWavelength =
        std::max(validity.MaxCircumferenceToWavelength,
                 2 * std::numbers::pi * radius_cm / shortest_wavelength_cm);
  }
  validity.ExtendedKernel = validity.MinSegmentToRadius < kThinKernelSegmentToRadius;
  if (validity.MaxCircumferenceToWavelength > kMaxCircumferenceToWavelength) {
    validity.Exceeded.push_back(ModelLimit::kElementTooThick);
  }
  if (validity.MinSegmentToRadius < kExtendedKernelSegmentToRadius) {
    validity.Exceeded.push_back(ModelLimit::kSegmentTooShort);
  }
  if (validity.MaxSegmentToWavelength > kMaxSegmentToWavelength) {
    validity.Exceeded.push_back(ModelLimit::kSegmentTooLong);
  }
  return validity;
}

std::string ModelDeck(const YagiModel& model, const FrequencySweep& sweep) {
  return ModelDeck(model, std::vector<FrequencySweep>{sweep});
}

std::string ModelDeck(const YagiModel& model, const std::vector<FrequencySweep>& sweeps) {
  double highest = model.FrequencyMhz;
  for (const FrequencySweep& sweep : sweeps) {
    highest = std::max({highest, sweep.LowMhz, sweep.HighMhz});
  }
  const ModelValidity validity = ValidityOf(model, highest);
  const int feed = FeedTag(model);
  std::string deck;
  deck +=
      Card("CM parayagi: %zu-element Yagi for %.6g MHz", model.Elements.size(), model.FrequencyMhz);
  deck += Card("CM free space; boom along z from the reflector at z = 0, elements along x");
  deck += Card("CM feed at the centre of wire %d", feed);
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    const ModelElement& element = model.Elements[i];
    deck += Card("CM wire %zu: %s, %.2f cm long, %.6g mm thick at %.2f cm", i + 1,
                 ElementName(element).c_str(), element.LengthCm, element.DiameterMm,
                 element.PositionCm);
  }
  deck += Card("CE");
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    const ModelElement& element = model.Elements[i];
    const double z = element.PositionCm / 100;
    const double half = element.LengthCm / 200;
    deck += Card("GW %zu %d %.6f 0 %.6f %.6f 0 %.6f %.6f", i + 1, validity.Segments[i], -half, z,
                 half, z, element.DiameterMm / 2000);
  }
  deck += Card("GE 0");
  if (validity.ExtendedKernel) deck += Card("EK 0");
  const int feed_segments = feed > 0 ? validity.Segments[static_cast<std::size_t>(feed - 1)] : 1;
  deck += Card("EX 0 %d %d 0 1 0", feed, feed_segments / 2 + 1);
  for (const FrequencySweep& sweep : sweeps) {
    const int steps = std::max(sweep.Steps, 1);
    const double step = steps > 1 ? (sweep.HighMhz - sweep.LowMhz) / (steps - 1) : 0;
    deck += Card("FR 0 %d 0 0 %.6f %.6f", steps, sweep.LowMhz, step);
    deck += Card("RP 0 %d 2 1000 0 0 1 90", kPatternPoints);
  }
  deck += Card("EN");
  return deck;
}

}  // namespace parayagi
