#include "platform/terminal/terminal_caps.h"

#include <curses.h>
#include <term.h>

#include <string_view>

namespace parayagi {
namespace {

// tigetstr answers nullptr or (char*)-1 when the terminal lacks a string capability.
bool TakeString(const char* name, std::string& into) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return false;
  into = WithoutPadding(value);
  return true;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The length of a delay "$<5>", "$<2.5*/>" at the start of `text`; 0 when there is none.
std::size_t PaddingLength(std::string_view text) {
  if (!text.starts_with("$<")) return 0;
  std::size_t i = 2;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i == digits) return 0;
  while (i < text.size() && (text[i] == '*' || text[i] == '/')) ++i;
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

void TakeKeys(TerminalCaps& caps) {
  static constexpr const char* kNames[] = {
      "kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend",  "kpp",   "knp",   "kich1", "kdch1",
      "kcbt",  "kent",  "kLFT",  "kRIT",  "kHOM",  "kEND",  "kPRV",  "kNXT",  "kIC",   "kDC",
      "kUP5",  "kDN5",  "kLFT5", "kRIT5", "kHOM5", "kEND5", "kPRV5", "kNXT5", "kIC5",  "kDC5",
      "kUP3",  "kDN3",  "kLFT3", "kRIT3", "kHOM3", "kEND3", "kPRV3", "kNXT3", "kIC3",  "kDC3",
  };
  std::string value;
  for (const char* name : kNames) {
    if (TakeString(name, value)) caps.keys.emplace_back(name, value);
  }
  for (int n = 1; n <= 63; ++n) {
    const std::string name = "kf" + std::to_string(n);
    if (TakeString(name.c_str(), value)) caps.keys.emplace_back(name, value);
  }
}

std::string Expand(const std::string& format, int a, int b = 0) {
  const char* text = tiparm(format.c_str(), a, b);
  return text == nullptr ? std::string() : std::string(text);
}

}  // namespace

std::string WithoutPadding(std::string_view capability) {
  std::string out;
  out.reserve(capability.size());
  while (!capability.empty()) {
    if (const std::size_t length = PaddingLength(capability)) {
      capability.remove_prefix(length);
    } else {
      out += capability.front();
      capability.remove_prefix(1);
    }
  }
  return out;
}

std::string TerminalCaps::MoveTo(int column, int line) const {
  return Expand(cup, line - 1, column - 1);
}
std::string TerminalCaps::Right(int count) const { return Expand(cuf, count); }
std::string TerminalCaps::Erase(int count) const { return Expand(ech, count); }
std::string TerminalCaps::Foreground(int ansi) const { return Expand(setaf, ansi); }
std::string TerminalCaps::Background(int ansi) const { return Expand(setab, ansi); }

TerminalCaps LoadTerminalCaps(const char* term, bool truecolor) {
  TerminalCaps caps;
  caps.truecolor = truecolor;
  int status = 0;
  if (term == nullptr || *term == '\0' || setupterm(const_cast<char*>(term), -1, &status) != OK) {
    return caps;
  }
  caps.colors = tigetnum("colors");
  caps.bce = tigetflag("bce") > 0;
  const bool has_colour =
      caps.colors >= 8 && TakeString("setaf", caps.setaf) && TakeString("setab", caps.setab);
  if (!has_colour) caps.colors = 0;
  // Strings the renderer cannot do without keep xterm's; the rest go when terminfo lacks them.
  TakeString("cup", caps.cup);
  TakeString("cr", caps.cr);
  TakeString("cub1", caps.cub1);
  TakeString("cuf", caps.cuf);
  TakeString("clear", caps.clear);
  TakeString("el", caps.el);
  TakeString("sgr0", caps.sgr0);
  TakeString("cnorm", caps.cnorm);
  TakeString("bel", caps.bel);
  if (!TakeString("bold", caps.bold)) caps.bold.clear();
  if (!TakeString("blink", caps.blink)) caps.blink.clear();
  if (!TakeString("rev", caps.rev)) caps.rev.clear();
  if (!TakeString("ech", caps.ech)) caps.ech.clear();
  if (!TakeString("civis", caps.civis)) caps.civis.clear();
  if (!TakeString("smkx", caps.smkx)) caps.smkx.clear();
  if (!TakeString("rmkx", caps.rmkx)) caps.rmkx.clear();
  TakeKeys(caps);
  del_curterm(cur_term);
  return caps;
}

bool AnnouncesTrueColor(const char* colorterm) {
  if (colorterm == nullptr) return false;
  const std::string_view value(colorterm);
  return value == "truecolor" || value == "24bit";
}

}  // namespace parayagi
