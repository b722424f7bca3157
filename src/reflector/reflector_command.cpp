#include "reflector/reflector_command.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <variant>

#include "dialogue/chart_render.h"
#include "dialogue/command_refusal.h"
#include "dialogue/measured_file.h"
#include "dialogue/number_parse.h"
#include "feeds/helix_request.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "reflector/dialogue/reflector_design.h"
#include "reflector/dialogue/reflector_entry_checks.h"
#include "reflector/dish/dish_geometry.h"
#include "reflector/dish/dish_run.h"
#include "reflector/dish/dish_template.h"
#include "reflector/dish/fit_residual_chart.h"
#include "reflector/dish/measured_points_csv.h"
#include "reflector/dish/printed_number.h"
#include "reflector/dish/unit_slips.h"
#include "reflector/results/reflector_results.h"

namespace parayagi {
namespace {

bool InRange(double value) { return std::isfinite(value) && std::fabs(value) <= kRealMax; }

// Values that extreme entries push beyond the range of a real, each with the argument to blame.
bool ResultsInRange(const ReflectorDesign& design, ArgumentCheck& check) {
  if (!InRange(design.RadiusCm)) return check.Refuse("--diameter", Tr("ist zu groß."));
  if (!InRange(design.FocalLengthCm)) return check.Refuse("--focal-length", Tr("ist zu groß."));
  // Only the rows the dish reaches are written.
  for (int row = 0; row <= LastProfileRow(design); ++row) {
    if (!InRange(design.Profile[static_cast<std::size_t>(row)].Depth)) {
      return check.Refuse("--focal-length", Tr("ist zu klein."));
    }
  }
  const DishGeometry dish = MeasureDish(design);
  if (!InRange(dish.RimDepthCm)) {
    return check.Refuse("--focal-length", Tr("ist zu klein für diesen Durchmesser."));
  }
  if (!InRange(dish.FOverD)) {
    return check.Refuse("--diameter", Tr("ist zu klein für diese Brennweite."));
  }
  if (!InRange(design.BeamWidth)) {
    return check.Refuse("--frequency", Tr("ist zu klein für diesen Durchmesser."));
  }
  return true;
}

// Beyond this many rows a step is a typing slip, not a profile.
constexpr double kMostProfileRows = 100000;
// Twice the largest dish ever built: beyond it a diameter is a slip, not a dish.
constexpr double kLargestDiameterM = 1000;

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

// The points of --fit and their paraboloid, or a refusal.
std::optional<MeasuredDish> MeasureFromFile(ArgumentCheck& check, const std::string& file) {
  const auto text = ReadMeasuredFile(file);
  if (const auto* refusal = std::get_if<ReadRefusal>(&text)) {
    check.Refuse("--fit", "\"" + file + "\" " + refusal->Reason);
    return std::nullopt;
  }
  const auto read = ReadMeasuredPoints(std::get<std::string>(text));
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

// The options every run needs, all that are missing named at once.
bool NothingMissing(ArgumentCheck& check, const CommandWords& words) {
  return check.AllGiven(
      words, {{"--diameter", {"--fit"}},
              {"--focal-length", {"--depth", "--fit"}, Tr("oder --depth M oder --fit DATEI")},
              {"--frequency"}});
}

// Exactly one of --focal-length, --depth and --fit gives the focal length.
bool OneFocalLengthSource(ArgumentCheck& check, const CommandWords& words) {
  const char* given = nullptr;
  for (const char* name : {"--focal-length", "--depth", "--fit"}) {
    if (!words.Has(name)) continue;
    if (given) {
      return check.Refuse(name, Format(Tr("geht nicht zusammen mit %s."), {given}));
    }
    given = name;
  }
  return true;
}

// The feed, surface and profile options, each checked against its range.
struct DishOptions {
  double EdgeTaperDb;
  double SurfaceRmsMm;
  bool SurfaceRmsFromFit;
  double FeedDiameterM;
  double StepCm;
  std::optional<double> CanDiameterMm;
};

std::optional<DishOptions> CheckDishOptions(ArgumentCheck& check, const CommandWords& words,
                                            double diameter,
                                            const std::optional<MeasuredDish>& measured) {
  const std::optional<double> taper = check.RealOr(words, "--edge-taper", 10);
  if (!taper) return std::nullopt;
  if (!(*taper > 0)) {
    check.Refuse("--edge-taper", Tr("muss größer als 0 sein."));
    return std::nullopt;
  }
  // Measured points tell the surface's rms better than a guess, where there are more of
  // them than the curve takes.
  const std::optional<double> surface_sigma =
      measured ? measured->Fit.SurfaceSigmaMm : std::nullopt;
  const std::optional<double> rms = check.RealOr(words, "--surface-rms", surface_sigma.value_or(0));
  if (!rms) return std::nullopt;
  if (!(*rms >= 0)) {
    check.Refuse("--surface-rms", Tr("darf nicht negativ sein."));
    return std::nullopt;
  }
  // A random error of the surface is smaller than the dish it lies on.
  if (!(*rms <= diameter * 1000)) {
    check.Refuse("--surface-rms", Tr("ist größer als der Durchmesser des Spiegels (rms in mm)."));
    return std::nullopt;
  }
  const std::optional<double> feed = check.RealOr(words, "--feed-diameter", 0);
  if (!feed) return std::nullopt;
  if (!(*feed >= 0 && *feed < diameter)) {
    check.Refuse("--feed-diameter", Tr("muss zwischen 0 und dem Durchmesser liegen."));
    return std::nullopt;
  }
  const std::optional<double> step = check.RealOr(words, "--step", 5);
  if (!step) return std::nullopt;
  if (!(*step > 0)) {
    check.Refuse("--step", Tr("muss größer als 0 sein."));
    return std::nullopt;
  }
  std::optional<double> can;
  if (words.Has("--can-diameter")) {
    can = check.Real("--can-diameter", words.Word("--can-diameter"));
    if (!can) return std::nullopt;
  }
  return DishOptions{*taper, *rms, surface_sigma && !words.Has("--surface-rms"), *feed, *step, can};
}

// The can must carry TE11 and nothing else at the frequency.
bool CheckCan(ArgumentCheck& check, std::optional<double> can_mm, double frequency_mhz) {
  if (!can_mm) return true;
  const CoffeeCanFeed band = DesignCoffeeCan(frequency_mhz, std::nullopt);
  if (CarriesOnlyTe11(band, *can_mm)) return true;
  return check.Refuse(
      "--can-diameter",
      Format(
          Tr("%s mm liegt nicht zwischen %s und %s mm: nur dort läuft bei %s MHz allein TE11 "
             "(darunter nichts, darüber auch TM01)."),
          {PrintedNumber("%.4g", *can_mm), PrintedNumber("%.1f", band.MinInnerDiameterMm),
           PrintedNumber("%.1f", band.MaxInnerDiameterMm), PrintedNumber("%.6g", frequency_mhz)}));
}

// --template's name and size: its plan, with the run's file and page count set.
std::optional<TemplatePlan> CheckTemplate(ArgumentCheck& check, const std::string& file,
                                          const TemplateFigures& figures, DishRun& run) {
  const bool svg = EndsWith(file, ".svg");
  if (!svg && !EndsWith(file, ".pdf")) {
    check.Refuse("--template", Format(Tr("\"%s\" endet weder auf .svg noch auf .pdf."), {file}));
    return std::nullopt;
  }
  if (!(figures.FocalLengthCm > 0)) {
    check.Refuse("--template", Tr("braucht eine positive Brennweite."));
    return std::nullopt;
  }
  const auto planned = PlanTemplate(figures, svg ? TemplateKind::kSvg : TemplateKind::kPdf);
  if (const auto* refusal = std::get_if<std::string>(&planned)) {
    check.Refuse("--template", *refusal);
    return std::nullopt;
  }
  const TemplatePlan& plan = std::get<TemplatePlan>(planned);
  run.TemplatePages = static_cast<int>(plan.Pages.size());
  run.TemplateFile = file;
  return plan;
}

}  // namespace

const std::vector<CommandOption>& ReflectorOptions() {
  // The help and the words for values German, translated where --help shows them.
  static const std::vector<CommandOption> options = {
      {"--diameter", "M", N_("Durchmesser in Meter, über 0 bis 1000\n(Pflicht, außer mit --fit)")},
      {"--focal-length", "M", N_("Brennweite in Meter, nicht 0 (oder --depth\noder --fit)")},
      {"--depth", "M", N_("Tiefe in der Mitte in Meter, größer als 0:\nf = D² / (16 Tiefe)")},
      {"--frequency", "MHZ", N_("Frequenz in MHz, größer als 0 (Pflicht)")},
      {"--edge-taper", "DB",
       N_("Abfall der Speisung am Randwinkel in dB,\ngrößer als 0 (Vorgabe 10)")},
      {"--surface-rms", "MM",
       N_("Oberflächenfehler rms in mm (Vorgabe 0,\nmit --fit aus den Messpunkten geschätzt)")},
      {"--feed-diameter", "M",
       N_("Durchmesser der Speisung vor dem Spiegel\nin Meter (Vorgabe 0)")},
      {"--step", "CM", N_("Schritt des Tiefenprofils in cm (Vorgabe 5)")},
      {"--template", N_("DATEI"),
       N_("Schablone 1:1 als DATEI.svg (ein Blatt)\noder DATEI.pdf (A4-Seiten)")},
      {"--fit", N_("DATEI"),
       N_("Messpunkte (Radius, Tiefe in cm je Zeile,\nhöchstens 10000 Punkte und 1 MB):\n"
          "Brennweite des Spiegels anpassen")},
      {"--plot-file", N_("DATEI"),
       N_("mit --fit: Abweichungen über dem Radius als\nDATEI.png, .svg oder .pdf")},
      {"--can-diameter", "MM",
       N_("Innendurchmesser Ihrer Dose in mm\n(Vorgabe: Mitte des TE11-Bereichs)")},
      {"--feed", N_("ART"),
       N_("can (Vorgabe): eine Dose als Speisung;\nhelix: eine Wendel, mit nec2c nachgerechnet")},
  };
  static const std::vector<CommandOption> all = [] {
    std::vector<CommandOption> joined = options;
    joined.insert(joined.end(), HelixOptions().begin(), HelixOptions().end());
    joined.push_back(FormatOption());
    return joined;
  }();
  return all;
}

int RunReflectorCommand(const CommandWords& words, CommandContext& context) {
  ArgumentCheck check("reflector", context.err);
  if (!NothingMissing(check, words) || !OneFocalLengthSource(check, words)) return kUsageStatus;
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
      check.Refuse("--depth", Tr("muss größer als 0 sein."));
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
                         check.Refuse("--diameter", Tr("muss größer als 0 sein."))) &&
                        (CheckReflectorFocalLength(*focal_length).empty() ||
                         check.Refuse("--focal-length", Tr("darf nicht 0 sein."))) &&
                        (CheckReflectorFrequency(*frequency).empty() ||
                         check.Refuse("--frequency", Tr("muss größer als 0 sein.")));
  if (!accepted) return kUsageStatus;

