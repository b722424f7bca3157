#pragma once
// What gives German away in a text meant to be English: the words the program's German texts
// are made of, found as whole words, and the letters English does not have.

#include <string>
#include <string_view>
#include <vector>

namespace parayagi::testing {

// Each German word (or umlaut, or sharp s) of `text`, as often as it stands there.
std::vector<std::string> GermanIn(std::string_view text);

}  // namespace parayagi::testing
