/*
 * Turns the words of the `offset` command into a checked set of inputs, hands them to the geometry
 * and the report, and returns the exit status. Checks run one after another through a single
 * ArgumentCheck, and the first refusal ends the run with kUsageStatus before anything is worked
 * out. The focal length comes either from the measured depth or from a paraboloid fitted to a file
 * of points, and both ways meet in one WorkOutOffset call. Rim sizes and depth are typed in metres
 * and go on in centimetres; the surface error stays in millimetres.
 */
#include "offset/offset_command.h"

#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "dialogue/command_refusal.h"
#include "dialogue/measured_file.h"
#include "feeds/helix_request.h"
#include "offset/results/offset_results.h"
#include "offset/results/offset_run.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr const char* kCommand = "offset";
// Beyond these a size is a slip of the unit, not a dish.
constexpr double kLargestRimM = 100;
// The bound on rim height over step, both in cm: a rim 200 cm high accepts steps down to 0.002 cm.
// A double, as it is compared with that quotient.
constexpr double kMostProfileRows = 100000;
constexpr std::size_t kMostSurfacePoints = 10000;
// Wider than this an offset dish is a slip of the unit (centimetres typed as metres) more often
// than a dish.
constexpr double kWidestLikelyRimM = 5;

// A real given in (low, high] or [low, high], refused with `range` otherwise.
std::optional<double> RealWithin(ArgumentCheck& check, const CommandWords& words,
                                 std::string_view name, double low, double high, bool low_too,
                                 std::string_view range) {
  // Callers leave with the usage status and add no message, so an empty result has to mean that
  // the refusal has already been reported.
  const std::optional<double> value = check.Real(name, words.Word(name));
  if (!value) return std::nullopt;
  // Negating the whole condition also turns away NaN, for which every comparison is false.
  if (!((low_too ? *value >= low : *value > low) && *value <= high)) {
    check.Refuse(name, range);
    return std::nullopt;
  }
  return value;
}

// Three stages can fail: reading the file, parsing its rows, fitting the surface. Each refusal is
// reported under --fit with the file's name, and the result is then empty.
std::optional<MeasuredSurface> MeasureFromFile(ArgumentCheck& check, const std::string& file) {
  const auto text = ReadMeasuredFile(file);
  if (const auto* refusal = std::get_if<ReadRefusal>(&text)) {
    check.Refuse("--fit", "\"" + file + "\" " + refusal->Reason);
    return std::nullopt;
  }
  const auto rows =
      ReadNumberRows(std::get<std::string>(text), 3, Tr("x, y, z in cm"), kMostSurfacePoints);
  if (const auto* refusal = std::get_if<ReadRefusal>(&rows)) {
    check.Refuse("--fit", file + ": " + refusal->Reason);
    return std::nullopt;
  }
  std::vector<SurfacePoint> points;
  for (const std::vector<double>& row : std::get<std::vector<std::vector<double>>>(rows)) {
    // The rows are taken in file order, and FitSurface gives its residuals in that same order, so
    // the index of a residual is the index of its point.
    points.push_back({row[0], row[1], row[2]});
  }
  const auto fitted = FitSurface(points);
  if (const auto* refusal = std::get_if<SurfaceFitRefusal>(&fitted)) {
    check.Refuse("--fit", file + ": " + refusal->Reason);
    return std::nullopt;
  }
  // The fit holds no reference to the points, so they can be moved out once it is done.
  return MeasuredSurface{std::move(points), std::get<SurfaceFit>(fitted), file};
}

// The rim's width and height, each above 0 and at most 100 m, the width below the height.
std::optional<OffsetRim> CheckRim(ArgumentCheck& check, const CommandWords& words) {
  const std::string_view range = Tr("muss größer als 0 und höchstens 100 m sein.");
  const std::optional<double> width =
      RealWithin(check, words, "--width", 0, kLargestRimM, false, range);
  if (!width) return std::nullopt;
  const std::optional<double> height =
      RealWithin(check, words, "--height", 0, kLargestRimM, false, range);
  if (!height) return std::nullopt;
  // Equality is refused too: the section's tilt is acos(W / H), which is 0 for a round rim and
  // undefined for a rim wider than high.
  if (!(*width < *height)) {
    check.Refuse("--width",
                 Tr("muss kleiner als --height sein: ein Offsetspiegel ist schmaler als hoch "
                    "(einen runden Spiegel rechnet parayagi reflector)."));
    return std::nullopt;
  }
  // From here on the rim is in cm: 0.9 by 1.0 m becomes 90 by 100.
  return OffsetRim{*width * 100, *height * 100};
}

// The options every run needs, all that are missing named at once; one of --depth and --fit.
bool NothingMissing(ArgumentCheck& check, const CommandWords& words) {
  // Tested apart from the list below, which takes --fit as a substitute for --depth and so asks
  // for at least one of them, not for exactly one.
  if (words.Has("--depth") && words.Has("--fit")) {
    return check.Refuse("--fit", Format(Tr("geht nicht zusammen mit %s."), {"--depth"}));
  }
  return check.AllGiven(
      words,
      {{"--width"}, {"--height"}, {"--depth", {"--fit"}, Tr("oder --fit DATEI")}, {"--frequency"}});
}

