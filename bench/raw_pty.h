#pragma once
// A program in a pseudo-terminal, its output kept as raw bytes with the time each piece came:
// for measuring when the last byte of a picture arrived, without an emulator in between.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace parayagi::bench {

using Clock = std::chrono::steady_clock;

class RawPty {
 public:
  // `argv[0]` is the program's path; `env` NAME=value each. The window reports `columns` x
  // `lines` cells of `cell_width` x `cell_height` pixels.
  RawPty(const std::vector<std::string>& argv, const std::vector<std::string>& env,
         int columns = 80, int lines = 25, int cell_width = 10, int cell_height = 20);
  ~RawPty();
  RawPty(const RawPty&) = delete;
  RawPty& operator=(const RawPty&) = delete;

  void Type(std::string_view bytes);
  // Reads until the output holds `text` (from byte `from` on); false after `timeout_ms`.
  bool WaitForOutput(std::string_view text, std::size_t from = 0, int timeout_ms = 10000);
  // Reads until nothing came for `quiet_ms`; returns when the last byte came.
  Clock::time_point WaitForQuiet(int quiet_ms = 300);
  // Reads until the program has ended (its side of the terminal closed) and reaps it.
  void WaitForExit();

  const std::string& Output() const { return output_; }
  Clock::time_point LastByte() const { return last_byte_; }
  const Clock::time_point started;

 private:
  bool Pump(int timeout_ms);

  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::string output_;
  Clock::time_point last_byte_;
};

}  // namespace parayagi::bench
