#include "dialogue/command_refusal.h"

#include "dialogue/command_words.h"
#include "dialogue/number_parse.h"

namespace parayagi {

std::optional<double> ArgumentCheck::Real(std::string_view name,
                                          const std::optional<std::string>& word) {
  if (!word) {
    Refuse(name, "fehlt.");
    return std::nullopt;
  }
  const std::optional<double> value = ParseRealWord(*word);
  if (!value && IsRealWordForm(*word)) {
    Refuse(name, "\"" + *word + "\" liegt außerhalb des Zahlenbereichs (Betrag höchstens 1.7E38).");
  } else if (!value) {
    Refuse(name, "\"" + *word + "\" ist keine Zahl.");
  }
  return value;
}

std::optional<std::int16_t> ArgumentCheck::Integer(std::string_view name,
                                                   const std::optional<std::string>& word) {
  if (!word) {
    Refuse(name, "fehlt.");
    return std::nullopt;
  }
  const std::optional<std::int16_t> value = ParseIntegerWord(*word);
  if (!value) Refuse(name, "\"" + *word + "\" ist keine ganze Zahl.");
  return value;
}

std::optional<double> ArgumentCheck::RealOr(const CommandWords& words, std::string_view name,
                                            double fallback) {
  if (!words.Has(name)) return fallback;
  return Real(name, words.Word(name));
}

bool ArgumentCheck::Missing(const std::vector<std::string>& names) {
  if (names.empty()) return true;
  if (names.size() == 1) {
    const std::size_t space = names[0].find(' ');
    if (space == std::string::npos) return Refuse(names[0], "fehlt.");
    return Refuse(names[0].substr(0, space), "fehlt" + names[0].substr(space) + ".");
  }
  std::string joined = names[0];
  for (std::size_t i = 1; i < names.size(); ++i) {
    joined += (i + 1 == names.size() ? " und " : ", ") + names[i];
  }
  return Refuse(joined, "fehlen.");
}

std::optional<ReportFormat> ArgumentCheck::Format(const std::optional<std::string>& word) {
  if (!word) return ReportFormat::kText;
  const std::optional<ReportFormat> format = ReportFormatByName(*word);
  if (!format) Refuse("--format", "\"" + *word + "\" gibt es nicht (text, csv oder json).");
  return format;
}

CommandOption FormatOption() { return {"--format", "FORMAT", "text (Vorgabe), csv oder json"}; }

bool ArgumentCheck::Refuse(std::string_view name, std::string_view text) {
  err_ << "parayagi " << command_ << ": " << name << ' ' << text << '\n';
  return false;
}

}  // namespace parayagi
