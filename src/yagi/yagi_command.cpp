/*
 * Turns the words of the yagi command into an antenna, its nec2c figures and an exit status. The
 * words are first checked into a Request and a TuningRequest, and Build makes the antenna from
 * them or from a design file; a refusal up to there ends with the usage status. The driven
 * element's resonance and the tuning come next, and the deck, check, drilling plan and results
 * follow from the model they leave, so this order must hold. A failed nec2c run only marks the
 * status and the results still come out, while a failed write or a signal ends the command.
 */
#include "yagi/yagi_command.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "dialogue/chart_render.h"
#include "dialogue/command_refusal.h"
#include "dialogue/number_format.h"
#include "dialogue/number_parse.h"
#include "dialogue/result_writers.h"
#include "dialogue/wavelength.h"
#include "nec/antenna_figures.h"
#include "nec/parallel_runs.h"
#include "platform/process/file_replace.h"
#include "yagi/check/design_check.h"
#include "yagi/check/yagi_plot_output.h"
#include "yagi/design/cut_list.h"
#include "yagi/design/dl6wu_design.h"
#include "yagi/design/drilling_plan.h"
#include "yagi/design/nec_model_check.h"
#include "yagi/design/yagi_build.h"
#include "yagi/design/yagi_run.h"
#include "yagi/dialogue/yagi_data_entry.h"
#include "yagi/dialogue/yagi_design.h"
#include "yagi/dialogue/yagi_frequency_check.h"
#include "yagi/files/file_build.h"
#include "yagi/results/drilling_group.h"
#include "yagi/results/tuning_groups.h"
#include "yagi/results/yagi_results.h"
#include "yagi/tuning/design_tuning.h"
#include "yagi/tuning/tuning_run.h"
#include "yagi/yagi_file_outputs.h"
#include "yagi/yagi_file_words.h"

