#pragma once
// Everything one `parayagi reflector` run works out, for the results record: the dialogue's
// arithmetic beside the dish builder's figures.

#include <optional>
#include <string>
#include <vector>

#include "feeds/coffee_can_feed.h"
#include "reflector/dialogue/reflector_design.h"
#include "reflector/dish/dish_efficiency.h"
#include "reflector/dish/dish_fit.h"
#include "reflector/dish/dish_profile.h"

namespace parayagi {

enum class FocalLengthSource { kTyped, kDepth, kFit };

struct MeasuredDish {
  std::vector<MeasuredPoint> Points;
  DishFit Fit;
  std::string File;
};

struct DishRun {
  ReflectorDesign Design;  // as ComputeReflector left it: the dialogue's gain and beam width
  FocalLengthSource Source;
  int FocalLengthDecimals;  // as many as typed, at least 3
  int DiameterDecimals;
  std::optional<double> DepthM;  // as typed, with --depth
  bool DiameterFromFit;          // no --diameter: the measured points' span
  DishInputs Inputs;
  bool SurfaceRmsFromFit;
  double StepCm;
  std::vector<ProfileRow> Profile;
  std::optional<DishEfficiency> Efficiency;  // none where the feed model does not hold
  std::optional<BestTaper> Best;             // likewise
  std::optional<double> CanDiameterMm;       // --can-diameter: the builder's can
  CoffeeCanFeed Can;
  bool HelixFeed;  // --feed helix: the can is left out, the helix's group comes from the command
  std::optional<MeasuredDish> Measured;
  std::optional<std::string> TemplateFile;
  int TemplatePages;                    // 1 for SVG
  std::optional<std::string> PlotFile;  // the fit's residuals
};

// Everything but the parts that come from files: the profile, the efficiencies, the best
// taper and the coffee can, from Design, Inputs and CanDiameterMm.
void WorkOutDish(DishRun& run);

// The -10 dB width of the cos^q feed with the best taper, degrees; none where there is no
// best taper short of the search's limit, or where the feed would not fall by 10 dB before
// looking sideways.
std::optional<double> WantedFeedWidthDeg(const DishRun& run);

}  // namespace parayagi
