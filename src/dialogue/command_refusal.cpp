#include "dialogue/command_refusal.h"

#include "dialogue/command_words.h"
#include "dialogue/number_parse.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {

bool ArgumentCheck::AllGiven(const CommandWords& words,
                             const std::vector<RequiredOption>& required) {
  std::vector<std::string> missing;
  for (const RequiredOption& option : required) {
    bool given = words.Has(option.name);
    for (const std::string_view other : option.instead) given = given || words.Has(other);
    if (given) continue;
    missing.push_back(std::string(option.name));
    if (!option.hint.empty()) missing.back() += " (" + std::string(option.hint) + ")";
  }
  return Missing(missing);
}

std::optional<double> ArgumentCheck::Real(std::string_view name,
                                          const std::optional<std::string>& word) {
  if (!word) {
    Refuse(name, Tr("fehlt."));
    return std::nullopt;
  }
  const std::string number = WithDecimalPoint(*word);
  const std::optional<double> value = ParseRealWord(number);
  if (!value && IsRealWordForm(number)) {
    Refuse(name, parayagi::Format(
                     Tr("\"%s\" liegt außerhalb des Zahlenbereichs (Betrag höchstens 1.7E38)."),
                     {*word}));
  } else if (!value) {
    Refuse(name, parayagi::Format(Tr("\"%s\" ist keine Zahl."), {*word}));
  }
  return value;
}

std::optional<std::int16_t> ArgumentCheck::Integer(std::string_view name,
                                                   const std::optional<std::string>& word) {
  if (!word) {
    Refuse(name, Tr("fehlt."));
    return std::nullopt;
  }
  const std::optional<std::int16_t> value = ParseIntegerWord(*word);
  if (!value) Refuse(name, parayagi::Format(Tr("\"%s\" ist keine ganze Zahl."), {*word}));
  return value;
}

std::optional<std::uint64_t> ArgumentCheck::Count(std::string_view name,
                                                  const std::optional<std::string>& word,
                                                  std::uint64_t lowest, std::uint64_t highest) {
  if (!word) {
    Refuse(name, Tr("fehlt."));
    return std::nullopt;
  }
  const std::optional<std::uint64_t> value = ParseCountWord(*word);
  if (value && *value >= lowest && *value <= highest) return value;
  // A whole number out of range, negative or too long for 64 bits, is told the range.
  const std::string_view digits = !word->empty() && (word->front() == '-' || word->front() == '+')
                                      ? std::string_view(*word).substr(1)
                                      : std::string_view(*word);
  const bool whole = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  if (whole) {
    Refuse(name, parayagi::Format(Tr("muss zwischen %s und %s liegen."),
                                  {std::to_string(lowest), std::to_string(highest)}));
  } else {
    Refuse(name, parayagi::Format(Tr("\"%s\" ist keine ganze Zahl."), {*word}));
  }
  return std::nullopt;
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
    if (space == std::string::npos) return Refuse(names[0], Tr("fehlt."));
    // "--depth (oder --fit DATEI)": the hint after the verb.
    return Refuse(
        names[0].substr(0, space),
        parayagi::Format(Tr("fehlt %s."), {std::string_view(names[0]).substr(space + 1)}));
  }
  std::string joined = names[0];
  for (std::size_t i = 1; i + 1 < names.size(); ++i) joined += ", " + names[i];
  return Refuse(parayagi::Format(Tr("%s und %s"), {joined, names.back()}), Tr("fehlen."));
}

std::optional<ReportFormat> ArgumentCheck::Format(const std::optional<std::string>& word) {
  if (!word) return ReportFormat::kText;
  const std::optional<ReportFormat> format = ReportFormatByName(*word);
  if (!format)
    Refuse("--format",
           parayagi::Format(Tr("\"%s\" gibt es nicht (text, csv oder json)."), {*word}));
  return format;
}

CommandOption FormatOption() { return {"--format", "FORMAT", N_("text (Vorgabe), csv oder json")}; }

bool ArgumentCheck::Refuse(std::string_view name, std::string_view text) {
  err_ << "parayagi " << command_ << ": " << name << ' ' << text << '\n';
  return false;
}

}  // namespace parayagi