namespace parayagi {
namespace {

// Picks the rules that give the element list; MethodBuild looks at it only when no design file is
// loaded. Each method has its own range of element counts, tested in Check.
enum class Method { kClassic, kDl6wu };

// Filled by Check and returned only after the last test has passed, so later steps use it without
// testing again. Frequency is in MHz. Band stays empty when neither the words nor the file give
// one, and RunYagiCommand then takes DefaultBand.
struct Request {
  double Frequency;
  int Elements;
  Method Design;
  ReportFormat Format;
  CutOptions Options;
  std::optional<BandEdges> Band;
  std::optional<PlotRequest> Plot;    // the check's charts; asking for them asks for the check
  std::vector<std::string> Warnings;  // where the figures lose their meaning
  std::string Table;                  // the CSV's table: the cut list, or the check's sweep
  bool Engine;                        // nec2c runs or a deck is written
};

// Both bounds are also written out in the help text of --evaluations, so a change here needs one
// there.
constexpr int kMinEvaluations = 20;
// About 4 minutes on 15 cores at 15 elements, half an hour on two.
constexpr int kMostEvaluations = 100000;

// Reads a number and refuses a negative one, and zero as well unless zero_too is set. An empty
// result means that the command must end, so callers ask Has first: a word that was not given
// would otherwise look like a refusal.
std::optional<double> Positive(ArgumentCheck& check, const CommandWords& words,
                               std::string_view name, bool zero_too = false) {
  const std::optional<double> value = check.Real(name, words.Word(name));
  if (!value) return std::nullopt;
  if (*value < 0 || (*value == 0 && !zero_too)) {
    check.Refuse(name, zero_too ? "darf nicht negativ sein." : "muss größer als 0 sein.");
    return std::nullopt;
  }
  return value;
}

// Built at the first call and kept, so the reference stays valid; YagiOptions appends these
// entries to its own. The defaults and limits in the texts are plain copies of what
// CheckTuningWords enforces, and the line breaks in them are set by hand.
const std::vector<CommandOption>& TuningOptions() {
  static const std::vector<CommandOption> options = {
      {"--optimise", "",
       "Längen und Positionen mit nec2c optimieren:\nhöchster Gewinn bei Vor-Rück-Verhältnis\n"
       "und SWR im Band (--check-Band); mit Prüfung;\nerreicht in jedem Schritt und mit doppelt\n"
       "so vielen Segmenten"},
      {"--free-boom", "", "mit --optimise: die Boomlänge darf sich\nändern"},
      {"--min-fb", "DB",
       "Ziel der Optimierung: Vor-Rück-Verhältnis\nim Band mindestens (Vorgabe 20)"},
      {"--max-swr", "X", "Ziel der Optimierung: SWR im Band höchstens\n(Vorgabe 1,5)"},
      {"--evaluations", "N", "nec2c-Rechnungen der Optimierung, 20 bis\n100000 (Vorgabe 1200)"},
      {"--seed", "N",
       "Startwert des Zufalls für --optimise und\n--tolerance, 0 bis 2^63-1 (Vorgabe 1)"},
      {"--tolerance", "MM",
       "Nachbau-Toleranz: 200 Nachbauten mit so\nstreuenden Längen (Standardabweichung,\n"
       "höchstens ein Fünftel des kürzesten\nElements) und das Element, das allein am\n"
       "meisten ändert"},
      {"--position-tolerance", "MM",
       "mit --tolerance: Streuung der Positionen\n(Vorgabe 0, höchstens ein Zehntel des\n"
       "kleinsten Abstands)"},
      {"--match", "ART",
       "Anpassung an 50 Ohm: folded-dipole, hairpin,\ngamma oder quarter-wave; Prüfung und\n"
       "Optimierung rechnen das SWR nach ihr"},
      {"--velocity-factor", "VF",
       "Verkürzungsfaktor des Koaxkabels für Balun\nund Viertelwellenleitung (Vorgabe 0,66)"},
  };
  return options;
}

// Tests an option against the one it depends on before reading its value, so --min-fb without
// --optimise is refused for that reason even if its number is unreadable too. The first refusal
// ends the function. With none of the options given, the result asks for no optimisation, no
// tolerance run and no match.
std::optional<TuningRequest> CheckTuningWords(const CommandWords& words, ArgumentCheck& check) {
  // The values go in by position and must follow the field order of TuningRequest. The empty
  // braces leave the goals at their defaults, so --min-fb and --max-swr each replace just their
  // own.
  TuningRequest request{words.Flag("--optimise"),
                        words.Flag("--free-boom"),
                        {},
                        kDefaultEvaluations,
                        kDefaultSeed,
                        std::nullopt,
                        0,
                        std::nullopt};
  for (const char* name : {"--free-boom", "--min-fb", "--max-swr", "--evaluations"}) {
    // --free-boom takes no value and is read with Flag, the other three with Has; asking both lets
    // one loop serve them all.
    if ((words.Has(name) || words.Flag(name)) && !request.Optimise) {
      check.Refuse(name, "gilt nur für --optimise.");
      return std::nullopt;
    }
  }
  // Two steps draw random numbers, the optimisation and the rebuilds of --tolerance, so either one
  // gives the seed a use.
  if (words.Has("--seed") && !request.Optimise && !words.Has("--tolerance")) {
    check.Refuse("--seed", "gilt nur für --optimise und --tolerance.");
    return std::nullopt;
  }
  if (words.Has("--min-fb")) {
    const std::optional<double> fb = check.Real("--min-fb", words.Word("--min-fb"));
    if (!fb) return std::nullopt;
    request.Goal.MinFrontToBackDb = *fb;
  }
  if (words.Has("--max-swr")) {
    const std::optional<double> swr = check.Real("--max-swr", words.Word("--max-swr"));
    if (!swr) return std::nullopt;
    // The SWR is (1 + r) / (1 - r) for a reflection r, which is 1 at r = 0 and grows from there,
    // so a goal below 1 could not be met by any antenna.
    if (*swr < 1) {
      check.Refuse("--max-swr", "muss mindestens 1 sein.");
      return std::nullopt;
    }
    request.Goal.MaxSwr = *swr;
  }
  if (words.Has("--evaluations")) {
    const auto count = check.Count("--evaluations", words.Word("--evaluations"), kMinEvaluations,
                                   kMostEvaluations);
    if (!count) return std::nullopt;
    // Count was given 100000 as its upper bound, so the value fits an int.
    request.Evaluations = static_cast<int>(*count);
  }
  if (words.Has("--seed")) {
    // Every seed a whole number of the results can hold.
    const auto seed =
        check.Count("--seed", words.Word("--seed"), 0, std::numeric_limits<long long>::max());
    if (!seed) return std::nullopt;
    request.Seed = *seed;
  }
  if (words.Has("--position-tolerance") && !words.Has("--tolerance")) {
    check.Refuse("--position-tolerance", "gilt nur mit --tolerance.");
    return std::nullopt;
  }
  if (words.Has("--tolerance")) {
    // Zero is accepted and still asks for the tolerance run, because later code tests whether
    // LengthToleranceMm is present, not how large it is. This allows a run in which only the
    // positions scatter.
    request.LengthToleranceMm = Positive(check, words, "--tolerance", true);
    if (!request.LengthToleranceMm) return std::nullopt;
  }
  if (words.Has("--position-tolerance")) {
    const auto position = Positive(check, words, "--position-tolerance", true);
    if (!position) return std::nullopt;
    request.PositionToleranceMm = *position;
  }
  if (words.Has("--velocity-factor") && !words.Has("--match")) {
    check.Refuse("--velocity-factor", "gilt nur mit --match.");
    return std::nullopt;
  }
  if (words.Has("--match")) {
    // Word can be dereferenced because Has has just confirmed the option.
    const std::string name = *words.Word("--match");
    const std::optional<MatchKind> kind = MatchKindNamed(name);
    if (!kind) {
      check.Refuse("--match", "\"" + name +
                                  "\" gibt es nicht (folded-dipole, hairpin, gamma oder "
                                  "quarter-wave).");
      return std::nullopt;
    }
    // The default factor goes in first, so --velocity-factor has only this one member to replace
    // and the match is complete without it.
    request.Match = MatchChoice{*kind, kDefaultVelocityFactor};
    if (words.Has("--velocity-factor")) {
      const auto factor = Positive(check, words, "--velocity-factor");
      if (!factor) return std::nullopt;
      // Positive has already refused 0, so the accepted range is above 0 up to and including 1. A
      // factor of 0.66 makes a quarter wave of cable 0.66 times as long as one in free space.
      if (*factor > 1) {
        check.Refuse("--velocity-factor", "liegt zwischen 0 und 1.");
        return std::nullopt;
      }
      request.Match->VelocityFactor = *factor;
    }
  }
  return request;
}

// Nothing in `plot` when neither option is given; false after a refusal.
bool PlotWords(const CommandWords& words, ArgumentCheck& check, std::optional<PlotRequest>& plot) {
  const std::optional<std::string> name = words.Word("--plot");
  const std::optional<std::string> file = words.Word("--plot-file");
  if (!name && !file) return true;
  // A file without --plot means both charts. Only a given name can leave charts empty, which is
  // why the refusal below may dereference name.
  std::optional<YagiPlot> charts = YagiPlot::kAll;
  if (name) charts = YagiPlotByName(*name);
  if (!charts) {
    return check.Refuse("--plot", "\"" + *name + "\" gibt es nicht (pattern, swr oder all).");
  }
  // The ending decides the file format, so it is tested here, before nec2c has spent time on
  // charts that could not be written.
  if (file && !ChartFileKindOf(*file)) {
    return check.Refuse("--plot-file", "\"" + *file + "\" endet nicht auf .png, .svg oder .pdf.");
  }
  plot = PlotRequest{*charts, file};
  return true;
}

// Splits the word at its first colon and reads both sides, so 144:146 gives 144 and 146. Without a
// colon both sides stay empty and the word is refused in the same way as one with an unreadable
// number.
std::optional<BandEdges> BandWords(ArgumentCheck& check, const std::string& word) {
  const std::size_t colon = word.find(':');
  const auto low = colon == std::string::npos
                       ? std::nullopt
                       : ParseRealWord(WithDecimalPoint(word.substr(0, colon)));
  const auto high = colon == std::string::npos
                        ? std::nullopt
                        : ParseRealWord(WithDecimalPoint(word.substr(colon + 1)));
  if (!low || !high) {
    check.Refuse("--band", "\"" + word + "\" ist kein Band: VON:BIS in MHz, etwa 144:146.");
    return std::nullopt;
  }
  // Requires 0 < low < high, so a band without width such as 144:144 is refused. Whether the
  // design frequency lies inside is tested in Check, which knows it.
  if (*low <= 0 || *high <= *low) {
    check.Refuse("--band",
                 "muss mit einer Frequenz über 0 beginnen und bis zu einer höheren "
                 "reichen.");
    return std::nullopt;
  }
  return BandEdges{*low, *high};
}

// The frequency: as given, else the file's.
std::optional<double> FrequencyWords(const CommandWords& words, ArgumentCheck& check,
                                     const FileWords& file) {
  if (!file.Loaded || words.Has("--frequency")) {
    return check.Real("--frequency", words.Word("--frequency"));
  }
  // A file frequency of 0 or below counts as not given. Check does not demand --frequency for a
  // loaded design, so the missing case has to be refused here.
  if (file.Loaded->Input.Design.FrequencyMhz > 0) return file.Loaded->Input.Design.FrequencyMhz;
  check.Refuse("--frequency", "fehlt: " + DesignNamed(*file.Loaded) + " nennt keine Frequenz.");
  return std::nullopt;
}

// What the antenna a file gives asks of the other words and of the NEC-2 model; the build of it.
bool LoadedWords(const CommandWords& words, ArgumentCheck& check, const LoadedDesign& loaded,
                 bool engine, Request& request) {
  const DesignFile& design = loaded.Input.Design;
  // A boom in the file excludes the two boom words rather than giving way to them, so the message
  // can point to the line that names it.
  if (design.OnBoom) {
    for (const char* name : {"--boom-diameter", "--mounting"}) {
      if (words.Has(name)) {
        return check.Refuse(name, "gilt nicht: " + DesignNamed(loaded) + " nennt den Boom (Zeile " +
                                      std::to_string(design.BoomLine) + ").");
      }
    }
    // From here on Options.OnBoom holds the boom whichever source gave it; the trial build at the
    // end of this function already reads it from there.
    request.Options.OnBoom = design.OnBoom;
  }
  // The file's band goes with the file's own frequency. If --frequency moves a design with the
  // band 144:146 to 432 MHz, that band no longer contains it, and the test for this in Check has
  // already run by the time this function is called.
  if (!request.Band && design.Band && !words.Has("--frequency")) request.Band = design.Band;
  // The file was read before the frequency was settled, since --frequency may replace the file's
  // own, so the elements are tested against it only now.
  if (const auto refusal = CheckAtFrequency(design.Elements, request.Frequency)) {
    return check.Refuse(DesignNamed(loaded) + ",",
                        "Zeile " + std::to_string(refusal->Line) + ": " + refusal->Reason);
  }
  // Each element alone as NEC-2 would model it, so that a refusal names its line.
  for (const FileElement& element : design.Elements) {
    // Works in two stages: the diameter alone, then, if that passes, a model holding just this
    // element at its length. With no neighbours in the model, a refusal can only be due to this
    // element. Build checks the whole antenna later.
    NecModelCheck nec_model = CheckNecModel(request.Frequency, element.DiameterMm);
    if (nec_model.refusal.empty()) {
      // The model takes lengths in centimetres but diameters in millimetres, so an element of 1000
      // mm goes in as 100 while its diameter is passed unchanged.
      nec_model = CheckNecModel(
          YagiModel{request.Frequency,
                    {{ElementRole::kDriven, 0, 0, element.LengthMm / 10, element.DiameterMm}}});
    }
    // A refusal counts only if the engine is needed; a plain cut list may hold an element that
    // NEC-2 cannot model.
    if (engine && !nec_model.refusal.empty()) {
      // The diameter came from the file, so blaming --element-diameter would name a word the user
      // need not have given. Such a refusal is reworded to name the file and the element's line;
      // others keep their own argument.
      return check.Refuse(
          nec_model.argument == "--element-diameter" ? DesignNamed(loaded) + ","
                                                     : nec_model.argument,
          nec_model.argument == "--element-diameter"
              ? "Zeile " + std::to_string(element.Line) + ": das Element " + nec_model.refusal
              : nec_model.refusal);
    }
  }
  // A trial build whose result is dropped: only its success matters. MethodBuild later builds
  // again and dereferences the result without a test, relying on this one. The false stands for
  // the bond of the driven element, which depends on --match, and that word is read only after
  // Check.
  const bool buildable = BuildOfFile(design.Elements, request.Frequency, request.Options.OnBoom,
                                     false, loaded.Input.LengthsToCut)
                             .has_value();
  // Only the file's boom can be too thick here: one the words give is refused before.
  if (!buildable) {
    return check.Refuse(DesignNamed(loaded) + ",",
                        "Zeile " + std::to_string(design.BoomLine) +
                            ": der Boom ist zu dick: die Boomkorrektur gilt nur unter 0,055 "
                            "Wellenlängen.");
  }
  return true;
}

// Reads the words one by one, then holds them against each other, and tests the antenna against
// NEC-2 near the end, when frequency, diameter and boom are settled. The first refusal ends it, so
// the user sees one problem at a time.
std::optional<Request> Check(const CommandWords& words, ArgumentCheck& check,
                             const FileWords& file) {
  if (!file.Loaded && !check.AllGiven(words, {{"--frequency"}, {"--elements"}})) {
    return std::nullopt;
  }
  const std::optional<double> frequency = FrequencyWords(words, check, file);
  if (!frequency) return std::nullopt;
  // A loaded design brings its own count, so --elements is not read for it, and the ranges further
  // down, which belong to the two methods, are not applied.
  const std::optional<std::int16_t> elements =
      file.Loaded ? std::optional<std::int16_t>(
                        static_cast<std::int16_t>(file.Loaded->Input.Design.Elements.size()))
                  : check.Integer("--elements", words.Word("--elements"));
  if (!elements) return std::nullopt;
  const std::optional<ReportFormat> format = check.Format(words.Word("--format"));
  if (!format) return std::nullopt;
  // Starts as a classic design with the default element diameter, no boom and no band; the words
  // below replace single entries. The values go in by position, in the field order of Request.
  Request request{*frequency,
                  *elements,
                  Method::kClassic,
                  *format,
                  {kDefaultElementDiameterMm, std::nullopt, words.Flag("--nominal")},
                  std::nullopt,
                  std::nullopt,
                  {},
                  {},
                  false};
  // Has to come before --table, because a plot request includes the check and so makes the sweep
  // table available.
  if (!PlotWords(words, check, request.Plot)) return std::nullopt;
  if (const std::optional<std::string> table = words.Word("--table")) {
    if (*table != "elements" && *table != "sweep") {
      check.Refuse("--table", "\"" + *table + "\" gibt es nicht (elements oder sweep).");
      return std::nullopt;
    }
    if (request.Format != ReportFormat::kCsv) {
      check.Refuse("--table", "gilt nur für --format csv.");
      return std::nullopt;
    }
    // The sweep table is filled from the check over the band. --optimise and --plot run that check
    // too, so each of them is enough.
    if (*table == "sweep" && !words.Flag("--check") && !words.Flag("--optimise") && !request.Plot) {
      check.Refuse("--table", "sweep gibt es nur mit --check.");
      return std::nullopt;
    }
    request.Table = *table;
  }
  if (words.Has("--element-diameter")) {
    const std::optional<double> given = Positive(check, words, "--element-diameter");
    if (!given) return std::nullopt;
    request.Options.ElementDiameterMm = *given;
  }
  if (const std::optional<std::string> method = words.Word("--method")) {
    if (*method == "dl6wu") {
      request.Design = Method::kDl6wu;
    } else if (*method != "classic") {
      check.Refuse("--method", "\"" + *method + "\" gibt es nicht (classic oder dl6wu).");
      return std::nullopt;
    }
  }
  // The two words come as a pair. If just one is given the two answers differ, and the refusal
  // names the one that is there. After this test --boom-diameter alone shows that --mounting can
  // be dereferenced.
  if (words.Has("--boom-diameter") != words.Has("--mounting")) {
    check.Refuse(words.Has("--mounting") ? "--mounting" : "--boom-diameter",
                 "geht nur zusammen mit --boom-diameter MM --mounting through|insulated|above.");
    return std::nullopt;
  }
  if (words.Has("--boom-diameter")) {
    const std::optional<double> boom = Positive(check, words, "--boom-diameter");
    if (!boom) return std::nullopt;
    const std::string mounting = *words.Word("--mounting");
    // Starts at through, so that word needs no branch of its own and merely has to be kept out of
    // the final refusal.
    BoomMounting how = BoomMounting::kThrough;
    if (mounting == "insulated") {
      how = BoomMounting::kInsulated;
    } else if (mounting == "above") {
      how = BoomMounting::kAbove;
    } else if (mounting != "through") {
      check.Refuse("--mounting",
                   "\"" + mounting + "\" gibt es nicht (through, insulated oder above).");
      return std::nullopt;
    }
    request.Options.OnBoom = Boom{*boom, how};
  }
  if (words.Has("--band")) {
    // A band matters only to steps that work across it or store it. The plain cut list and
    // --analyse, which calculates a single frequency, have no use for one.
    if (!words.Flag("--check") && !request.Plot && !words.Flag("--optimise") &&
        !words.Has("--tolerance") && !words.Has("--match") && !file.Sheet && !file.Save) {
      check.Refuse("--band",
                   "gilt nur für --check, --plot, --sheet, --save, --optimise, --tolerance und "
                   "--match.");
      return std::nullopt;
    }
    request.Band = BandWords(check, *words.Word("--band"));
    if (!request.Band) return std::nullopt;
  }
  // Must precede the thickness further down, which divides by the wavelength: that exists only for
  // a frequency above 0.
  if (*frequency <= 0) {
    check.Refuse("--frequency", "muss größer als 0 sein.");
    return std::nullopt;
  }
  // The dialogue's own limit, so both refuse the same frequencies near 0.
  if (!CheckYagiFrequency(*frequency).empty()) {
    check.Refuse("--frequency", "ist zu klein: die Längen überschreiten den Zahlenbereich.");
    return std::nullopt;
  }
  // The check judges the antenna across the band round its design frequency.
  if (request.Band && (*frequency < request.Band->LowMhz || *frequency > request.Band->HighMhz)) {
    check.Refuse("--band", "enthält die Mittenfrequenz nicht (" +
                               GermanNumber(*frequency, DecimalsNeeded(*frequency, 6)) + " MHz).");
    return std::nullopt;
  }
  // The range depends on the method: 20 elements are refused here but pass with dl6wu. The limits
  // are spelled out in the messages and in the help text as well.
  if (!file.Loaded && request.Design == Method::kClassic &&
      (*elements < kMinElements || *elements > kMaxElements)) {
    check.Refuse("--elements", "muss zwischen 3 und 15 liegen.");
    return std::nullopt;
  }
  if (!file.Loaded && request.Design == Method::kDl6wu &&
      (*elements < kMinDl6wuElements || *elements > kMaxDl6wuElements)) {
    check.Refuse("--elements", "muss mit --method dl6wu zwischen 6 und 40 liegen.");
    return std::nullopt;
  }
  // The deck takes all of standard output; the results would have nowhere to go.
  if (words.Word("--nec") == "-" &&
      (words.Has("--format") || words.Flag("--analyse") || words.Flag("--check") || request.Plot ||
       words.Has("--tolerance"))) {
    check.Refuse("--nec -",
                 "schreibt nur die Kartenliste; --format, --analyse, --check und --tolerance "
                 "gehen mit --nec DATEI.");
    return std::nullopt;
  }
  if (std::string warning = YagiFrequencyWarning(*frequency); !warning.empty()) {
    request.Warnings.push_back(std::move(warning));
  }
  // Millimetres become centimetres before the division, which gives the diameter in wavelengths: 4
  // mm at 145 MHz is 0.4 / 206.75, about 0.0019, well below the 0.02 where the warning starts.
  const double thickness = request.Options.ElementDiameterMm / 10 / WavelengthCm(*frequency);
  // Warns only in the stretch where the diameter correction still applies but has become coarse.
  // With --nominal the lengths stay uncorrected, so there is nothing to warn about.
  if (!request.Options.Nominal && thickness > kAccurateCorrectionWavelengths &&
      thickness <= kThickestCorrectedWavelengths) {
    request.Warnings.push_back("--element-diameter ist " + ShortGermanNumber(thickness, 4) +
                               " Wellenlängen dick: über 0,02 weicht die Durchmesserkorrektur "
                               "um mehr als 5 % vom Blindwiderstand in nec2c ab (--check "
                               "rechnet den Zuschnitt nach).");
  }
  // What no NEC-2 model holds is refused before the engine runs or a deck is written.
  const bool engine = words.Has("--nec") || words.Flag("--analyse") || words.Flag("--check") ||
                      request.Plot || words.Flag("--optimise") || words.Has("--tolerance") ||
                      words.Has("--match") || request.Design == Method::kDl6wu || file.Sheet ||
                      (file.Loaded && file.Loaded->Input.Design.Match);
  // The dl6wu method needs the engine without any further word, since nec2c sets its driven
  // element, and a match stored in the file counts like --match. Build reads this flag again for
  // the complete model.
  request.Engine = engine;
  if (file.Loaded) {
    if (!LoadedWords(words, check, *file.Loaded, engine, request)) return std::nullopt;
  } else {
    // Without a file only the diameter can be tested at this point; the elements themselves are
    // worked out in Build, which then checks the whole model.
    const NecModelCheck nec_model = CheckNecModel(*frequency, request.Options.ElementDiameterMm);
    if (engine && !nec_model.refusal.empty()) {
      check.Refuse(nec_model.argument, nec_model.refusal);
      return std::nullopt;
    }
  }
  // Tested even if no nec2c run was asked for, so an unusable setting is reported whichever
  // options are given.
  if (const std::string refusal = NecTimeoutRefusal(); !refusal.empty()) {
    check.Refuse("PARAYAGI_NEC_TIMEOUT", refusal);
    return std::nullopt;
  }
  return request;
}

// Told to end while nec2c ran: it is stopped and its files are gone; nothing more is written.
int Interrupted(std::ostream& err, const char* what, int signal) {
  // sigabbrev_np gives the name without its prefix, such as INT for SIGINT, so the text supplies
  // the SIG. The returned status lies above kSignalStatusBase, by which RunYagiCommand recognises
  // an interrupted Analyse.
  err << "parayagi yagi: " << what << " abgebrochen (SIG" << sigabbrev_np(signal) << ").\n";
  return kSignalStatusBase + signal;
}

// Goes through the same DimensionYagi as the dialogue, so both work from the same rules. Only the
// two inputs are set and the rest starts at zero; the count came from a 16-bit value in Check, so
// the cast keeps it.
YagiDesign Dimensioned(const Request& request) {
  YagiDesign design{};
  design.Frequency = request.Frequency;
  design.ElementCount = static_cast<std::int16_t>(request.Elements);
  DimensionYagi(design);
  return design;
}

// The element list by the method or the file, with what its boom is.
YagiBuild MethodBuild(const Request& request, const CutOptions& options, const FileWords& file) {
  if (file.Loaded) {
    // The file's boom was checked with its words.
    YagiBuild build =
        *BuildOfFile(file.Loaded->Input.Design.Elements, request.Frequency, options.OnBoom,
                     options.DrivenBonded, file.Loaded->Input.LengthsToCut);
    // BuildOfFile is given the elements but not the notes, so they are added afterwards.
    build.Notes = file.Loaded->Input.Design.Notes;
    return build;
  }
  return request.Design == Method::kClassic
             ? ClassicBuild(Dimensioned(request), options)
             : Dl6wuBuild(request.Frequency, request.Elements, options);
}

// The antenna to work on; none after a refusal: what the cut list cannot cut, a deck outside
// every kernel, a tolerance that would break the antenna. A gamma-fed driven element is one
// rod, bonded to the boom like the others.
std::optional<YagiBuild> Build(const Request& request, const TuningRequest& tuning,
                               const FileWords& file, ArgumentCheck& check) {
  // Works on a copy, because the bond of the driven element can be settled only here: Check filled
  // the other options before the match was known.
  CutOptions options = request.Options;
  options.DrivenBonded = tuning.Match && tuning.Match->Kind == MatchKind::kGamma;
  if (!file.Loaded) {
    const bool classic = request.Design == Method::kClassic;
    const std::vector<YagiElement> elements =
        classic ? ElementsAlongBoom(Dimensioned(request))
                : Dl6wuElements(request.Frequency, request.Elements);
    // Elements from a method are tested against the cut list before MethodBuild uses them. A
    // file's elements are left out, as they have had their trial build in LoadedWords.
    if (const CutRefusal refused = CutListRefusal(elements, request.Frequency, options);
        !refused.Reason.empty()) {
      check.Refuse(refused.Argument, refused.Reason);
      return std::nullopt;
    }
  }
  YagiBuild build = MethodBuild(request, options, file);
  const YagiModel model = ModelOf(build);
  // Looks at all the elements together, where Check saw only the diameter or one element at a
  // time. As there, a refusal counts only if the engine is needed.
  if (const NecModelCheck nec_model = CheckNecModel(model);
      request.Engine && !nec_model.refusal.empty()) {
    check.Refuse(nec_model.argument, nec_model.refusal);
    return std::nullopt;
  }
  if (tuning.LengthToleranceMm) {
    const bool optimised = tuning.Optimise;
    // With --optimise the final antenna is not known yet, so the limits come from the shortest
    // element and the closest gap the search can reach. Otherwise the antenna as built sets them.
    const Extremes extremes = optimised ? ReachOf({model, tuning.FreeBoom}) : ExtremesOf(model);
    const ToleranceLimits limits =
        ToleranceLimitsFor(extremes.ShortestElementCm, extremes.ClosestGapCm);
    const std::string of = optimised ? ", das die Optimierung geben kann" : "";
    // Errors reach 4 standard deviations, so a fifth of the length always leaves some rod: a
    // shortest element of 900 mm allows 180 mm, and 900 - 4 × 180 still leaves 180 mm.
    if (*tuning.LengthToleranceMm > limits.LengthSigmaMm) {
      check.Refuse("--tolerance", "ist zu groß: höchstens " +
                                      ShortGermanNumber(limits.LengthSigmaMm, 1) +
                                      " mm, ein Fünftel des kürzesten Elements" + of +
                                      " (die Fehler reichen bis 4 Standardabweichungen).");
      return std::nullopt;
    }
    // Two neighbours can move towards each other, hence a tenth: a gap of 200 mm allows 20 mm,
    // both together close it by at most 2 × 80 = 160 mm, and 40 mm remain, so the elements keep
    // their order.
    if (tuning.PositionToleranceMm > limits.PositionSigmaMm) {
      check.Refuse("--position-tolerance",
                   "ist zu groß: höchstens " + ShortGermanNumber(limits.PositionSigmaMm, 1) +
                       " mm, ein Zehntel des kleinsten Abstands zweier Elemente" +
                       (optimised ? ", den die Optimierung geben kann" : "") +
                       " (die Fehler reichen bis 4 Standardabweichungen).");
      return std::nullopt;
    }
  }
  return build;
}

// The DL6WU driven element is set for resonance by nec2c; its cut length follows.
bool Resonate(YagiBuild& build, const std::string& path, std::ostream& err) {
  std::string problem;
  // Works on the caller's build in place and gives its reason in problem. A false result does not
  // end the command: the caller marks the status and goes on with the driven element at 0.47
  // wavelengths, so the user still gets a cut list.
  const NecRun::Outcome outcome = ResonateDriven(build, path, problem);
  if (outcome == NecRun::Outcome::kAnalysed) return true;
  const bool missing = outcome == NecRun::Outcome::kProgramMissing;
  err << "parayagi yagi: --method dl6wu " << (missing ? kNeedsNec2c : problem)
      << (missing ? "" : ".") << " Der Strahler bleibt bei 0,47 λ.\n";
  return false;
}

// Calculates the model at its design frequency only. Failures are told through status, which is
// left alone on success, while spot is filled only on success, so the caller must look at Figures
// before using it. The diameter is just passed on into the outcome.
AnalysisOutcome Analyse(const YagiModel& model, std::optional<double> diameter,
                        const std::string& path, std::ostream& err, int& status,
                        CheckFigures& spot) {
  AnalysisOutcome analysis{diameter, std::nullopt, {}};
  // A sweep from the frequency to itself with one step, which is why the first step below is the
  // whole result.
  const ModelRun run = RunModel(model, {model.FrequencyMhz, model.FrequencyMhz, 1}, path);
  // No reason is stored here, because the caller returns on this status without writing results.
  if (run.Result == NecRun::Outcome::kInterrupted) {
    status = Interrupted(err, "--analyse", run.Signal);
    return analysis;
  }
  // Not fatal: the message goes to err at once, and the reason is kept in the outcome, where the
  // results can give it in place of figures.
  if (run.Result != NecRun::Outcome::kAnalysed) {
    const bool missing = run.Result == NecRun::Outcome::kProgramMissing;
    err << "parayagi yagi: --analyse " << (missing ? kNeedsNec2c : run.Problem) << '\n';
    analysis.Reason = missing ? "nec2c ist nicht installiert" : run.Problem;
    status = kAnalysisStatus;
    return analysis;
  }
  const SweepStep& step = run.Steps.front();
  // One run serves two readers: spot goes back for the verdict, and the four values below go into
  // the report.
  spot = CheckFiguresOf(step, {});
  analysis.Figures = YagiAnalysis{spot.AtDesign.GainDbi, spot.AtDesign.FrontToBackDb,
                                  spot.AtDesign.ImpedanceOhm, spot.AtDesign.Swr50};
  return analysis;
}

}  // namespace

// The ranges and defaults in these texts are copies of what Check enforces, such as 3 to 15
// elements or 6 to 40 with dl6wu, so both must be changed together.
const std::vector<CommandOption>& YagiOptions() {
  static const std::vector<CommandOption> options = {
      {"--frequency", "MHZ", "Mittenfrequenz in MHz, größer als 0 (Pflicht\nohne --design)"},
      {"--elements", "N",
       "Anzahl der Elemente, 3 bis 15; mit dl6wu 6 bis 40\n(Pflicht ohne --design)"},
      FormatOption(),
      {"--method", "VERFAHREN",
       "classic (Vorgabe): die Regeln des Dialogs;\ndl6wu: DL6WUs lange Yagi"},
      {"--element-diameter", "MM",
       "Elementdurchmesser (Vorgabe 4): Zuschnitt\nund NEC-2-Modell; bis 0,032 Wellenlängen"},
      {"--boom-diameter", "MM", "Boomdurchmesser für die Boomkorrektur"},
      {"--mounting", "ART",
       "through: durch den Boom, leitend verbunden;\ninsulated: durch den Boom, isoliert;\n"
       "above: isoliert über dem Boom"},
      {"--nominal", "", "die Regellängen unkorrigiert rechnen,\nzum Vergleich"},
      {"--nec", "DATEI", "NEC-2-Kartenliste in DATEI; - : nur sie,\nauf die Standardausgabe"},
      {"--analyse", "",
       "mit nec2c nachrechnen: Gewinn, Vor-Rück-\nVerhältnis, Fußpunktimpedanz, SWR an 50 Ohm"},
      {"--check", "",
       "Entwurfsprüfung mit nec2c in jedem Schritt\ndes Bandes: Mängel und Warnungen mit ihren\n"
       "Frequenzen, Öffnungswinkel, Stockungs-\nabstände, SWR-Bandbreite (mit --match nach\n"
       "der Anpassung), Gültigkeit und Konvergenz\ndes Modells (doppelt so viele Segmente);\n"
       "Status 4 bei einem Mangel"},
      {"--table", "TABELLE",
       "mit --format csv: elements (Vorgabe, die\nZuschnittliste) oder sweep (die Prüfung über\n"
       "das Band)"},
      {"--band", "VON:BIS",
       "Band der Prüfung in MHz, mit der Frequenz\n(Vorgabe: das Amateurfunkband der Frequenz,\n"
       "von 23 und 13 cm die 10 und 20 MHz um sie,\nsonst ±1 %)"},
      {"--plot", "WAS",
       "Diagramme der Prüfung (schließt --check ein)\nim Terminal unter den Ergebnissen: pattern\n"
       "(Richtdiagramm E- und H-Ebene), swr (SWR\nund Gewinn über dem Band) oder all"},
      {"--plot-file", "DATEI",
       "die Diagramme statt ins Terminal als PNG, SVG\noder PDF (nach der Endung); ohne --plot\n"
       "beide, das zweite in DATEI-swr.ENDUNG"},
  };
  // Joined once, by a lambda called on the spot, into a static list that all callers share. The
  // lambda can use options without capturing it because that is static too. The order is this
  // command's own options, the file options, then tuning.
  static const std::vector<CommandOption> all = [] {
    std::vector<CommandOption> joined = options;
    joined.insert(joined.end(), FileOptions().begin(), FileOptions().end());
    joined.insert(joined.end(), TuningOptions().begin(), TuningOptions().end());
    return joined;
  }();
  return all;
}

// Carries one antenna from the words to the output. Refused words, failed writes and signals
// return at once, whereas a failed calculation or a failed check only sets the status, so that the
// remaining results still reach the user.
int RunYagiCommand(const CommandWords& words, CommandContext& context) {
  std::ostream& out = context.out;
  std::ostream& err = context.err;
  ArgumentCheck check("yagi", err);
  // Comes first because Check needs to know whether a design file supplies the elements, the
  // frequency and perhaps the boom.
  const std::optional<FileWords> file = CheckFileWords(words, check);
  if (!file) return kUsageStatus;
  const std::optional<Request> request = Check(words, check, *file);
  if (!request) return kUsageStatus;
  std::optional<TuningRequest> tuning = CheckTuningWords(words, check);
  if (!tuning) return kUsageStatus;
  // Points into file, which lives until this function returns; null means that the elements come
  // from a method.
  const DesignFile* loaded = file->Loaded ? &file->Loaded->Input.Design : nullptr;
  // A design built with its network keeps it: designed for the elements as they are.
  if (loaded && loaded->Match && !tuning->Match) {
    // Has to happen before Build, which bonds the driven element to the boom if the match is a
    // gamma. A --match on the command line takes precedence over the file's network.
    tuning->Match = loaded->Match->Choice;
    tuning->MatchAsBuilt = true;
  }

  std::optional<YagiBuild> built = Build(*request, *tuning, *file, check);
  if (!built) return kUsageStatus;
  YagiBuild& build = *built;
  // Held back until the last refusal is past, so a refused command prints its refusal without
  // warnings about an antenna it will not build.
  for (const std::string& warning : request->Warnings) {
    err << "parayagi yagi: Warnung: " << warning << '\n';
  }
  if (file->Loaded) {
    for (const std::string& warning : file->Loaded->Input.Warnings) {
      err << "parayagi yagi: Warnung: " << DesignNamed(*file->Loaded) << ", " << warning << '\n';
    }
  }
  int status = 0;
  // Runs before ModelOf, so the model takes over the driven element's resonant length.
  if (request->Design == Method::kDl6wu && !Resonate(build, context.path_variable, err)) {
    status = kAnalysisStatus;
  }
  YagiModel model = ModelOf(build);
  // The optimised antenna is always shown with its check; the sheet carries its figures.
  const bool checking =
      words.Flag("--check") || words.Flag("--optimise") || request->Plot || file->Sheet;
  // The band comes from --band, else from the file by way of LoadedWords, else from DefaultBand.
  const BandEdges band = request->Band ? *request->Band : DefaultBand(request->Frequency);
  TuningOutcome outcome;
  // A signal during the tuning runs arrives as an exception, not as an outcome. Neither the design
  // nor the deck nor any results have been written at this point, so leaving here produces no
  // output half done.
  try {
    outcome = RunTuning(*tuning, {band, context.path_variable, context.err_terminal_fd}, model,
                        build, err);
    if (outcome.Failed && status == 0) status = kAnalysisStatus;
  } catch (const EndingDuringRuns& ending) {
    if (context.err_terminal_fd >= 0) err << '\n';  // below the progress line
    return Interrupted(err, words.Flag("--optimise") ? "--optimise" : "--tolerance", ending.signal);
  }
  std::optional<FeedMatch> network;
  // Handed to the check, so that its SWR is the one behind the matching network; empty when there
  // is no match.
  if (outcome.Matched.Feed) network = outcome.Matched.Feed->Match;

  // The word takes precedence, then the file's own overhang, then the default.
  const double overhang = file->OverhangMm.value_or(
      loaded && loaded->BoomOverhangMm ? *loaded->BoomOverhangMm : kDefaultBoomOverhangMm);
  // Planned only after the tuning, because the holes have to fit the element positions that are
  // finally built.
  const DrillingPlan drilling =
      PlanDrilling(model, build.Options.OnBoom, build.Options.DrivenBonded, overhang);
  // Called for its title alone, since saving needs a name before analysis and check exist. A name
  // in the design file is preferred over it.
  const std::string title = YagiResults(build, std::nullopt, std::nullopt).title;
  const BuiltAntenna antenna{build,
                             model,
                             band,
                             drilling,
                             *tuning,
                             outcome,
                             loaded && !loaded->Name.empty() ? loaded->Name : title,
                             context.program};
  // Saved before the check runs, so a design that turns out to have faults is kept as well.
  if (file->Save) {
    if (const std::string problem = SaveDesign(*file->Save, antenna); !problem.empty()) {
      err << "parayagi yagi: --save " << problem << '\n';
      return kWriteFailedStatus;
    }
  }

  // With a check the deck is made for the band, otherwise for the design frequency alone, given as
  // a sweep of one step.
  const std::string deck =
      checking ? CheckDeck(model, band)
               : ModelDeck(model, FrequencySweep{request->Frequency, request->Frequency, 1});
  const std::optional<std::string> nec = words.Word("--nec");
  // The deck is then the whole output. Check has refused the words that would also print results,
  // but --optimise may stand beside it, so the deck can hold the optimised antenna. The status may
  // already tell of a failed run.
  if (nec == "-") {
    out << deck;
    return status;
  }
  if (nec) {
    if (const std::string problem = ReplaceFile(*nec, deck); !problem.empty()) {
      err << "parayagi yagi: --nec \"" << *nec << "\" lässt sich nicht schreiben: " << problem
          << ".\n";
      return kWriteFailedStatus;
    }
  }

  // An empty value means that the step was not asked for, or that no verdict was reached. A run
  // that was asked for and failed still leaves an outcome, with its reason.
  std::optional<AnalysisOutcome> analysis;
  std::optional<CheckOutcome> checked;
  std::optional<Verdict> verdict;
  if (checking) {
    const DesignCheck done = CheckDesign(model, band, network, context.path_variable);
    if (done.Result == NecRun::Outcome::kInterrupted) {
      return Interrupted(err, "--check", done.Signal);
    }
    // Filled whatever the result was, so the results can also say why figures are missing.
    checked = CheckOutcome{band,          done.Validity, done.Figures,
                           done.Findings, done.Problem,  done.FinerProblem};
    if (done.Result == NecRun::Outcome::kAnalysed) {
      verdict = done.Findings;
    } else {
      const bool missing = done.Result == NecRun::Outcome::kProgramMissing;
      err << "parayagi yagi: --check " << (missing ? kNeedsNec2c : done.Problem) << '\n';
      checked->Reason = missing ? "nec2c ist nicht installiert" : done.Problem;
      status = kAnalysisStatus;
    }
  }
  if (words.Flag("--analyse")) {
    CheckFigures spot{};
    analysis = Analyse(model, CommonDiameterMm(build), context.path_variable, err, status, spot);
    // Analyse can report a signal only through the status. This relies on the other exit statuses
    // not being above the base.
    if (status > kSignalStatusBase) return status;
    // A verdict from the check covers the band and is kept. The one frequency of --analyse is
    // judged only if there is none, either because no check was asked for or because it failed.
    if (analysis->Figures && !verdict) {
      verdict = VerdictOf(spot, ValidityOf(model, request->Frequency));
    }
  }
  if (verdict) {
    for (const std::string& problem : verdict->Problems)
      err << "parayagi yagi: " << problem << '\n';
    for (const std::string& warning : verdict->Warnings) {
      err << "parayagi yagi: Warnung: " << warning << '\n';
    }
    // A status set by a failed run is kept, since the figures are then incomplete. As the verdict
    // may come from --analyse, that option alone can also end with the check's status.
    if (!verdict->Passed() && status == 0) status = kCheckFailedStatus;
  }
  // Charts need the figures of the check. If its run failed, the message is already out and the
  // charts are simply left out.
  const bool plotting = request->Plot && checked && checked->Figures;
  if (plotting && request->Plot->File) {
    const std::string failure = WritePlotFiles(*checked->Figures, *request->Plot);
    if (!failure.empty()) {
      err << "parayagi yagi: --plot-file " << failure << '\n';
      return kWriteFailedStatus;
    }
  }
  // Stays empty without a check or after a failed one. ConfirmGoal and TuningGroups are handed the
  // optional itself, so both must cope with no figures.
  const std::optional<CheckFigures> figures = checked ? checked->Figures : std::nullopt;
  ConfirmGoal(*tuning, figures, outcome, err);
  Results results = YagiResults(build, analysis, checked);
  // The drilling plan goes to the front and the tuning groups to the end, with the groups from
  // YagiResults between them.
  results.top.groups.insert(results.top.groups.begin(), DrillingGroup(drilling));
  const std::vector<ResultGroup> tuned = TuningGroups(*tuning, outcome, model, figures);
  results.top.groups.insert(results.top.groups.end(), tuned.begin(), tuned.end());
  if (file->Loaded) {
    // loaded is set exactly when file->Loaded is, so it can be dereferenced here.
    results.top.notes.push_back("Die Elemente aus " + file->Loaded->Path +
                                (loaded->Name.empty() ? "" : " (" + loaded->Name + ")") + ".");
  }
  // Written only after the groups and notes have been added, so the sheet is given the same
  // results as the output. If it fails, no results are printed.
  if (file->Sheet) {
    if (const std::string problem = WriteSheet(*file->Sheet, antenna, results, checked);
        !problem.empty()) {
      err << "parayagi yagi: --sheet " << problem << '\n';
      return kWriteFailedStatus;
    }
  }
  WriteResults(out, results, request->Format, request->Table);
  // Charts for the terminal follow below the results. Those for a file were written earlier, where
  // a failure could still end the command before anything was printed.
  if (plotting && !request->Plot->File) {
    ShowPlots(*checked->Figures, request->Plot->Charts, context);
  }
  return status;
}

}  // namespace parayagi