  const std::optional<DishOptions> options = CheckDishOptions(check, words, *diameter, measured);
  if (!options) return kUsageStatus;

  DishRun run{};
  run.Design.Diameter = *diameter;
  run.Design.FocalLength = *focal_length;
  run.Design.Frequency = *frequency;
  ComputeReflector(run.Design);
  if (!ResultsInRange(run.Design, check)) return kUsageStatus;
  if (!(*diameter <= kLargestDiameterM)) {
    check.Refuse(diameter_from_fit ? "--fit" : "--diameter",
                 diameter_from_fit
                     ? Tr("ergibt mehr als 1000 m Durchmesser: so große Spiegel gibt es nicht.")
                     : Tr("ist größer als 1000 m: so große Spiegel gibt es nicht."));
    return kUsageStatus;
  }
  if (!(ProfileRowCount(run.Design.RadiusCm, options->StepCm) <= kMostProfileRows)) {
    check.Refuse("--step", Tr("ist zu klein für diesen Durchmesser."));
    return kUsageStatus;
  }
  if (!CheckCan(check, options->CanDiameterMm, *frequency)) return kUsageStatus;
  const std::string feed = words.Word("--feed").value_or("can");
  if (feed != "can" && feed != "helix") {
    check.Refuse("--feed", Format(Tr("\"%s\" gibt es hier nicht: can oder helix."), {feed}));
    return kUsageStatus;
  }
  if (feed == "helix" && options->CanDiameterMm) {
    check.Refuse("--can-diameter", Tr("geht nicht zusammen mit --feed helix."));
    return kUsageStatus;
  }
  const HelixWords helix = CheckHelixWords(words, check, feed == "helix", *frequency);
  if (!helix.Accepted) return kUsageStatus;

