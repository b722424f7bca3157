/*
 * Takes --feed helix from the command line to the finished report. CheckHelixWords turns the words
 * into a request before anything is computed; WriteResultsWithHelix later runs the design, appends
 * its group and writes the whole record. Output waits until the helix is done, so a signal or an
 * unwritable deck can still end the command with no results on the output stream. A failed
 * analysis is milder: the dish's results appear with the helix group marked missing.
 */
#include "feeds/helix_request.h"

#include <cstring>
#include <utility>

#include "dialogue/result_writers.h"
#include "feeds/helix_deck.h"
#include "feeds/helix_results.h"
#include "feeds/helix_run.h"
#include "nec/model_run.h"
#include "nec/nec_deck.h"
#include "nec/parallel_runs.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/file_replace.h"

namespace parayagi {

const std::vector<CommandOption>& HelixOptions() {
  static const std::vector<CommandOption> options = {
      {"--feed-frequency", "MHZ",
       N_("mit --feed helix: Frequenz der Wendel in MHz\n(Vorgabe: --frequency)")},
      {"--sense", N_("SINN"),
       N_("mit --feed helix: right (Vorgabe, rechts-\ndrehend) oder left (linksdrehend)")},
      {"--nec", N_("DATEI"), N_("mit --feed helix: NEC-2-Kartenliste der\nWendel in DATEI")},
  };
  return options;
}

// Stops at the first refusal, so one bad word is reported at a time. Accepted with no Request
// means that no helix was asked for, which callers must tell apart from a refusal.
HelixWords CheckHelixWords(const CommandWords& words, ArgumentCheck& check, bool helix,
                           double dish_frequency_mhz) {
  if (!helix) {
    // Goes through the same table that declares the options, so an option added there is refused
    // here without further code.
    for (const CommandOption& option : HelixOptions()) {
      if (words.Has(option.name)) {
        check.Refuse(option.name, Tr("geht nur mit --feed helix."));
        return {false, std::nullopt};
      }
    }
    return {true, std::nullopt};
  }
  HelixRequest request{dish_frequency_mhz, HelixSense::kRight, words.Word("--nec")};
  if (words.Has("--feed-frequency")) {
    const std::optional<double> frequency =
        check.Real("--feed-frequency", words.Word("--feed-frequency"));
    if (!frequency) return {false, std::nullopt};
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    if (!(*frequency > 0)) {
      check.Refuse("--feed-frequency", Tr("muss größer als 0 sein."));
      return {false, std::nullopt};
    }
    request.FrequencyMhz = *frequency;
  }
  if (const std::optional<std::string> sense = words.Word("--sense")) {
    if (*sense != "right" && *sense != "left") {
      check.Refuse("--sense", Format(Tr("\"%s\" gibt es nicht: right oder left."), {*sense}));
      return {false, std::nullopt};
    }
    request.Sense = *sense == "right" ? HelixSense::kRight : HelixSense::kLeft;
  }
  // Checked here, with the words, so that a bad environment setting is refused before any engine
  // run begins.
  if (const std::string refusal = NecTimeoutRefusal(); !refusal.empty()) {
    check.Refuse("PARAYAGI_NEC_TIMEOUT", refusal);
    return {false, std::nullopt};
  }
  return {true, request};
}

namespace {

// The helix's group and the status; Ended: the command writes nothing more.
struct HelixPart {
  ResultGroup Group;
  int Status;
  bool Ended;
};

// Each way out pairs a group with a status and says whether the report may still be written; the
// reason goes to the error stream and, in shorter or equal form, into the missing group.
HelixPart RunHelixFeed(const HelixRequest& request, double wanted_10db_deg, const char* command,
                       CommandContext& context) {
  const std::string title = HelixGroupTitle(request.FrequencyMhz);
  const std::string prefix = std::string("parayagi ") + command + ": --feed helix ";
  HelixFeed feed{};
  try {
    feed = DesignHelixFeed(request.FrequencyMhz, request.Sense, wanted_10db_deg,
                           context.path_variable);
  } catch (const EndingDuringRuns& ending) {
    // sigabbrev_np gives the name without its prefix, so SIGTERM comes as TERM and the text
    // supplies the SIG.
    context.err << prefix << Format(Tr("abgebrochen (SIG%s)."), {sigabbrev_np(ending.signal)})
                << '\n';
    return {MissingGroup(kHelixGroupKey, title, std::string(Tr("abgebrochen"))),
            kSignalStatusBase + ending.signal, true};
  }
  // Ended stays false here: the dish's own figures do not depend on nec2c and are still worth
  // printing, though the exit status tells of the failure.
  if (feed.Result != NecRun::Outcome::kAnalysed) {
    const bool missing = feed.Result == NecRun::Outcome::kProgramMissing;
    context.err << prefix << (missing ? kNeedsNec2c : feed.Problem) << '\n';
    return {MissingGroup(kHelixGroupKey, title,
                         missing ? std::string(Tr("nec2c ist nicht installiert")) : feed.Problem),
            kAnalysisStatus, false};
  }
  // The deck is built only after a successful analysis, from the chosen design, so it holds the
  // model whose figures the group shows.
  if (request.NecFile) {
    const std::string deck = NecDeck(HelixModel(feed.Design), HelixSweeps(feed.Design));
    if (const std::string problem = ReplaceFile(*request.NecFile, deck); !problem.empty()) {
      context.err << "parayagi " << command << ": --nec "
                  << Format(Tr("\"%s\" lässt sich nicht schreiben: %s."),
                            {*request.NecFile, problem})
                  << '\n';
      return {MissingGroup(kHelixGroupKey, title, problem), kWriteFailedStatus, true};
    }
  }
  return {HelixGroup(feed, request.NecFile), 0, false};
}

}  // namespace

int WriteResultsWithHelix(Results results, const std::optional<HelixRequest>& helix,
                          double wanted_10db_deg, const char* command, ReportFormat format,
                          CommandContext& context) {
  int status = 0;
  if (helix) {
    HelixPart part = RunHelixFeed(*helix, wanted_10db_deg, command, context);
    // Leaves before WriteResults; the group of an ended part is dropped.
    if (part.Ended) return part.Status;
    status = part.Status;
    results.top.groups.push_back(std::move(part.Group));
  }
  WriteResults(context.out, results, format);
  return status;
}

}  // namespace parayagi
