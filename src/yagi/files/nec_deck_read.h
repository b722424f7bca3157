#pragma once
// A Yagi from a NEC-2 card deck: straight parallel wires (GW) centred on one line, the boom,
// with one voltage source (EX), whose wire is the driven element; the frequency from the first
// FR card. The wires are the elements as NEC-2 computes them, in free space without a boom.
//
// Refused, naming the line: wires that cross or touch, one wire, no source or a second one, a
// source off the middle of its wire, wires not parallel to the driven one or off the boom's
// line, no single element behind the driven one (the reflector), geometry cards other than GW
// and GS, anything that is no card. Passed over with a warning: loads (LD), ground (GN),
// transmission lines and networks (TL, NT); the check computes the bare elements in free space.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "yagi/files/file_elements.h"

namespace parayagi {

struct DeckDesign {
  std::vector<FileElement> Elements;  // lengths as the wires are long
  std::optional<double> FrequencyMhz;
  std::vector<std::string> Warnings;  // German, each naming its line
};

std::variant<DeckDesign, FileRefusal> ReadNecDeck(std::string_view text);

}  // namespace parayagi
