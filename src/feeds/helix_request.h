#pragma once
// The helix as a dish command asks for it with --feed helix: the options it adds, their words
// checked, and the run, with what it says on the error stream when nec2c is missing, fails or
// is stopped.

#include <optional>
#include <string>
#include <vector>

#include "dialogue/command_refusal.h"
#include "dialogue/command_words.h"
#include "dialogue/results.h"
#include "feeds/helix_design.h"

namespace parayagi {

struct HelixRequest {
  double FrequencyMhz;
  HelixSense Sense;
  std::optional<std::string> NecFile;
};

// --feed-frequency, --sense and --nec, for the command's table after its own --feed.
const std::vector<CommandOption>& HelixOptions();

// With `helix` asked for: its words, the frequency defaulting to the dish's; without: none of
// its options may be given. After a refusal on `check`, Accepted is false.
struct HelixWords {
  bool Accepted;
  std::optional<HelixRequest> Request;
};
HelixWords CheckHelixWords(const CommandWords& words, ArgumentCheck& check, bool helix,
                           double dish_frequency_mhz);

// The command's results written, with the group of the helix for the width the dish wants at
// -10 dB after them when one was asked for, its deck written to --nec. The exit status: 0;
// kAnalysisStatus with nec2c missing or failing (the group missing, a line on the context's
// error stream); kWriteFailedStatus when the deck cannot be written, and kSignalStatusBase
// and the signal when told to end, both with nothing written.
int WriteResultsWithHelix(Results results, const std::optional<HelixRequest>& helix,
                          double wanted_10db_deg, const char* command, ReportFormat format,
                          CommandContext& context);

}  // namespace parayagi
