/*
 * Gathers what the section, illumination, beam and pointing code deliver into one OffsetRun, and
 * derives efficiency and gain from it on demand. An empty illumination carries through to both as
 * an empty result.
 */
#include "offset/results/offset_run.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "dialogue/wavelength.h"
#include "feeds/surface_accuracy.h"

namespace parayagi {

OffsetRun WorkOutOffset(const OffsetInputs& inputs, double focal_length_cm,
                        std::optional<MeasuredSurface> measured,
                        std::optional<StationAim> station) {
  OffsetRun run{};
  run.Inputs = inputs;
  // Comes before the profile, illumination, beam and wanted feed, which all read run.Section.
  run.Section = CutOffsetSection(inputs.Rim, focal_length_cm);
  run.Profile = ProfileUnderEdge(run.Section, inputs.StepCm);
  run.Illumination = IlluminateOffset(run.Section, inputs.EdgeTaperDb);
  run.SurfaceEfficiency = RuzeEfficiency(inputs.SurfaceRmsMm, WavelengthMm(inputs.FrequencyMhz));
  run.Beam = PredictOffsetBeam(run.Section, inputs.EdgeTaperDb, WavelengthCm(inputs.FrequencyMhz));
  run.Wanted = WantedOffsetFeed(run.Section);
  run.Measured = std::move(measured);
  run.Station = std::move(station);
  return run;
}

std::optional<double> ApertureEfficiency(const OffsetRun& run) {
  if (!run.Illumination) return std::nullopt;
  return run.Illumination->IlluminationEfficiency * run.Illumination->SpilloverEfficiency *
         run.SurfaceEfficiency;
}

std::optional<double> PredictedGainDbi(const OffsetRun& run) {
  const std::optional<double> efficiency = ApertureEfficiency(run);
  // Written as !(x > 0) so that NaN is refused along with 0, before the logarithm.
  if (!efficiency || !(*efficiency > 0)) return std::nullopt;
  // Circumference in wavelengths: 60 cm at a wavelength of 2.5 cm gives 75.4, and with efficiency
  // 0.7 a gain of 36.0 dBi.
  const double size =
      std::numbers::pi * run.Inputs.Rim.WidthCm / WavelengthCm(run.Inputs.FrequencyMhz);
  return 10 * std::log10(*efficiency * size * size);
}

}  // namespace parayagi
