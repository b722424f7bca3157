#pragma once
// The option parser's refusals in the language spoken. CLI11 words them for programmers
// ("--diameter: At Most 1 required but received 2"); a person gets the option and what is
// wrong with it instead.

#include <string>

namespace parayagi {

// From the text of a CLI11 parse error: "--diameter darf nur einmal stehen.", "--diameter
// braucht einen Wert.", or, for anything else, that the words cannot be read.
std::string ParseErrorText(const std::string& cli11_text);

}  // namespace parayagi
