#pragma once
// The one way the program ends: thrown from wherever the ending is decided (the exit box,
// menu choice 0, Ctrl-Break, a printer failure, a missing graphics adapter, the terminal going
// away) and caught by the main program, which restores the terminal and exits with `status`.

namespace parayagi {

struct ProgramEnding {
  int status;
};

// Status a scripted key source ends with when its keys run out (tests only).
inline constexpr int kInputExhausted = -1;

}  // namespace parayagi
