#pragma once
// An antenna brought in with --design, in any of the formats: a design file (.json), a CSV of
// elements (.csv) or a NEC-2 deck (.nec), by the file's extension; what each gives in one record.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "yagi/files/design_file.h"

namespace parayagi {

enum class DesignFormat { kDesignFile, kCsv, kNecDeck };

// By the extension, in any case; none for any other.
std::optional<DesignFormat> DesignFormatOf(std::string_view path);

struct DesignInput {
  DesignFormat Format;
  // The design file's, with its frequency; a CSV's elements alone; a deck's elements with the
  // frequency of its FR card, when it has one (0 otherwise).
  DesignFile Design;
  bool LengthsToCut;                  // a deck's wires are as NEC-2 computes them, in free space
  std::vector<std::string> Warnings;  // what a deck's reading passed over
};

std::variant<DesignInput, FileRefusal> ReadDesignInput(DesignFormat format, std::string_view text);

}  // namespace parayagi
