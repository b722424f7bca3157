#pragma once
// The antenna a builder cuts: the element list by its method (the dialogue's rules or DL6WU's
// long Yagi), cut for the real element and boom, with what is said about it in particular.

#include <optional>
#include <string>
#include <vector>

#include "nec/model_run.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/yagi_model.h"
#include "yagi/dialogue/yagi_design.h"

namespace parayagi {

struct YagiBuild {
  std::string Method;  // "classic" or "dl6wu"
  double FrequencyMhz;
  int ElementCount;
  double BoomLengthCm;
  CutOptions Options;
  std::vector<CutElement> Cut;
  std::vector<std::string> Notes;  // said about this build in particular
};

// The rules' design (DimensionYagi filled it) cut for `options`.
YagiBuild ClassicBuild(const YagiDesign& design, const CutOptions& options);

// DL6WU's element list for `elements` at `frequency_mhz` cut for `options`, its driven element
// still at 0.47 wavelength (ResonateDriven sets it).
YagiBuild Dl6wuBuild(double frequency_mhz, int elements, const CutOptions& options);

// The driven element set for resonance by nec2c, its cut length following, and a note saying
// so; on failure the build stays as it was with a note that it did, and the outcome says why.
NecRun::Outcome ResonateDriven(YagiBuild& build, std::string_view path_variable,
                               std::string& problem);

// The one diameter of all its elements; none when they differ.
std::optional<double> CommonDiameterMm(const YagiBuild& build);

// The antenna as nec2c sees it (ModelOfCutList).
YagiModel ModelOf(const YagiBuild& build);

// The cut list following a changed element list: each cut length is the model's plus what the
// boom takes, the change from what it was added to `column` (the match's or the optimiser's);
// the positions are the model's.
void FollowModel(const YagiModel& model, YagiBuild& build, double CutElement::*column);

}  // namespace parayagi
