#pragma once
// What every real-terminal test expects of the terminal a program leaves behind: the modes a
// shell needs, so the next command echoes, reads lines, takes Ctrl-C and prints as usual.

#include <gtest/gtest.h>
#include <termios.h>

#include "support/pty_terminal.h"

namespace parayagi::testing {

inline void ExpectModesRestored(const PtyTerminal& term) {
  const termios modes = term.Modes();
  EXPECT_NE(modes.c_lflag & ECHO, 0u);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  EXPECT_NE(modes.c_iflag & ICRNL, 0u);
  EXPECT_NE(modes.c_oflag & OPOST, 0u);
}

}  // namespace parayagi::testing
