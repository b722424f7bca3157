// A small program on the real terminal back end, for the harness's own tests: a framed blue
// screen through the console, showing the code of each key typed. "q" ends with status 0,
// "l" reads a typed line, "f" dies of a fatal signal, Ctrl-C ends as the program does.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/console/program_ending.h"
#include "platform/terminal/tty_terminal.h"

namespace {

using parayagi::Console;
using parayagi::Cp437;

void DrawScreen(Console& console) {
  console.SetCurrentAttr(0x1F);
  console.ClearWindow();
  console.SetCurrentAttr(0x1E);
  std::string top = "╔";
  std::string bottom = "╚";
  for (int i = 0; i < 77; ++i) {
    top += "═";
    bottom += "═";
  }
  console.WriteText(Cp437(top + "╗"));
  for (int line = 2; line <= 24; ++line) {
    console.MoveCursor(1, line);
    console.WriteText(Cp437("║"));
    console.MoveCursor(79, line);
    console.WriteText(Cp437("║"));
  }
  console.MoveCursor(1, 25);
  console.WriteText(Cp437(bottom + "╝"));
  console.MoveCursor(3, 3);
  console.SetCurrentAttr(0x20);
  console.WriteText(Cp437(" Prüfbild "));
  console.SetCurrentAttr(0x1E);
  console.MoveCursor(3, 5);
  console.WriteText("Taste: ");
}

}  // namespace

int main() {
  if (!isatty(0) || !isatty(1)) {
    std::fprintf(stderr, "tty_probe: no terminal\n");
    return 2;
  }
  std::string error;
  auto terminal = parayagi::TtyTerminal::Open(0, 1, {}, error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  Console console(*terminal, *terminal, terminal->NaturalVideoMode());
  int status = 0;
  try {
    DrawScreen(console);
    for (;;) {
      const int key = console.GetKey();
      const int code = key == 0 ? 1000 + console.GetKey() : key;
      if (code == 'q') break;
      if (code == 'f') std::abort();
      console.MoveCursor(3, 5);
      console.WriteText("Taste: " + std::to_string(code) + "      ");
      console.MoveCursor(10, 5);
      if (code == 'l') {
        console.MoveCursor(3, 7);
        console.ReadTypedLine();
        console.MoveCursor(3, 9);
        std::string typed;
        while (!console.TypedLineUsedUp())
          typed.push_back(static_cast<char>(console.TakeTypedChar()));
        console.WriteText("Zeile: " + typed.substr(0, typed.size() - 2));
      }
    }
  } catch (const parayagi::ProgramEnding& ending) {
    status = ending.status;
  }
  terminal->Finish(console.Screen());
  return status;
}
