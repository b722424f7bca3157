/*
 * Converts between a file's elements in millimetres and a YagiBuild, whose cut list is in
 * centimetres. BuildOfFile works out the boom's correction for each element and keeps the
 * corrected and the cut length side by side; DesignOfBuild goes the other way and writes the cut
 * length.
 */
#include "yagi/files/file_build.h"

#include "dialogue/wavelength.h"

namespace parayagi {

std::optional<YagiBuild> BuildOfFile(const std::vector<FileElement>& elements, double frequency_mhz,
                                     const std::optional<Boom>& boom, bool driven_bonded,
                                     bool lengths_to_cut) {
  const double wavelength_cm = WavelengthCm(frequency_mhz);
  YagiBuild build{"file",
                  frequency_mhz,
                  static_cast<int>(elements.size()),
                  0,
                  {kDefaultElementDiameterMm, boom, false, driven_bonded},
                  {},
                  {}};
  for (const FileElement& element : elements) {
    const std::optional<double> correction =
        ElementBoomCorrectionCm(element.Role, boom, driven_bonded, wavelength_cm);
    if (!correction) return std::nullopt;
    const double given_cm = element.LengthMm / 10;
    // With a correction of 0.5 cm, a given 100 cm is cut at 100 and modelled at 99.5 when lengths
    // are to cut; otherwise it is modelled at 100 and cut at 100.5.
    const double cut_cm = lengths_to_cut ? given_cm : given_cm + *correction;
    build.Cut.push_back({element.Role, element.Director, element.PositionMm / 10,
                         cut_cm - *correction, 0, *correction, 0, 0, cut_cm, element.DiameterMm});
    if (element.Role == ElementRole::kDriven) build.Options.ElementDiameterMm = element.DiameterMm;
  }
  // Expects the elements in order from the reflector at 0, as ArrangeElements returns them: the
  // last position is then the boom's length.
  if (!build.Cut.empty()) build.BoomLengthCm = build.Cut.back().PositionCm;
  return build;
}

DesignFile DesignOfBuild(const YagiBuild& build, const BandEdges& band,
                         const std::optional<DesignMatch>& match, double overhang_mm) {
  DesignFile design{};
  design.FrequencyMhz = build.FrequencyMhz;
  design.Band = band;
  design.OnBoom = build.Options.OnBoom;
  design.BoomOverhangMm = overhang_mm;
  for (const CutElement& element : build.Cut) {
    design.Elements.push_back({element.Role, element.Director, element.PositionCm * 10,
                               element.CutLengthCm * 10, element.DiameterMm, 0});
  }
  design.Match = match;
  design.Notes = build.Notes;
  return design;
}

}  // namespace parayagi
