#pragma once
// The design file: an antenna as built, written by --save and read back by --design, JSON as
// docs/design.schema.json describes it (its own format_version). Lengths are those to cut, with
// what the boom takes; each element carries its own diameter.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "yagi/check/design_check.h"
#include "yagi/design/cut_list.h"
#include "yagi/files/file_elements.h"
#include "yagi/design/driven_match.h"

namespace parayagi {

inline constexpr int kDesignFormatVersion = 1;

// The 50 ohm network the antenna was matched with; its parts as designed, for the builder (on
// reading, the network is designed again for the antenna as it is).
struct DesignMatch {
  MatchChoice Choice;
  std::vector<std::pair<std::string, double>> Parts;  // key with its unit, value
};

struct DesignFile {
  std::string Program;  // what wrote it: "parayagi 1.0"
  std::string Name;
  double FrequencyMhz;
  std::optional<BandEdges> Band;
  std::optional<Boom> OnBoom;  // none: no metal boom
  std::optional<double> BoomOverhangMm;
  std::vector<FileElement> Elements;
  std::optional<DesignMatch> Match;
  std::vector<std::string> Notes;  // how it came about
  int BoomLine = 0;                // where a file read gives the boom
};

std::string DesignFileText(const DesignFile& design);

// Refused, naming the line: no JSON, a key the format does not know, a value of the wrong kind
// or out of range, a format_version other than this one, elements that make no Yagi.
std::variant<DesignFile, FileRefusal> ReadDesignFile(std::string_view text);

}  // namespace parayagi
