#pragma once
// Where the console's keys come from: the terminal, or a script in tests.

#include <cstdint>

namespace parayagi {

struct KeyEvent {
  enum class Kind {
    kCharacter,  // a key with a character code (code page 437), code 1..255
    kExtended,   // a key without one (function, cursor, Alt keys): code is the PC scan code
    kBreak,      // Ctrl-Break (Ctrl-C)
    kEnded,      // no more keys will come: code is the exit status to end with
  };
  Kind kind = Kind::kCharacter;
  int code = 0;

  static KeyEvent Character(int c) { return {Kind::kCharacter, c}; }
  static KeyEvent Extended(int scan) { return {Kind::kExtended, scan}; }
  static KeyEvent Break() { return {Kind::kBreak, 0}; }
  static KeyEvent Ended(int status) { return {Kind::kEnded, status}; }
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Blocks until a key (or a break, or the end of input) is there.
  virtual KeyEvent WaitKey() = 0;
  // Without blocking: whether a Ctrl-Break is among the keys typed ahead. When it is, the keys
  // typed ahead are dropped and true is returned.
  virtual bool TakePendingBreak() = 0;
  // Drops every key typed ahead (after a Ctrl-Break).
  virtual void DropPendingKeys() = 0;
};

}  // namespace parayagi