  const std::optional<std::string> template_file = words.Word("--template");
  const TemplateFigures figures{run.Design.RadiusCm * 2, run.Design.FocalLengthCm, *frequency};
  std::optional<TemplatePlan> plan;
  if (template_file) {
    plan = CheckTemplate(check, *template_file, figures, run);
    if (!plan) return kUsageStatus;
  }
  const std::optional<std::string> plot_file = words.Word("--plot-file");
  if (plot_file && !measured) {
    check.Refuse("--plot-file", Tr("braucht --fit DATEI."));
    return kUsageStatus;
  }
  if (plot_file && !ChartFileKindOf(*plot_file)) {
    check.Refuse("--plot-file",
                 Format(Tr("\"%s\" endet nicht auf .png, .svg oder .pdf."), {*plot_file}));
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
  run.CanDiameterMm = options->CanDiameterMm;
  run.Measured = measured;
  run.PlotFile = plot_file;
  run.HelixFeed = helix.Request.has_value();
  WorkOutDish(run);
  const std::optional<double> wanted = WantedFeedWidthDeg(run);
  if (helix.Request && !wanted) {
    check.Refuse("--feed", Tr("helix: für diesen Spiegel gibt es keine -10-dB-Breite der Speisung "
                              "(zu tief oder ohne cos^q-Modell)."));
    return kUsageStatus;
  }
  std::vector<std::string> warnings = ReflectorWarnings(*diameter, *focal_length, *frequency);
  for (std::string& warning : UnitSlipWarnings(run)) warnings.push_back(std::move(warning));
  for (const std::string& warning : warnings) {
    context.err << "parayagi reflector: " << Format(Tr("Warnung: %s"), {warning}) << '\n';
  }

  if (plan) {
    const std::string failure = WriteTemplate(*template_file, *plan);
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
  return WriteResultsWithHelix(ReflectorResults(run), helix.Request, wanted.value_or(0),
                               "reflector", *format, context);
}

}  // namespace parayagi
