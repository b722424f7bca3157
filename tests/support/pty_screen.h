#pragma once
// An emulated terminal screen (libvterm): the bytes a program writes go in, its cells come
// back as text and PC colours. The real-terminal tests read the program's screen from it.

#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace parayagi::testing {

class PtyScreen {
 public:
  explicit PtyScreen(int columns = 80, int lines = 25);
  ~PtyScreen();
  PtyScreen(const PtyScreen&) = delete;
  PtyScreen& operator=(const PtyScreen&) = delete;

  void Feed(std::string_view bytes);
  // What the emulated terminal answered to queries since the last call.
  std::string TakeReplies();
  void Resize(int columns, int lines);

  int Columns() const { return columns_; }
  int LineCount() const { return lines_; }
  // One line (1-based) as UTF-8, trailing blanks removed.
  std::string Line(int line) const;
  std::vector<std::string> Lines() const;
  // The lines joined with newlines, for failure messages.
  std::string Text() const;
  bool Contains(std::string_view utf8) const;

  // Colours of a cell (1-based) as PC colour numbers (ANSI order and bold-for-bright undone,
  // exact true colours matched to the PC palette); -1 for the terminal's default or a colour
  // outside the PC's.
  int Foreground(int column, int line) const;
  int Background(int column, int line) const;
  bool Blink(int column, int line) const;
  bool Reverse(int column, int line) const;

  int CursorColumn() const;  // 1-based
  int CursorLine() const;
  bool CursorVisible() const { return cursor_visible_; }
  // Lines that scrolled off the top, oldest first.
  const std::vector<std::string>& ScrolledOff() const { return scrolled_off_; }

 private:
  static int PushLine(int columns, const void* cells, void* self);

  VTerm* vt_;
  VTermScreen* screen_;
  int columns_;
  int lines_;
  std::string replies_;
  std::vector<std::string> scrolled_off_;
  bool cursor_visible_ = true;
};

}  // namespace parayagi::testing
