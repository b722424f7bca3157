#include "yagi/design/yagi_model.h"

namespace parayagi {

int FeedTag(const YagiModel& model) {
  for (std::size_t i = 0; i < model.Elements.size(); ++i) {
    if (model.Elements[i].Role == ElementRole::kDriven) return static_cast<int>(i) + 1;
  }
  return 0;
}

YagiModel NominalModel(const YagiDesign& design, double diameter_mm) {
  YagiModel model{design.Frequency, {}};
  for (const YagiElement& element : ElementsAlongBoom(design)) {
    model.Elements.push_back(
        {element.Role, element.Director, element.PositionCm, element.LengthCm, diameter_mm});
  }
  return model;
}

}  // namespace parayagi
