#pragma once
// Running nec2c, the NEC-2 engine Debian packages, on a card deck in a private temporary
// directory that is removed again however the run ends: within a time limit, and stopped
// together with this program when that is told to end.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace parayagi {

// How a run of nec2c ended; every run's record carries it.
struct NecRun {
  enum class Outcome { kAnalysed, kProgramMissing, kFailed, kInterrupted };
};

// What is said after the option that asked for a run when nec2c is not installed, in the
// language spoken.
std::string_view NeedsNec2c();

struct NecEnvironment {
  std::string_view path_variable;  // PATH
  const char* tmpdir = nullptr;    // TMPDIR; null or empty: unset
  // PARAYAGI_NEC_TIMEOUT; none: the deck's own limit, NecTimeLimit.
  std::optional<std::chrono::milliseconds> time_limit;
};

// How long nec2c may take on a deck of `segments` wire segments: 10 s, and 10 ms for each
// segment. Its work grows with the cube of the segments; a 15-element deck (285 segments)
// takes 0.06 s, so the limit only stops an engine that hangs.
std::chrono::milliseconds NecTimeLimit(int segments);

// A PARAYAGI_NEC_TIMEOUT value: seconds, a number greater than 0 and at most a day. None
// when it is no such number.
std::optional<std::chrono::milliseconds> ParseNecTimeout(std::string_view setting);

// Why the PARAYAGI_NEC_TIMEOUT set is no time, for the command to refuse it before anything
// runs: "\"x\" ist keine Zeit in Sekunden (...).", in the language spoken; empty when it is
// unset, empty or a time.
std::string NecTimeoutRefusal();

// The environment of a command's runs: PATH, TMPDIR and PARAYAGI_NEC_TIMEOUT (a value that is
// no time counts as unset; the command refuses it before anything runs).
NecEnvironment NecEnvironmentOf(std::string_view path_variable);

struct NecOutput {
  NecRun::Outcome Result;  // kAnalysed: nec2c ran and exited 0
  std::string Text;        // with kAnalysed: the output file
  std::string Problem;     // with kFailed
  int Signal = 0;          // with kInterrupted
};

// Looks for nec2c along the PATH and runs `nec2c -i in.nec -o out.txt` without a shell, in a
// private temporary directory, within the time limit. A SIGINT, SIGTERM or SIGHUP meanwhile
// stops nec2c, removes the directory and is reported as kInterrupted.
NecOutput RunNec2cOutput(const std::string& deck, const NecEnvironment& environment);
// The same with NecEnvironmentOf(path_variable).
NecOutput RunNec2cOutput(const std::string& deck, std::string_view path_variable);

}  // namespace parayagi
