/*
 * Finds nec2c along a PATH, writes the deck into a temporary directory, runs the program on it
 * under a time limit and turns the way it ended into a NecOutput. The order is fixed: locate the
 * program, hold the ending signals, make the directory, write, start, wait, and read the result
 * while the directory still exists. A step that fails returns at once with its own outcome. The
 * timeout setting passes through one parser, whether it is being refused with a message or taken
 * as the limit.
 */
#include "nec/nec_run.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dialogue/number_parse.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/child_process.h"
#include "platform/process/program_message.h"
#include "platform/process/system_error_text.h"
#include "platform/process/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kBaseTimeLimit{10'000};
constexpr std::chrono::milliseconds kTimePerSegment{10};
// The refusal text in NecTimeoutRefusal spells this bound out as 86400, so the two must change
// together.
constexpr double kLongestTimeoutSeconds = 86'400;

// The first executable match wins, and empty entries are skipped rather than read as the current
// directory. With no colon left, end becomes the size and start passes it, which ends the loop.
std::optional<std::string> FindOnPath(std::string_view path_variable, std::string_view name) {
  std::size_t start = 0;
  while (start <= path_variable.size()) {
    std::size_t end = path_variable.find(':', start);
    if (end == std::string_view::npos) end = path_variable.size();
    const std::string_view directory = path_variable.substr(start, end - start);
    if (!directory.empty()) {
      const std::string candidate = std::string(directory) + "/" + std::string(name);
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The segments of every GW card of the deck.
int DeckSegments(const std::string& deck) {
  std::istringstream cards(deck);
  std::string card;
  int segments = 0;
  while (std::getline(cards, card)) {
    std::istringstream fields(card);
    std::string name;
    int tag = 0;
    int count = 0;
    // A card counts only if its second and third fields read as integers: "GW 1 15 ..." adds 15.
    if (fields >> name >> tag >> count && name == "GW" && count > 0) segments += count;
  }
  return segments;
}

// nec2c ends every output with its run time, and ignores its write errors: an output without
// the line on a full file system is a run whose files could not be written.
constexpr std::string_view kLastOutputLine = "TOTAL RUN TIME";

bool NoRoomLeft(const fs::path& directory) {
  struct statvfs room {};
  // Blocks or inodes may run out first, and either stops new files. When statvfs itself fails, the
  // answer is that there is room.
  return statvfs(directory.c_str(), &room) == 0 && (room.f_bavail == 0 || room.f_favail == 0);
}

std::string Seconds(std::chrono::milliseconds limit) {
  std::ostringstream text;
  text << static_cast<double>(limit.count()) / 1000;
  return text.str();
}

std::string EndProblem(const ChildEnd& end, std::chrono::milliseconds limit,
                       const std::string& said) {
  const std::string tail = said.empty() ? "" : ": " + said;
  switch (end.kind) {
    case ChildEnd::Kind::kTimedOut:
      return Format(Tr("nec2c rechnete länger als %s s und wurde abgebrochen (Grenze: "
                       "PARAYAGI_NEC_TIMEOUT in Sekunden)."),
                    {Seconds(limit)});
    case ChildEnd::Kind::kSignalled: {
      // Null for a number without a name; otherwise the name comes without its prefix, "KILL" for
      // 9, which is why the message adds SIG.
      const char* name = sigabbrev_np(end.code);
      const std::string number = std::to_string(end.code);
      return (name != nullptr
                  ? Format(Tr("nec2c wurde durch das Signal %s (SIG%s) beendet"), {number, name})
                  : Format(Tr("nec2c wurde durch das Signal %s beendet"), {number})) +
             tail;
    }
    // Reached for a normal exit with a non-zero status, since the caller handles success and
    // interruption before calling.
    default:
      return Format(Tr("nec2c endete mit Status %s"), {std::to_string(end.code)}) + tail;
  }
}

}  // namespace

std::string_view NeedsNec2c() {
  return Tr("braucht nec2c: bitte das Debian-Paket nec2c installieren (apt install nec2c).");
}

std::chrono::milliseconds NecTimeLimit(int segments) {
  return kBaseTimeLimit + kTimePerSegment * segments;
}

// The negated comparison also turns away NaN. Rounding up keeps a tiny setting from becoming a
// zero limit: 0.0001 s gives 1 ms.
std::optional<std::chrono::milliseconds> ParseNecTimeout(std::string_view setting) {
  const std::optional<double> seconds = ParseRealWord(setting);
  if (!seconds || !(*seconds > 0) || *seconds > kLongestTimeoutSeconds) return std::nullopt;
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(*seconds * 1000)));
}

