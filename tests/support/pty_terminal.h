#pragma once
// A program run in a pseudo-terminal, its screen emulated by libvterm: the real-terminal
// tests start it, type at it, wait for its screen, and read the cells, the exit status, the
// terminal modes it left and every byte it wrote.
//
//   PtyTerminal term(PARAYAGI_BINARY_DIR "/parayagi", {}, PtyTerminal::Environment());
//   ASSERT_TRUE(term.WaitForText("Gib bitte die Ziffer ein"));
//   term.Type("0\r");
//   ASSERT_TRUE(term.WaitForExit());
//   EXPECT_EQ(term.ExitStatus(), 1);
//   EXPECT_EQ(term.Screen().Foreground(1, 1), 14);

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/pty_screen.h"

namespace parayagi::testing {

class PtyTerminal {
 public:
  // A plain environment for the program: TERM (xterm-256color unless given), PATH, HOME,
  // and `extra` (NAME=value each) on top.
  static std::vector<std::string> Environment(const std::vector<std::string>& extra = {},
                                              std::string_view term = "xterm-256color");

  // Starts `program` with `args` (argv[1] on) and exactly `env` in a new pseudo-terminal of
  // `columns` x `lines`.
  PtyTerminal(const std::string& program, const std::vector<std::string>& args,
              const std::vector<std::string>& env, int columns = 80, int lines = 25);
  // Kills the program if it still runs.
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Bytes as the keyboard sends them ("\r" Enter, "\x03" Ctrl-C, "\x1bOP" F1).
  void Type(std::string_view bytes);
  // Waits (reading the program's output all the while) until the screen shows `utf8`
  // somewhere, or the program has ended, or `timeout_ms` have passed. True when shown; the
  // rest of the frame that showed it has been read as well.
  bool WaitForText(std::string_view utf8, int timeout_ms = 10000);
  // Until the program's output holds `bytes` (a query it asks, say), it has ended, or
  // `timeout_ms` have passed; returns at once when seen. True when the output holds them.
  bool WaitForOutput(std::string_view bytes, int timeout_ms = 10000);
  // Until the screen's lines are `lines` (the program has redrawn what it showed), the
  // program has ended, or `timeout_ms` have passed; then the rest of that frame is read. True
  // when shown. Unlike a wait for quiet, this holds on a loaded machine, where the program can
  // pause in the middle of its output.
  bool WaitForLines(const std::vector<std::string>& lines, int timeout_ms = 10000);
  // When the last WaitForText saw its text, before it read the rest of the frame.
  std::chrono::steady_clock::time_point TextSeenAt() const { return text_seen_at_; }
  // Until no output came for `quiet_ms` (the program waits for a key), at most `timeout_ms`.
  void WaitForQuiet(int quiet_ms = 200, int timeout_ms = 10000);
  // Until the program has ended and its last output is read. True when it ended in time.
  bool WaitForExit(int timeout_ms = 10000);
  // The window changes size (the program gets SIGWINCH); the emulated screen follows. The
  // pixels are what the window size tells besides the cells (0: nothing).
  void Resize(int columns, int lines, int x_pixels = 0, int y_pixels = 0);
  // Sends a signal to the program.
  void Signal(int sig);
  // Until the program is stopped (by a stop signal), reading its output meanwhile; true when
  // it stopped within `timeout_ms`.
  bool WaitForStop(int timeout_ms = 10000);
  // Bytes another program (the shell, while this one is stopped) writes to the terminal: they
  // change the emulated screen only.
  void OtherProgramWrites(std::string_view bytes);

  const PtyScreen& Screen() const { return screen_; }
  // Exit status once ended: the exit code, or 128 + the signal that killed it.
  std::optional<int> ExitStatus() const { return status_; }
  bool Running() const { return !status_; }
  // Every byte the program wrote so far, and their count (for measuring a frame: note the
  // size before typing, wait, take the difference).
  const std::string& Output() const { return output_; }
  std::size_t OutputSize() const { return output_.size(); }
  // The pseudo-terminal's modes now (after the end: what the program left for the shell).
  termios Modes() const;

 private:
  // Reads and emulates what the program wrote within `timeout_ms`; false when nothing came.
  bool Pump(int timeout_ms);
  void Reap(bool wait);

  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  PtyScreen screen_;
  std::string output_;
  std::chrono::steady_clock::time_point text_seen_at_;
};

}  // namespace parayagi::testing