// The station and the satellite, and where the dish points: refused below the horizon.
bool CheckStation(ArgumentCheck& check, const CommandWords& words,
                  std::optional<StationAim>& station) {
  const bool latitude = words.Has("--latitude");
  const bool longitude = words.Has("--longitude");
  // No site at all is a valid run: true is returned and `station` stays empty. The options that
  // only refine a pointing are refused then, so that they are not silently ignored.
  if (!latitude && !longitude) {
    for (const char* name : {"--satellite-longitude", "--declination"}) {
      if (words.Has(name)) {
        return check.Refuse(name, Tr("geht nur mit --latitude und --longitude."));
      }
    }
    return true;
  }
  if (latitude != longitude) {
    // The refusal names the option that is absent, not the one that was given.
    return check.Refuse(latitude ? "--longitude" : "--latitude",
                        Tr("fehlt: der Standort braucht Breite und Länge."));
  }
  const std::optional<double> lat = RealWithin(check, words, "--latitude", -90, 90, true,
                                               Tr("muss zwischen -90 und 90 Grad liegen."));
  if (!lat) return false;
  const std::string_view around = Tr("muss zwischen -180 und 180 Grad liegen (Ost positiv).");
  const std::optional<double> lon =
      RealWithin(check, words, "--longitude", -180, 180, true, around);
  if (!lon) return false;
  // Kept beside the longitude, since the value alone cannot tell a default from the same number
  // typed in.
  const bool by_default = !words.Has("--satellite-longitude");
  std::optional<double> satellite = kQo100LongitudeDeg;
  if (!by_default) {
    satellite = RealWithin(check, words, "--satellite-longitude", -180, 180, true, around);
    if (!satellite) return false;
  }
  std::optional<double> declination;
  if (words.Has("--declination")) {
    declination = RealWithin(check, words, "--declination", -180, 180, true, around);
    if (!declination) return false;
  }
  const std::optional<Pointing> aim = PointAtSatellite({*lat, *lon}, *satellite);
  if (!aim) {
    return check.Refuse("--latitude",
                        Tr("und --longitude: von dort steht der Satellit unter dem Horizont."));
  }
  // Assigned only after the last check, so a refusal leaves the caller's `station` untouched.
  station = StationAim{{*lat, *lon}, *satellite, by_default, declination, *aim};
  return true;
}

}  // namespace

const std::vector<CommandOption>& OffsetOptions() {
  // Built on the first call and kept for the program's life, which the returned reference relies
  // on. The helix options follow the command's own, and the format option closes the list.
  static const std::vector<CommandOption> all = [] {
    std::vector<CommandOption> options = {
        {"--width", "M", N_("Breite des Randes in Meter, die kürzere\nAchse (Pflicht)")},
        {"--height", "M", N_("Höhe des Randes in Meter, die längere\nAchse (Pflicht)")},
        {"--depth", "M",
         N_("größte Tiefe unter einer Latte von unten\nnach oben über den Rand, in Meter:\n"
            "f = B³ / (16 Tiefe H)")},
        {"--fit", N_("DATEI"),
         N_("Messpunkte der Fläche (x, y, z in cm je\nZeile, mindestens 6): Brennweite anpassen,"
            "\nstatt --depth")},
        {"--frequency", "MHZ", N_("Frequenz in MHz, größer als 0 (Pflicht)")},
        {"--edge-taper", "DB", N_("Abfall der Speisung am Rand in dB, größer\nals 0 (Vorgabe 10)")},
        {"--surface-rms", "MM",
         N_("Oberflächenfehler rms in mm (Vorgabe 0,\nmit --fit aus den Messpunkten geschätzt)")},
        {"--step", "CM", N_("Schritt der Tiefen unter der Latte in cm\n(Vorgabe 5)")},
        {"--latitude", N_("GRAD"), N_("Breite des Standorts, Nord positiv")},
        {"--longitude", N_("GRAD"), N_("Länge des Standorts, Ost positiv")},
        {"--satellite-longitude", N_("GRAD"),
         N_("Länge des Satelliten, Ost positiv (Vorgabe\n25.9: Es'hail-2, QO-100)")},
        {"--declination", N_("GRAD"), N_("Missweisung, Ost positiv: dazu der Azimut\nam Kompass")},
        {"--feed", N_("ART"), N_("helix: eine Wendel als Speisung, mit nec2c\nnachgerechnet")},
    };
    options.insert(options.end(), HelixOptions().begin(), HelixOptions().end());
    options.push_back(FormatOption());
    return options;
  }();
  return all;
}

