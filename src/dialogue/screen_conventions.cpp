#include "dialogue/screen_conventions.h"

#include <string>

#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

void Put(Console& console, char ch) { console.WriteText(std::string_view(&ch, 1)); }

// One write for the whole run: every write asks the terminal whether a break was typed.
void HorizontalRun(Console& console, int x1, int x2) {
  if (x2 - x1 < 2) return;
  console.WriteText(std::string(static_cast<std::size_t>(x2 - x1 - 1), kHorizontal));
}

}  // namespace

ColourScheme::Group VideoModeGroup(int video_mode) {
  switch (video_mode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
      return ColourScheme::Group::kColour;
    case 5:
    case 7:
    case 8:
    case 10:
      return ColourScheme::Group::kMonochrome;
    default:
      return ColourScheme::Group::kNone;
  }
}

void InitColourScheme(Session& session) {
  Console& console = session.console;
  console.ClearWindow();
  switch (VideoModeGroup(console.VideoMode())) {
    case ColourScheme::Group::kColour:
      session.colour_scheme.PromptAttr = 32;
      console.SetCurrentAttr(31);
      console.ClearWindow();
      break;
    case ColourScheme::Group::kMonochrome:
      session.colour_scheme.PromptAttr = 96;
      console.SetCurrentAttr(15);
      console.ClearWindow();
      break;
    case ColourScheme::Group::kNone:
      break;
  }
}

void SelectPromptColours(Session& session) {
  switch (VideoModeGroup(session.console.VideoMode())) {
    case ColourScheme::Group::kColour:
      session.console.SetCurrentAttr(30);
      break;
    case ColourScheme::Group::kMonochrome:
      session.console.SetCurrentAttr(15);
      break;
    case ColourScheme::Group::kNone:
      break;
  }
}

void DrawFrame(Session& session, int x1, int y1, int x2, int y2) {
  Console& console = session.console;
  SelectPromptColours(session);
  console.MoveCursor(x1, y1);
  Put(console, kTopLeft);
  HorizontalRun(console, x1, x2);
  console.MoveCursor(x2, y1);
  Put(console, kTopRight);
  for (int line = y1 + 1; line <= y2 - 1; ++line) {
    console.MoveCursor(x1, line);
    Put(console, kVertical);
    console.MoveCursor(x2, line);
    Put(console, kVertical);
  }
  console.MoveCursor(x1, y2);
  Put(console, kBottomLeft);
  HorizontalRun(console, x1, x2);
  console.MoveCursor(x2, y2);
  Put(console, kBottomRight);
}

void WriteAt(Session& session, int column, int line, std::string_view text) {
  session.console.MoveCursor(column, line);
  session.console.WriteText(Cp437(text));
}

void WriteUnderlined(Session& session, int column, int line, std::string_view title) {
  WriteAt(session, column, line, title);
  WriteAt(session, column, line + 1, std::string(Cp437(title).size(), '='));
}

int UpperKey(int key) { return key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key; }

int YesKey() { return YesNoAnswers().front(); }

std::string_view YesNoAnswers() { return CurrentLanguage() == Language::kEnglish ? "YN" : "JN"; }

void PrepareFullScreenBox(Session& session) {
  session.console.SetWindow(1, 1, 80, 25);
  session.console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);
}

int AskPromptBox(Session& session, std::string_view question, int column) {
  Console& console = session.console;
  DrawFrame(session, 20, 8, 60, 12);
  console.SetWindow(21, 9, 59, 11);
  console.MoveCursor(column, 2);
  console.SetCurrentAttr(session.colour_scheme.PromptAttr);
  console.WriteText(Cp437(question));
  SelectPromptColours(session);
  return UpperKey(console.GetKey());
}

int AskKeyQuestion(Session& session, std::string_view question, int column, int line,
                   std::string_view answers) {
  Console& console = session.console;
  const std::string text = Cp437(question);
  for (;;) {
    console.MoveCursor(column, line);
    console.WriteText(text);
    const int key = console.GetKey();
    const int upper = UpperKey(key);
    if (key != 0 && answers.find(static_cast<char>(upper)) != std::string_view::npos) return key;
  }
}

}  // namespace parayagi
