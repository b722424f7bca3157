#include "reflector/reflector_command.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <variant>

#include "dialogue/chart_render.h"
#include "dialogue/command_refusal.h"
#include "dialogue/number_parse.h"
#include "dialogue/result_writers.h"
#include "reflector/dish/dish_geometry.h"
#include "reflector/dish/dish_run.h"
#include "reflector/dish/dish_template.h"
#include "reflector/dish/fit_residual_chart.h"
#include "reflector/dish/measured_points_csv.h"
#include "reflector/dialogue/reflector_design.h"
#include "reflector/dialogue/reflector_entry_checks.h"
#include "reflector/results/reflector_results.h"

namespace parayagi {
namespace {

bool InRange(double value) { return std::isfinite(value) && std::fabs(value) <= kRealMax; }

// Values that extreme entries push beyond the range of a real, each with the argument to blame.
bool ResultsInRange(const ReflectorDesign& design, ArgumentCheck& check) {
  if (!InRange(design.RadiusCm)) return check.Refuse("--diameter", "ist zu groß.");
  if (!InRange(design.FocalLengthCm)) return check.Refuse("--focal-length", "ist zu groß.");
  // Only the rows the dish reaches are written.
  for (int row = 0; row <= LastProfileRow(design); ++row) {
    if (!InRange(design.Profile[static_cast<std::size_t>(row)].Depth)) {
      return check.Refuse("--focal-length", "ist zu klein.");
    }
  }
  const DishGeometry dish = MeasureDish(design);
  if (!InRange(dish.RimDepthCm)) {
    return check.Refuse("--focal-length", "ist zu klein für diesen Durchmesser.");
  }
  if (!InRange(dish.FOverD)) {
    return check.Refuse("--diameter", "ist zu klein für diese Brennweite.");
  }
  if (!InRange(design.BeamWidth)) {
    return check.Refuse("--frequency", "ist zu klein für diesen Durchmesser.");
  }
  return true;
}

// Beyond this many rows a step is a typing slip, not a profile.
constexpr double kMostProfileRows = 100000;
constexpr int kMostTemplatePages = 500;

// As many decimals as the word was typed with, at least `fewest`: 0.3465 (or 0,3465) stays
// 0.3465.
int TypedDecimals(const std::string& word, int fewest) {
  const std::size_t point = word.find_first_of(".,");
  if (point == std::string::npos) return fewest;
  std::size_t digits = 0;
  while (point + 1 + digits < word.size() &&
         std::isdigit(static_cast<unsigned char>(word[point + 1 + digits]))) {
    ++digits;
  }
  return std::max(fewest, static_cast<int>(digits));
}

bool EndsWith(const std::string& word, const std::string& ending) {
  if (word.size() < ending.size()) return false;
  return std::equal(ending.rbegin(), ending.rend(), word.rbegin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

// An option with a default: the default when not given, none after a refusal.
std::optional<double> RealOr(ArgumentCheck& check, const CommandWords& words, std::string_view name,
                             double fallback) {
  if (!words.Has(name)) return fallback;
  return check.Real(name, words.Word(name));
}

// The points of --fit and their paraboloid, or a refusal.
std::optional<MeasuredDish> MeasureFromFile(ArgumentCheck& check, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    check.Refuse("--fit", "\"" + file + "\" lässt sich nicht lesen.");
    return std::nullopt;
  }
  const auto read = ReadMeasuredPoints(text.str());
  if (const auto* refusal = std::get_if<FitRefusal>(&read)) {
    check.Refuse("--fit", file + ": " + refusal->Reason);
    return std::nullopt;
  }
  const std::vector<MeasuredPoint>& points = std::get<std::vector<MeasuredPoint>>(read);
  const auto fitted = FitDish(points);
  if (const auto* refusal = std::get_if<FitRefusal>(&fitted)) {
    check.Refuse("--fit", file + ": " + refusal->Reason);
    return std::nullopt;
  }
  return MeasuredDish{points, std::get<DishFit>(fitted), file};
}

// Exactly one of --focal-length, --depth and --fit gives the focal length.
bool OneFocalLengthSource(ArgumentCheck& check, const CommandWords& words) {
  const char* given = nullptr;
  for (const char* name : {"--focal-length", "--depth", "--fit"}) {
    if (!words.Has(name)) continue;
    if (given) {
      return check.Refuse(name, std::string("geht nicht zusammen mit ") + given + ".");
    }
    given = name;
  }
  return given || check.Refuse("--focal-length", "fehlt (oder --depth M oder --fit DATEI).");
}

// The feed, surface and profile options, each checked against its range.
struct DishOptions {
  double EdgeTaperDb;
  double SurfaceRmsMm;
  bool SurfaceRmsFromFit;
  double FeedDiameterM;
  double StepCm;
};

std::optional<DishOptions> CheckDishOptions(ArgumentCheck& check, const CommandWords& words,
                                            double diameter,
                                            const std::optional<MeasuredDish>& measured) {
  const std::optional<double> taper = RealOr(check, words, "--edge-taper", 10);
  if (!taper) return std::nullopt;
  if (!(*taper > 0)) {
    check.Refuse("--edge-taper", "muss größer als 0 sein.");
    return std::nullopt;
  }
  // Measured points tell the surface's rms better than a guess.
  const std::optional<double> rms =
      RealOr(check, words, "--surface-rms", measured ? measured->Fit.RmsDeviationMm : 0);
  if (!rms) return std::nullopt;
  if (!(*rms >= 0)) {
    check.Refuse("--surface-rms", "darf nicht negativ sein.");
    return std::nullopt;
  }
  const std::optional<double> feed = RealOr(check, words, "--feed-diameter", 0);
  if (!feed) return std::nullopt;
  if (!(*feed >= 0 && *feed < diameter)) {
    check.Refuse("--feed-diameter", "muss zwischen 0 und dem Durchmesser liegen.");
    return std::nullopt;
  }
  const std::optional<double> step = RealOr(check, words, "--step", 5);
  if (!step) return std::nullopt;
  if (!(*step > 0)) {
    check.Refuse("--step", "muss größer als 0 sein.");
    return std::nullopt;
  }
  return DishOptions{*taper, *rms, measured && !words.Has("--surface-rms"), *feed, *step};
}

// --template's name and size; sets the run's file and page count.
bool CheckTemplate(ArgumentCheck& check, const std::string& file, const TemplateFigures& figures,
                   DishRun& run) {
  const bool svg = EndsWith(file, ".svg");
  if (!svg && !EndsWith(file, ".pdf")) {
    return check.Refuse("--template", "\"" + file + "\" endet weder auf .svg noch auf .pdf.");
  }
  if (!(figures.FocalLengthCm > 0)) {
    return check.Refuse("--template", "braucht eine positive Brennweite.");
  }
  const PageTiling tiling = TileOnA4(LayOutTemplate(figures));
  run.TemplatePages = svg ? 1 : tiling.Columns * tiling.Rows;
  if (run.TemplatePages > kMostTemplatePages) {
    return check.Refuse("--template",
                        "hätte mehr als 500 A4-Seiten; als .svg geht es auf ein Blatt.");
  }
  run.TemplateFile = file;
  return true;
}

}  // namespace

const std::vector<CommandOption>& ReflectorOptions() {
  static const std::vector<CommandOption> options = {
      {"--diameter", "M", "Durchmesser in Meter, größer als 0 (Pflicht,\naußer mit --fit)"},
      {"--focal-length", "M", "Brennweite in Meter, nicht 0 (oder --depth\noder --fit)"},
      {"--depth", "M", "Tiefe in der Mitte in Meter, größer als 0:\nf = D² / (16 Tiefe)"},
      {"--frequency", "MHZ", "Frequenz in MHz, größer als 0 (Pflicht)"},
      {"--edge-taper", "DB", "Abfall der Speisung am Randwinkel in dB,\ngrößer als 0 (Vorgabe 10)"},
      {"--surface-rms", "MM", "Oberflächenfehler rms in mm (Vorgabe 0,\nmit --fit der gemessene)"},
      {"--feed-diameter", "M", "Durchmesser der Speisung vor dem Spiegel\nin Meter (Vorgabe 0)"},
      {"--step", "CM", "Schritt des Tiefenprofils in cm (Vorgabe 5)"},
      {"--template", "DATEI",
       "Schablone 1:1 als DATEI.svg (ein Blatt)\noder DATEI.pdf (A4-Seiten)"},
      {"--fit", "DATEI",
       "Messpunkte (Radius, Tiefe in cm je Zeile):\nBrennweite des Spiegels anpassen"},
      {"--plot-file", "DATEI",
       "mit --fit: Abweichungen über dem Radius als\nDATEI.png, .svg oder .pdf"},
      FormatOption(),
  };
  return options;
}

int RunReflectorCommand(const CommandWords& words, CommandContext& context) {
  ArgumentCheck check("reflector", context.err);
  if (!OneFocalLengthSource(check, words)) return kUsageStatus;
  std::optional<MeasuredDish> measured;
  if (const std::optional<std::string> file = words.Word("--fit")) {
    measured = MeasureFromFile(check, *file);
    if (!measured) return kUsageStatus;
  }
  const bool diameter_from_fit = measured && !words.Has("--diameter");
  const std::optional<double> diameter = diameter_from_fit
                                             ? std::optional<double>(measured->Fit.SpanCm / 100)
                                             : check.Real("--diameter", words.Word("--diameter"));
  if (!diameter) return kUsageStatus;
  std::optional<double> focal_length;
  std::optional<double> depth;
  if (words.Has("--focal-length")) {
    focal_length = check.Real("--focal-length", words.Word("--focal-length"));
  } else if (words.Has("--depth")) {
    depth = check.Real("--depth", words.Word("--depth"));
    if (!depth) return kUsageStatus;
    if (!(*depth > 0)) {
      check.Refuse("--depth", "muss größer als 0 sein.");
      return kUsageStatus;
    }
    focal_length = FocalLengthFromDepth(*diameter, *depth);
  } else {
    focal_length = measured->Fit.FocalLengthCm / 100;
  }
  if (!focal_length) return kUsageStatus;
  const std::optional<double> frequency = check.Real("--frequency", words.Word("--frequency"));
  if (!frequency) return kUsageStatus;
  const std::optional<ReportFormat> format = check.Format(words.Word("--format"));
  if (!format) return kUsageStatus;
  const bool accepted = (CheckReflectorDiameter(*diameter).empty() ||
                         check.Refuse("--diameter", "muss größer als 0 sein.")) &&
                        (CheckReflectorFocalLength(*focal_length).empty() ||
                         check.Refuse("--focal-length", "darf nicht 0 sein.")) &&
                        (CheckReflectorFrequency(*frequency).empty() ||
                         check.Refuse("--frequency", "muss größer als 0 sein."));
  if (!accepted) return kUsageStatus;

  const std::optional<DishOptions> options = CheckDishOptions(check, words, *diameter, measured);
  if (!options) return kUsageStatus;

  DishRun run{};
  run.Design.Diameter = *diameter;
  run.Design.FocalLength = *focal_length;
  run.Design.Frequency = *frequency;
  ComputeReflector(run.Design);
  if (!ResultsInRange(run.Design, check)) return kUsageStatus;
  if (!(ProfileRowCount(run.Design.RadiusCm, options->StepCm) <= kMostProfileRows)) {
    check.Refuse("--step", "ist zu klein für diesen Durchmesser.");
    return kUsageStatus;
  }

  const std::optional<std::string> template_file = words.Word("--template");
  const TemplateFigures figures{run.Design.RadiusCm * 2, run.Design.FocalLengthCm, *frequency};
  if (template_file && !CheckTemplate(check, *template_file, figures, run)) return kUsageStatus;
  const std::optional<std::string> plot_file = words.Word("--plot-file");
  if (plot_file && !measured) {
    check.Refuse("--plot-file", "braucht --fit DATEI.");
    return kUsageStatus;
  }
  if (plot_file && !ChartFileKindOf(*plot_file)) {
    check.Refuse("--plot-file", "\"" + *plot_file + "\" endet nicht auf .png, .svg oder .pdf.");
    return kUsageStatus;
  }

  run.Source = depth      ? FocalLengthSource::kDepth
               : measured ? FocalLengthSource::kFit
                          : FocalLengthSource::kTyped;
  run.FocalLengthDecimals =
      run.Source == FocalLengthSource::kTyped ? TypedDecimals(*words.Word("--focal-length"), 3) : 4;
  run.DiameterDecimals = diameter_from_fit ? 4 : TypedDecimals(*words.Word("--diameter"), 3);
  run.DepthM = depth;
  run.DiameterFromFit = diameter_from_fit;
  run.Inputs = {*diameter,
                *focal_length,
                *frequency,
                options->EdgeTaperDb,
                options->SurfaceRmsMm,
                options->FeedDiameterM};
  run.SurfaceRmsFromFit = options->SurfaceRmsFromFit;
  run.StepCm = options->StepCm;
  run.Measured = measured;
  run.PlotFile = plot_file;
  WorkOutDish(run);
  for (const std::string& warning : ReflectorWarnings(*diameter, *focal_length, *frequency)) {
    context.err << "parayagi reflector: Warnung: " << warning << '\n';
  }

  if (template_file) {
    const std::string failure = EndsWith(*template_file, ".svg")
                                    ? WriteTemplateSvg(*template_file, figures)
                                    : WriteTemplatePdf(*template_file, figures);
    if (!failure.empty()) {
      context.err << "parayagi reflector: --template " << failure << '\n';
      return kWriteFailedStatus;
    }
  }
  if (plot_file) {
    const XYChart chart = FitResidualChart(*measured);
    const std::string failure = WriteChartFile(chart, *plot_file, DefaultChartSize(chart));
    ReleaseChartFonts();
    if (!failure.empty()) {
      context.err << "parayagi reflector: --plot-file " << failure << '\n';
      return kWriteFailedStatus;
    }
  }
  WriteResults(context.out, ReflectorResults(run), *format);
  return 0;
}

}  // namespace parayagi
