#pragma once
// `parayagi reflector`: the dialogue's reflector computation from command-line words, and the
// dish builder's figures beside it, with a coffee can or a helix as its feed.

#include <vector>

#include "dialogue/command_words.h"

namespace parayagi {

const std::vector<CommandOption>& ReflectorOptions();

// The exit status: 0; 2 after a refusal on `err` with nothing on `out`; 1 when the template,
// the plot or the helix's deck cannot be written; with --feed helix 3 when nec2c is missing or
// fails (the rest of the results on `out`), 128 and the signal when told to end meanwhile.
int RunReflectorCommand(const CommandWords& words, CommandContext& context);

}  // namespace parayagi
