#pragma once
// What every text screen shares: the double-line frame, the colours chosen from the video
// mode, the prompt box, the key questions and their answer keys.

#include <string_view>

#include "dialogue/session.h"

namespace parayagi {

// The colour group of a video mode; the normal colours and the prompt attribute follow it.
ColourScheme::Group VideoModeGroup(int video_mode);

void InitColourScheme(Session& session);
void SelectPromptColours(Session& session);
void DrawFrame(Session& session, int x1, int y1, int x2, int y2);

// The UTF-8 `text` at (column, line) of the window in force, in the current attribute.
void WriteAt(Session& session, int column, int line, std::string_view text);
// A title at (column, line) and below it a line of "=" as long as the title.
void WriteUnderlined(Session& session, int column, int line, std::string_view title);

// 'a' to 'z' become upper case; every other code stays.
int UpperKey(int key);

// The keys of a yes-or-no question in the language spoken, upper case: "J" (Ja) and "N" in
// German, "Y" and "N" in English. Each language takes only the keys its questions name.
int YesKey();
inline constexpr int kNoKey = 'N';
// Both, yes first, as the answers of AskKeyQuestion.
std::string_view YesNoAnswers();

// The prompt box: frame (20, 8)-(60, 12), window (21, 9)-(59, 11), the UTF-8 `question` at
// (`column`, 2) in the prompt attribute, then one key, upper-cased. The caller prepares the
// screen first (PrepareFullScreenBox, or clearing the window in force).
int AskPromptBox(Session& session, std::string_view question, int column);
// Full-screen window cleared and the outer frame drawn.
void PrepareFullScreenBox(Session& session);

// A key question without a box: the UTF-8 `question` at (column, line) of the window in force,
// asked again until the upper-cased key is one of `answers`; returns that key as typed.
int AskKeyQuestion(Session& session, std::string_view question, int column, int line,
                   std::string_view answers);

}  // namespace parayagi
