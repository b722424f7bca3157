#include "platform/terminal/key_table.h"

#include <array>
#include <charconv>

namespace parayagi {
namespace {

struct ScanRow {
  int none, shift, ctrl, alt;
};

// Indexed by PcKey. The PC's enhanced keyboard codes; Shift leaves the grey keys unchanged.
constexpr std::array<ScanRow, 23> kScanCodes = {{
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
    {72, 72, 141, 152}, {80, 80, 145, 160}, {75, 75, 115, 155},   {77, 77, 116, 157},
    {71, 71, 119, 151}, {79, 79, 117, 159}, {73, 73, 132, 153},   {81, 81, 118, 161},
    {82, 82, 146, 162}, {83, 83, 147, 163}, {15, 15, 15, 15},
}};

constexpr std::string_view kAltRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr int kAltRowStart[] = {16, 30, 44};

constexpr PcKey FunctionKey(int index) { return static_cast<PcKey>(index); }  // 0 = F1

struct TildeKey {
  int number;
  ModifiedKey key;
};

// VT220 numbering; 25 to 34 are its F13 to F20, which Linux console and rxvt send for
// Shift with F3 to F10 (Shift with F1 and F2 gives F11 and F12 there).
constexpr TildeKey kTildeKeys[] = {
    {1, {PcKey::kHome}},
    {2, {PcKey::kInsert}},
    {3, {PcKey::kDelete}},
    {4, {PcKey::kEnd}},
    {5, {PcKey::kPageUp}},
    {6, {PcKey::kPageDown}},
    {7, {PcKey::kHome}},
    {8, {PcKey::kEnd}},
    {11, {PcKey::kF1}},
    {12, {PcKey::kF2}},
    {13, {PcKey::kF3}},
    {14, {PcKey::kF4}},
    {15, {PcKey::kF5}},
    {17, {PcKey::kF6}},
    {18, {PcKey::kF7}},
    {19, {PcKey::kF8}},
    {20, {PcKey::kF9}},
    {21, {PcKey::kF10}},
    {23, {PcKey::kF11}},
    {24, {PcKey::kF12}},
    {25, {PcKey::kF3, Modifier::kShift}},
    {26, {PcKey::kF4, Modifier::kShift}},
    {28, {PcKey::kF5, Modifier::kShift}},
    {29, {PcKey::kF6, Modifier::kShift}},
    {31, {PcKey::kF7, Modifier::kShift}},
    {32, {PcKey::kF8, Modifier::kShift}},
    {33, {PcKey::kF9, Modifier::kShift}},
    {34, {PcKey::kF10, Modifier::kShift}},
};

struct LetterKey {
  char letter;
  ModifiedKey key;
};

constexpr LetterKey kFinalLetters[] = {
    {'A', {PcKey::kUp}},   {'B', {PcKey::kDown}}, {'C', {PcKey::kRight}},   {'D', {PcKey::kLeft}},
    {'H', {PcKey::kHome}}, {'F', {PcKey::kEnd}},  {'P', {PcKey::kF1}},      {'Q', {PcKey::kF2}},
    {'R', {PcKey::kF3}},   {'S', {PcKey::kF4}},   {'Z', {PcKey::kBackTab}},
};

// rxvt: CSI a-d are Shift with the arrows, SS3 a-d Ctrl with them.
constexpr LetterKey kRxvtLetters[] = {
    {'a', {PcKey::kUp}}, {'b', {PcKey::kDown}}, {'c', {PcKey::kRight}}, {'d', {PcKey::kLeft}}};

struct NamedKey {
  std::string_view name;
  ModifiedKey key;
};

constexpr NamedKey kTerminfoNames[] = {
    {"kcuu1", {PcKey::kUp}},
    {"kcud1", {PcKey::kDown}},
    {"kcub1", {PcKey::kLeft}},
    {"kcuf1", {PcKey::kRight}},
    {"khome", {PcKey::kHome}},
    {"kend", {PcKey::kEnd}},
    {"kpp", {PcKey::kPageUp}},
    {"knp", {PcKey::kPageDown}},
    {"kich1", {PcKey::kInsert}},
    {"kdch1", {PcKey::kDelete}},
    {"kcbt", {PcKey::kBackTab}},
    {"kLFT", {PcKey::kLeft, Modifier::kShift}},
    {"kRIT", {PcKey::kRight, Modifier::kShift}},
    {"kHOM", {PcKey::kHome, Modifier::kShift}},
    {"kEND", {PcKey::kEnd, Modifier::kShift}},
    {"kPRV", {PcKey::kPageUp, Modifier::kShift}},
    {"kNXT", {PcKey::kPageDown, Modifier::kShift}},
    {"kIC", {PcKey::kInsert, Modifier::kShift}},
    {"kDC", {PcKey::kDelete, Modifier::kShift}},
};

// ncurses' extended names: kUP5 is Ctrl with Up, kUP3 Alt with it.
constexpr NamedKey kExtendedNames[] = {
    {"kUP", {PcKey::kUp}},      {"kDN", {PcKey::kDown}},      {"kLFT", {PcKey::kLeft}},
    {"kRIT", {PcKey::kRight}},  {"kHOM", {PcKey::kHome}},     {"kEND", {PcKey::kEnd}},
    {"kPRV", {PcKey::kPageUp}}, {"kNXT", {PcKey::kPageDown}}, {"kIC", {PcKey::kInsert}},
    {"kDC", {PcKey::kDelete}},
};

}  // namespace

int ScanCode(ModifiedKey key) {
  const ScanRow& row = kScanCodes[static_cast<int>(key.key)];
  switch (key.modifier) {
    case Modifier::kShift:
      return row.shift;
    case Modifier::kCtrl:
      return row.ctrl;
    case Modifier::kAlt:
      return row.alt;
    case Modifier::kNone:
      break;
  }
  return row.none;
}

std::optional<int> AltScanCode(char ch) {
  if (ch == '\b' || ch == 0x7F) return 14;
  if (ch == '\r') return 28;
  if (ch >= '1' && ch <= '9') return 120 + (ch - '1');
  if (ch == '0') return 129;
  const char lower = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  for (int row = 0; row < 3; ++row) {
    const auto at = kAltRows[row].find(lower);
    if (at != std::string_view::npos) return kAltRowStart[row] + static_cast<int>(at);
  }
  return std::nullopt;
}

Modifier ModifierOfParameter(int parameter) {
  const int bits = parameter - 1;
  if (bits <= 0) return Modifier::kNone;
  if (bits & 4) return Modifier::kCtrl;
  if (bits & (2 | 8)) return Modifier::kAlt;
  return Modifier::kShift;
}

std::optional<ModifiedKey> KeyOfTildeNumber(int number) {
  for (const TildeKey& entry : kTildeKeys) {
    if (entry.number == number) return entry.key;
  }
  return std::nullopt;
}

std::optional<ModifiedKey> KeyOfFinalLetter(char letter, bool ss3) {
  for (const LetterKey& entry : kFinalLetters) {
    if (entry.letter == letter) return entry.key;
  }
  for (const LetterKey& entry : kRxvtLetters) {
    if (entry.letter == letter) {
      return ModifiedKey{entry.key.key, ss3 ? Modifier::kCtrl : Modifier::kShift};
    }
  }
  return std::nullopt;
}

std::optional<ModifiedKey> KeyOfTerminfoName(std::string_view name) {
  for (const NamedKey& entry : kTerminfoNames) {
    if (entry.name == name) return entry.key;
  }
  if (name.size() > 1 && (name.back() == '5' || name.back() == '3')) {
    const std::string_view base = name.substr(0, name.size() - 1);
    for (const NamedKey& entry : kExtendedNames) {
      if (entry.name == base) {
        return ModifiedKey{entry.key.key, name.back() == '5' ? Modifier::kCtrl : Modifier::kAlt};
      }
    }
  }
  if (name.starts_with("kf")) {
    int number = 0;
    const auto digits = name.substr(2);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc{} || end != digits.data() + digits.size() || number < 1 || number > 63) {
      return std::nullopt;
    }
    static constexpr Modifier kGroups[] = {Modifier::kNone, Modifier::kShift, Modifier::kCtrl,
                                           Modifier::kCtrl, Modifier::kAlt,   Modifier::kAlt};
    return ModifiedKey{FunctionKey((number - 1) % 12), kGroups[(number - 1) / 12]};
  }
  return std::nullopt;
}

}  // namespace parayagi