int RunOffsetCommand(const CommandWords& words, CommandContext& context) {
  ArgumentCheck check(kCommand, context.err);
  if (!NothingMissing(check, words)) return kUsageStatus;
  const std::optional<OffsetRim> rim = CheckRim(check, words);
  if (!rim) return kUsageStatus;
  std::optional<double> depth_cm;
  std::optional<MeasuredSurface> measured;
  if (words.Has("--depth")) {
    const std::optional<double> depth =
        RealWithin(check, words, "--depth", 0, kLargestRimM, false,
                   Tr("muss größer als 0 und höchstens 100 m sein."));
    if (!depth) return kUsageStatus;
    depth_cm = *depth * 100;
  } else {
    // NothingMissing has let exactly one of the two options through, so without --depth the word
    // for --fit is there to dereference.
    measured = MeasureFromFile(check, *words.Word("--fit"));
    if (!measured) return kUsageStatus;
  }
  const std::optional<double> frequency =
      RealWithin(check, words, "--frequency", 0, HUGE_VAL, false, Tr("muss größer als 0 sein."));
  if (!frequency) return kUsageStatus;
  const std::optional<ReportFormat> format = check.Format(words.Word("--format"));
  if (!format) return kUsageStatus;
  const std::optional<double> taper = check.RealOr(words, "--edge-taper", 10);
  if (!taper) return kUsageStatus;
  if (!(*taper > 0)) {
    check.Refuse("--edge-taper", Tr("muss größer als 0 sein."));
    return kUsageStatus;
  }
  // Empty with --depth, and also for a fit through just six points, which leaves no surplus to
  // estimate an error from. The default rms is then 0.
  const std::optional<double> sigma = measured ? measured->Fit.SurfaceSigmaMm : std::nullopt;
  const std::optional<double> rms = check.RealOr(words, "--surface-rms", sigma.value_or(0));
  if (!rms) return kUsageStatus;
  if (!(*rms >= 0)) {
    check.Refuse("--surface-rms", Tr("darf nicht negativ sein."));
    return kUsageStatus;
  }
  // A random error of the surface is smaller than the dish it lies on.
  if (!(*rms <= rim->HeightCm * 10)) {
    // The height in cm times 10 is the height in mm: for a rim 2 m high, an rms above 2000 is
    // refused.
    check.Refuse("--surface-rms", Tr("ist größer als der Spiegel (rms in mm)."));
    return kUsageStatus;
  }
  const std::optional<double> step = check.RealOr(words, "--step", 5);
  if (!step) return kUsageStatus;
  // The sign is tested first, so the division never sees a step of 0. A 200 cm rim at the default
  // 5 cm gives 40, far below the limit.
  if (!(*step > 0) || !(rim->HeightCm / *step <= kMostProfileRows)) {
    check.Refuse("--step", *step > 0 ? Tr("ist zu klein für diesen Spiegel.")
                                     : Tr("muss größer als 0 sein."));
    return kUsageStatus;
  }
  std::optional<StationAim> station;
  if (!CheckStation(check, words, station)) return kUsageStatus;
  const std::optional<std::string> feed = words.Word("--feed");
  if (feed && *feed != "helix") {
    check.Refuse("--feed", Format(Tr("\"%s\" gibt es hier nicht: helix."), {*feed}));
    return kUsageStatus;
  }
  // Called even without --feed, and told whether it was given, so helix options are checked in
  // either case.
  const HelixWords helix = CheckHelixWords(words, check, feed.has_value(), *frequency);
  if (!helix.Accepted) return kUsageStatus;

  // The sixth value records that the rms in use is the fit's estimate: true only if there is one
  // and --surface-rms did not replace it.
  const OffsetInputs inputs{
      *rim, depth_cm, *frequency, *taper, *rms, sigma && !words.Has("--surface-rms"), *step};
  // Must be read before the next statement moves `measured` away. By depth, a rim of 90 by 100 cm
  // that is 9 cm deep gives 90³ / (16 · 9 · 100) = 50.625 cm.
  const double focal =
      depth_cm ? FocalLengthFromDepth(*rim, *depth_cm) : measured->Fit.FocalLengthCm;
  const OffsetRun run = WorkOutOffset(inputs, focal, std::move(measured), std::move(station));
  // Only a warning, the run goes on: 90 meant as centimetres passes the 100 m limit and is caught
  // here, whereas 120 has already been refused.
  if (rim->WidthCm / 100 > kWidestLikelyRimM) {
    context.err << "parayagi offset: "
                << Format(Tr("Warnung: %s"),
                          {Tr("--width und --height sind in Meter: ein Offsetspiegel über 5 m "
                              "breit?")})
                << '\n';
  }
  // This refusal has to wait for the finished run, which decides whether `Wanted` exists. Without
  // a helix request the same dish still gets its report.
  if (helix.Request && !run.Wanted) {
    check.Refuse("--feed",
                 Tr("helix: dieser Spiegel lässt sich mit keiner Speisung aus dem "
                    "Brennpunkt ausleuchten (Rand 90 Grad oder mehr neben ihrer Achse)."));
    return kUsageStatus;
  }
  // The beam width of 0 stands in only when no helix was requested, as the check above has ended
  // the run otherwise.
  return WriteResultsWithHelix(OffsetResults(run), helix.Request,
                               run.Wanted ? run.Wanted->BeamWidth10DbDeg : 0, kCommand, *format,
                               context);
}

}  // namespace parayagi
