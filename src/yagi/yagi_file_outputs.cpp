#include "yagi/yagi_file_outputs.h"

#include <ctime>

#include "platform/process/file_replace.h"
#include "yagi/files/file_build.h"
#include "yagi/results/tuning_groups.h"
#include "yagi/sheet/build_sheet.h"

namespace parayagi {
namespace {

// The day the sheet is printed, as a German date.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[16] = "";
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

}  // namespace

std::string SaveDesign(const std::string& path, const BuiltAntenna& antenna) {
  std::optional<DesignMatch> match;
  if (antenna.Tuning.Match && antenna.Tuned.Matched.Feed) {
    match = DesignMatch{*antenna.Tuning.Match, {}};
    for (const Quantity& part : NetworkQuantities(antenna.Tuned.Matched.Feed->Match,
                                                  antenna.Tuning.Match->VelocityFactor)) {
      if (const auto* value = std::get_if<double>(&part.value)) {
        match->Parts.emplace_back(part.key, *value);
      }
    }
  }
  DesignFile design =
      DesignOfBuild(antenna.Build, antenna.Band, match, antenna.Drilling.OverhangMm);
  design.Program = antenna.Program;
  design.Name = antenna.Name;
  const std::string problem = ReplaceFile(path, DesignFileText(design));
  if (problem.empty()) return {};
  return "\"" + path + "\" lässt sich nicht schreiben: " + problem + ".";
}

std::string WriteSheet(const std::string& path, const BuiltAntenna& antenna, const Results& results,
                       const std::optional<CheckOutcome>& check) {
  const CheckFigures* figures = check && check->Figures ? &*check->Figures : nullptr;
  const FeedMatch* network =
      antenna.Tuned.Matched.Feed ? &antenna.Tuned.Matched.Feed->Match : nullptr;
  return WriteBuildSheet(path, {antenna.Name, antenna.Program, Today(), antenna.Build,
                                antenna.Model, antenna.Drilling, results, figures, network});
}

}  // namespace parayagi
