#pragma once
// Everything one `parayagi offset` run works out, for the results record: the section and
// where its feed goes, its gain budget with a cos^q feed, the fit of measured points and the
// pointing from a station, where they were asked for.

#include <optional>
#include <string>
#include <vector>

#include "offset/aperture/offset_beam.h"
#include "offset/aperture/offset_illumination.h"
#include "offset/geometry/offset_section.h"
#include "offset/geometry/surface_fit.h"
#include "offset/pointing/satellite_pointing.h"

namespace parayagi {

struct OffsetInputs {
  OffsetRim Rim;
  std::optional<double> DepthCm;  // as typed; none with a fit
  double FrequencyMhz;
  double EdgeTaperDb;
  double SurfaceRmsMm;
  bool SurfaceRmsFromFit;
  double StepCm;
};

struct MeasuredSurface {
  std::vector<SurfacePoint> Points;
  SurfaceFit Fit;
  std::string File;
};

struct StationAim {
  Station Place;
  double SatelliteLongitudeDeg;
  bool SatelliteByDefault;
  std::optional<double> DeclinationDeg;  // east positive
  Pointing Aim;
};

struct OffsetRun {
  OffsetInputs Inputs;
  OffsetSection Section;
  std::vector<EdgeDepth> Profile;
  std::optional<OffsetIllumination> Illumination;  // none where the model does not hold
  double SurfaceEfficiency;
  std::optional<OffsetBeam> Beam;
  std::optional<WantedFeed> Wanted;
  std::optional<MeasuredSurface> Measured;
  std::optional<StationAim> Station;
};

// The section from the rim and the focal length (typed depth or fit), and all that follows.
OffsetRun WorkOutOffset(const OffsetInputs& inputs, double focal_length_cm,
                        std::optional<MeasuredSurface> measured, std::optional<StationAim> station);

// Illumination, spillover and surface together, and the gain they give the projected
// aperture; none where the model does not hold.
std::optional<double> ApertureEfficiency(const OffsetRun& run);
std::optional<double> PredictedGainDbi(const OffsetRun& run);

}  // namespace parayagi