std::string NecTimeoutRefusal() {
  const char* timeout = std::getenv("PARAYAGI_NEC_TIMEOUT");
  if (timeout == nullptr || *timeout == '\0' || ParseNecTimeout(timeout)) return {};
  return Format(Tr("\"%s\" ist keine Zeit in Sekunden (größer als 0, höchstens 86400)."),
                {timeout});
}

// The result borrows path_variable and the TMPDIR string instead of copying them, so both must
// stay unchanged until the run is over.
NecEnvironment NecEnvironmentOf(std::string_view path_variable) {
  const char* timeout = std::getenv("PARAYAGI_NEC_TIMEOUT");
  return {path_variable, std::getenv("TMPDIR"),
          timeout != nullptr && *timeout != '\0' ? ParseNecTimeout(timeout) : std::nullopt};
}

NecOutput RunNec2cOutput(const std::string& deck, std::string_view path_variable) {
  return RunNec2cOutput(deck, NecEnvironmentOf(path_variable));
}

NecOutput RunNec2cOutput(const std::string& deck, const NecEnvironment& environment) {
  const std::optional<std::string> program = FindOnPath(environment.path_variable, "nec2c");
  if (!program) return {NecRun::Outcome::kProgramMissing, {}, {}};

  // Held from before the directory exists until after it is gone.
  const EndingSignalsHeld held;
  std::string error;
  const std::unique_ptr<TemporaryDirectory> directory =
      TemporaryDirectory::Make("parayagi-nec", environment.tmpdir, error);
  if (!directory) return {NecRun::Outcome::kFailed, {}, error};
  const fs::path input = directory->Path() / "in.nec";
  const fs::path output = directory->Path() / "out.txt";
  const fs::path log = directory->Path() / "log.txt";
  {
    // The inner block closes the deck file before nec2c opens it; the flush brings a write error
    // to light while it can still be reported.
    std::ofstream file(input, std::ios::binary);
    file << deck;
    if (!file.flush()) {
      return {NecRun::Outcome::kFailed,
              {},
              Format(Tr("die Kartenliste lässt sich nicht in %s schreiben: %s"),
                     {directory->Path().string(), SystemErrorText(errno)})};
    }
  }
  int spawn_error = 0;
  const std::unique_ptr<ChildProcess> child = ChildProcess::Start(
      {{"nec2c", "-i", input.string(), "-o", output.string()}, *program, -1, log}, spawn_error);
  if (!child) {
    return {NecRun::Outcome::kFailed,
            {},
            Format(Tr("nec2c lässt sich nicht starten: %s"), {SystemErrorText(spawn_error)})};
  }
  // A limit from the environment replaces the computed one entirely. Otherwise a deck of 285
  // segments gets 10000 + 2850 ms, or 12.85 s.
  const std::chrono::milliseconds limit =
      environment.time_limit.value_or(NecTimeLimit(DeckSegments(deck)));
  const ChildEnd end = child->Wait(limit, true);
  // Tested before the failure branch, so that a signal to this program is passed on by number and
  // not described as a fault of nec2c.
  if (end.kind == ChildEnd::Kind::kInterrupted) {
    return {NecRun::Outcome::kInterrupted, {}, {}, end.code};
  }
  if (end.kind != ChildEnd::Kind::kExited || end.code != 0) {
    return {NecRun::Outcome::kFailed, {}, EndProblem(end, limit, FirstLineOfFile(log))};
  }
  std::string text = ReadAll(output);
  // Exit status 0 does not prove the output was written. The missing line counts as a failure only
  // together with a full file system; otherwise the text is returned as it stands.
  if (text.find(kLastOutputLine) == std::string::npos && NoRoomLeft(directory->Path())) {
    return {NecRun::Outcome::kFailed,
            {},
            Format(Tr("die Dateien des Laufs lassen sich in %s nicht schreiben: %s"),
                   {directory->Path().parent_path().string(), SystemErrorText(ENOSPC)})};
  }
  return {NecRun::Outcome::kAnalysed, std::move(text), {}};
}

}  // namespace parayagi
