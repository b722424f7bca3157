#include "dialogue/entries.h"

#include <optional>
#include <string>

#include "dialogue/number_parse.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

// The free line the hints use: inside the full-screen frame, below everything the entry screens
// write.
constexpr int kHintLine = 24;
constexpr int kHintLeft = 2;
constexpr int kHintWidth = 77;

constexpr const char* kIntegerHint = N_("Bitte eine ganze Zahl eingeben (-32768 bis 32767).");
constexpr const char* kRealHint = N_("Bitte eine Zahl eingeben, mit Dezimalpunkt (z.B. 1.2).");
constexpr const char* kRealRangeHint =
    N_("Die Zahl liegt außerhalb des Zahlenbereichs (Betrag höchstens 1.7E38).");

// Skips codes 0 to 32, typing new lines as needed, then takes the word up to the next such
// code, which stays pending.
std::string TakeWord(Console& console) {
  for (;;) {
    if (console.TypedLineUsedUp()) console.ReadTypedLine();
    if (console.PeekTypedChar() > 32) break;
    console.TakeTypedChar();
  }
  std::string word;
  while (!console.TypedLineUsedUp() && console.PeekTypedChar() > 32) {
    word.push_back(static_cast<char>(console.TakeTypedChar()));
  }
  return word;
}

void RemoveHint(Session& session) {
  EntryHint& hint = session.entry_hint;
  if (hint.covered.empty()) return;
  session.console.PutCells(hint.column, hint.line, hint.covered);
  hint.covered.clear();
}

void ShowHint(Session& session, std::string_view utf8) {
  RemoveHint(session);
  const std::string text = Cp437(utf8).substr(0, kHintWidth);
  EntryHint& hint = session.entry_hint;
  hint.line = kHintLine;
  hint.column = kHintLeft + (kHintWidth - static_cast<int>(text.size())) / 2;
  const CellScreen& screen = session.console.Screen();
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int column = hint.column + static_cast<int>(i);
    hint.covered.push_back(screen.At(column, hint.line));
    cells.push_back({static_cast<std::uint8_t>(text[i]), session.console.CurrentAttr()});
  }
  session.console.PutCells(hint.column, hint.line, cells);
}

// Reads words until `accept` takes one: a refused word's echo is erased, the rest of its line
// dropped and the entry typed again where it began.
template <typename Value, typename Accept>
Value ReadWordEntry(Session& session, Accept accept) {
  Console& console = session.console;
  const int column = console.WhereX();
  const int line = console.WhereY();
  for (;;) {
    console.ForgetEchoes();
    std::string hint;
    if (std::optional<Value> value = accept(TakeWord(console), hint)) {
      RemoveHint(session);
      return *value;
    }
    DiscardLine(session);
    // Latest first, so a cell typed over twice gets back what it showed before either.
    const auto& echoes = console.Echoes();
    for (auto echo = echoes.rbegin(); echo != echoes.rend(); ++echo) console.EraseEcho(*echo);
    console.MoveCursor(column, line);
    ShowHint(session, hint);
  }
}

}  // namespace

double ReadRealEntry(Session& session, const RealCheck& check) {
  return ReadWordEntry<double>(session, [&](const std::string& word, std::string& hint) {
    std::optional<double> value = ParseRealWord(word);
    if (!value) {
      hint = Tr(IsRealWordForm(word) ? kRealRangeHint : kRealHint);
    } else if (check) {
      hint = check(*value);
      if (!hint.empty()) value.reset();
    }
    return value;
  });
}

std::int16_t ReadIntegerEntry(Session& session) {
  return ReadWordEntry<std::int16_t>(session, [](const std::string& word, std::string& hint) {
    std::optional<std::int16_t> value = ParseIntegerWord(word);
    if (!value) hint = Tr(kIntegerHint);
    return value;
  });
}

int ReadCharEntry(Session& session) { return session.console.TakeTypedChar(); }

void DiscardLine(Session& session) {
  Console& console = session.console;
  while (console.TakeTypedChar() != 13) {
  }
  if (!console.TypedLineUsedUp() && console.PeekTypedChar() == 10) console.TakeTypedChar();
}

}  // namespace parayagi
