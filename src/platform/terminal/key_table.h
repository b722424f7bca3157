#pragma once
// The PC's keys without a character code, and the scan codes it gives for them alone and
// with Shift, Ctrl or Alt; how terminals name them in their escape sequences and in terminfo.

#include <optional>
#include <string_view>

namespace parayagi {

enum class PcKey {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kBackTab,
};

enum class Modifier { kNone, kShift, kCtrl, kAlt };

struct ModifiedKey {
  PcKey key;
  Modifier modifier = Modifier::kNone;
};

// The PC scan code of a key with a modifier.
int ScanCode(ModifiedKey key);

// The scan code of Alt with a letter (either case), a digit, Backspace or Enter; nothing for
// other characters.
std::optional<int> AltScanCode(char ch);

// xterm's modifier parameter (1 + Shift 1, Alt 2, Ctrl 4, Meta 8): Ctrl wins over Alt, Alt
// over Shift, as the PC reports only one of them.
Modifier ModifierOfParameter(int parameter);

// CSI n ~ (VT220, xterm, Linux console, rxvt, tmux), n as the terminal numbers its keys.
std::optional<ModifiedKey> KeyOfTildeNumber(int number);

// The final letter of CSI or SS3 sequences: arrows, Home, End, F1 to F4, Shift-Tab, and
// rxvt's lower-case letters for modified arrows.
std::optional<ModifiedKey> KeyOfFinalLetter(char letter, bool ss3);

// A terminfo key capability by name (kf1..kf63, kcuu1, kUP5, ...). The function keys beyond
// F12 fold back onto modified F1 to F12 as xterm numbers them: 13-24 Shift, 25-36 Ctrl,
// 37-48 Ctrl+Shift, 49-60 Alt, 61-63 Alt+Shift.
std::optional<ModifiedKey> KeyOfTerminfoName(std::string_view name);

}  // namespace parayagi
