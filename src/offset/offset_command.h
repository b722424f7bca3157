#pragma once
// `parayagi offset`: an offset dish's parent paraboloid from its rim and depth or from
// measured points, where its feed goes, its gain budget, a helix feed by nec2c, and where to
// point it from a station.

#include <vector>

#include "dialogue/command_words.h"

namespace parayagi {

const std::vector<CommandOption>& OffsetOptions();

// The exit status: 0; 2 after a refusal on `err` with nothing on `out`; 3 when the helix
// needs nec2c and it is missing or fails (the rest of the results on `out`); 1 when the
// helix's deck cannot be written; 128 and the signal when told to end while nec2c ran.
int RunOffsetCommand(const CommandWords& words, CommandContext& context);

}  // namespace parayagi
