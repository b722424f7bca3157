#include "yagi/design/yagi_deck.h"

#include <cstdio>

#include "dialogue/wavelength.h"
#include "nec/nec_deck.h"

namespace parayagi {
namespace {

std::string Text(const char* format, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  return line;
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

}  // namespace

NecModel NecModelOf(const YagiModel& model, double segments_per_wavelength) {
  const double wavelength_cm = WavelengthCm(model.FrequencyMhz);
  const int feed = FeedTag(model);
  NecModel nec;
  nec.BeamsForward = true;
  nec.Comments = {
      Text("parayagi: %zu-element Yagi for %.6g MHz", model.Elements.size(), model.FrequencyMhz),
      "free space; boom along z from the reflector at z = 0, elements along x",
      Text("feed at the centre of wire %d", feed)};
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    const ModelElement& element = model.Elements[i];
    nec.Comments.push_back(Text("wire %zu: %s, %.2f cm long, %.6g mm thick at %.2f cm", i + 1,
                                ElementName(element).c_str(), element.LengthCm, element.DiameterMm,
                                element.PositionCm));
    const double z = element.PositionCm / 100;
    const double half = element.LengthCm / 200;
    nec.Wires.push_back({{-half, 0, z},
                         {half, 0, z},
                         element.DiameterMm / 2000,
                         SegmentsFor(element.LengthCm, element.DiameterMm / 20, wavelength_cm,
                                     segments_per_wavelength)});
  }
  if (feed > 0) {
    const auto driven = static_cast<std::size_t>(feed - 1);
    nec.Sources.push_back({driven, nec.Wires[driven].Segments / 2 + 1});
  }
  return nec;
}

std::vector<Sweep> WithYagiCuts(const std::vector<FrequencySweep>& sweeps) {
  std::vector<Sweep> runs;
  for (const FrequencySweep& sweep : sweeps) runs.push_back({sweep, kYagiCuts});
  return runs;
}

ModelValidity ValidityOf(const YagiModel& model, double highest_mhz) {
  return ValidityOf(NecModelOf(model).Wires, highest_mhz);
}

std::string ModelDeck(const YagiModel& model, const FrequencySweep& sweep) {
  return ModelDeck(model, std::vector<FrequencySweep>{sweep});
}

std::string ModelDeck(const YagiModel& model, const std::vector<FrequencySweep>& sweeps) {
  return NecDeck(NecModelOf(model), WithYagiCuts(sweeps));
}

}  // namespace parayagi
