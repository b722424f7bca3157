#pragma once
// The yagi command's words for an antenna brought in and taken out: --design (the file read and
// its antenna checked), --save, --sheet and --boom-overhang.

#include <optional>
#include <string>
#include <vector>

#include "dialogue/command_refusal.h"
#include "dialogue/command_words.h"
#include "yagi/files/design_input.h"

namespace parayagi {

struct LoadedDesign {
  std::string Path;
  DesignInput Input;
};

struct FileWords {
  std::optional<LoadedDesign> Loaded;
  std::optional<std::string> Save;   // a .json file
  std::optional<std::string> Sheet;  // a .pdf or .svg file
  std::optional<double> OverhangMm;  // as given
};

const std::vector<CommandOption>& FileOptions();

// Refuses the words that --design replaces. Reads the --design file; a refusal names it and the
// line.
std::optional<FileWords> CheckFileWords(const CommandWords& words, ArgumentCheck& check);

// "--design \"F\"", the start of every line about the file.
std::string DesignNamed(const LoadedDesign& loaded);

}  // namespace parayagi
