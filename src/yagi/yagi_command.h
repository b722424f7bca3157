#pragma once
// `parayagi yagi`: the dialogue's Yagi dimensioning, or DL6WU's long Yagi, from command-line
// words, with the cut list for the real element and boom, the NEC-2 card deck, the analysis by
// nec2c and the design check with its verdict.

#include <vector>

#include "dialogue/command_words.h"

namespace parayagi {

inline constexpr int kCheckFailedStatus = 4;

const std::vector<CommandOption>& YagiOptions();

// The exit status: 0 (warnings of the check on `err`, if any); 2 after a refusal (nothing on
// `out`); 1 when the deck or a chart file cannot be written (nothing on `out`); 3 when nec2c is
// missing or fails (the results, with the analysis or check marked as missing, on `out`); 4
// when the analysed antenna is a dud: one line per problem on `err`, the results on `out`.
// nec2c is looked for in the context's PATH value. Charts asked for the terminal follow the
// results; when `out` is no terminal a line on `err` says so and the status stays.
int RunYagiCommand(const CommandWords& words, CommandContext& context);

}  // namespace parayagi
