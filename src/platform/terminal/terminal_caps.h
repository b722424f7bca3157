#pragma once
// What a terminal can do and the sequences it takes, read from terminfo. Where terminfo lacks
// a capability the terminal gets xterm's sequence for it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parayagi {

struct TerminalCaps {
  int colors = 256;                         // terminfo colors; 0 when it shows none
  bool bce = true;                          // erasing fills with the current background colour
  bool truecolor = false;                   // COLORTERM announces 24-bit colour
  std::string cup = "\x1b[%i%p1%d;%p2%dH";  // parameterised: line, column (0-based)
  std::string cr = "\r";
  std::string cub1 = "\b";          // one column left
  std::string cuf = "\x1b[%p1%dC";  // parameterised: columns right
  std::string clear = "\x1b[H\x1b[2J";
  std::string el = "\x1b[K";
  std::string ech = "\x1b[%p1%dX";  // parameterised: cells erased from the cursor on; may be empty
  std::string sgr0 = "\x1b(B\x1b[m";
  std::string bold = "\x1b[1m";
  std::string blink = "\x1b[5m";
  std::string rev = "\x1b[7m";
  std::string setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  std::string setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  std::string cnorm = "\x1b[?25h";
  std::string civis = "\x1b[?25l";  // the cursor hidden; may be empty
  std::string bel = "\a";
  std::string smkx = "\x1b[?1h\x1b=";
  std::string rmkx = "\x1b[?1l\x1b>";
  // The terminal's key strings by terminfo name (kf1, kcuu1, kUP5, ...).
  std::vector<std::pair<std::string, std::string>> keys;

  // The cursor to a cell, 1-based.
  std::string MoveTo(int column, int line) const;
  std::string Right(int count) const;  // the cursor `count` columns right
  std::string Erase(int count) const;  // `count` cells from the cursor on, which stays
  // Colour sequences by ANSI colour number.
  std::string Foreground(int ansi) const;
  std::string Background(int ansi) const;
};

// The capabilities of terminal type `term`: xterm-256color's where terminfo does not know
// the type at all. `truecolor` comes from COLORTERM.
TerminalCaps LoadTerminalCaps(const char* term, bool truecolor);

// `capability` without its delays ("$<5>"): they are meant for terminfo's own output routine,
// which waits instead of writing them; written as they stand they show as text. Terminals of
// today need no delays, and the old ones these come from have XON/XOFF flow control.
std::string WithoutPadding(std::string_view capability);

// True when COLORTERM's value announces 24-bit colour.
bool AnnouncesTrueColor(const char* colorterm);

}  // namespace parayagi
