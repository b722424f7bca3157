/*
 * Picks a reader by the path's extension and gathers what it returns in one DesignInput. A caller
 * gets the format from DesignFormatOf first, then passes it with the text to ReadDesignInput. A
 * design file fills the whole Design, a CSV its elements alone, a deck its elements, its frequency
 * and the warnings. A reader's FileRefusal is handed on unchanged in place of the input.
 */
#include "yagi/files/design_input.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "yagi/files/elements_csv.h"
#include "yagi/files/nec_deck_read.h"

namespace parayagi {
namespace {

struct Extension {
  const char* Suffix;
  DesignFormat Format;
};
constexpr std::array<Extension, 3> kExtensions = {{{".json", DesignFormat::kDesignFile},
                                                   {".csv", DesignFormat::kCsv},
                                                   {".nec", DesignFormat::kNecDeck}}};

}  // namespace

std::optional<DesignFormat> DesignFormatOf(std::string_view path) {
  std::string lower(path);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Extension& extension : kExtensions) {
    if (lower.ends_with(extension.Suffix)) return extension.Format;
  }
  return std::nullopt;
}

std::variant<DesignInput, FileRefusal> ReadDesignInput(DesignFormat format, std::string_view text) {
  // Design starts out with zeros and empty members, so after a CSV FrequencyMhz is 0 and no boom
  // is set: 0 stands for a frequency the file did not give.
  DesignInput input{format, {}, format != DesignFormat::kNecDeck, {}};
  switch (format) {
    case DesignFormat::kDesignFile: {
      auto read = ReadDesignFile(text);
      if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
      input.Design = std::get<DesignFile>(std::move(read));
      break;
    }
    case DesignFormat::kCsv: {
      auto read = ReadElementsCsv(text);
      if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
      input.Design.Elements = std::get<std::vector<FileElement>>(std::move(read));
      break;
    }
    case DesignFormat::kNecDeck: {
      auto read = ReadNecDeck(text);
      if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
      DeckDesign& deck = std::get<DeckDesign>(read);
      input.Design.Elements = std::move(deck.Elements);
      input.Design.FrequencyMhz = deck.FrequencyMhz.value_or(0);
      input.Warnings = std::move(deck.Warnings);
      break;
    }
  }
  return input;
}

}  // namespace parayagi
