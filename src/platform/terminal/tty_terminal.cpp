#include "platform/terminal/tty_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/console/cp437.h"

namespace parayagi {
namespace {

constexpr int kTerminatedStatus = 143;   // 128 + SIGTERM
constexpr int kHungUpStatus = 129;       // 128 + SIGHUP
constexpr int kInterruptedStatus = 130;  // 128 + SIGINT
constexpr int kQueryTimeoutMs = 150;
constexpr std::chrono::milliseconds kBreakReadInterval{50};

// Alt sends Esc and the key in xterm, saved before and restored after.
constexpr std::string_view kAltAsEscape = "\x1b[?1036s\x1b[?1036h";
constexpr std::string_view kAltRestore = "\x1b[?1036r";

constexpr std::string_view kTooSmall =
    "Das Fenster ist zu klein: parayagi braucht 80 × 25 Zeichen.";

int Milliseconds(std::chrono::steady_clock::duration d) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace

std::unique_ptr<TtyTerminal> TtyTerminal::Open(int in_fd, int out_fd,
                                               const TerminalOptions& options, std::string& error) {
  TerminalCaps caps =
      LoadTerminalCaps(std::getenv("TERM"), AnnouncesTrueColor(std::getenv("COLORTERM")));
  // Shown as on a terminal without colours: bright as bold, backgrounds as reverse.
  if (options.no_color) caps.colors = 0;
  std::unique_ptr<TtyTerminal> terminal(new TtyTerminal(in_fd, out_fd, options, std::move(caps)));
  terminal->finished_ = true;  // nothing to give back until the terminal is taken over
  if (!terminal->modes_.Enter(in_fd, error)) return nullptr;
  if (!terminal->signals_.Install(in_fd, out_fd, terminal->modes_.Saved(),
                                  terminal->DyingSequence(), error)) {
    terminal->modes_.Restore();
    return nullptr;
  }
  terminal->finished_ = false;
  terminal->QuerySize();
  terminal->Write(terminal->caps_.smkx + std::string(kAltAsEscape));
  return terminal;
}

TtyTerminal::TtyTerminal(int in_fd, int out_fd, const TerminalOptions& options, TerminalCaps caps)
    : in_fd_(in_fd),
      out_fd_(out_fd),
      options_(options),
      caps_(std::move(caps)),
      renderer_(caps_),
      parser_(caps_.keys) {
  area_.erase_fills_background = caps_.bce;
  area_.monochrome = caps_.colors < 8;
}

TtyTerminal::~TtyTerminal() {
  if (finished_) return;
  Write(renderer_.ResetAttributes() + RestoreSequence());
  modes_.Restore();
  signals_.Uninstall();
}

std::string TtyTerminal::RestoreSequence() const {
  return caps_.rmkx + std::string(kAltRestore) + caps_.sgr0 + caps_.cnorm;
}

std::string TtyTerminal::DyingSequence() const {
  std::string out;
  if (picture_) out += presenter_->Remove() + caps_.sgr0 + caps_.clear;
  return out + RestoreSequence() + "\r\n";
}

void TtyTerminal::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(out_fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; the input side reports it
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TtyTerminal::FeedKeys(std::string_view bytes) {
  const Clock::time_point now = Clock::now();
  parser_.Feed(bytes, Milliseconds(now - last_input_));
  if (!bytes.empty()) last_input_ = now;
  while (auto key = parser_.Next()) {
    // While the notice stands nothing is typed blind; only a break gets through.
    if (!too_small_ || key->kind == KeyEvent::Kind::kBreak) keys_.push_back(*key);
    if (key->kind == KeyEvent::Kind::kBreak) ++breaks_typed_ahead_;
  }
}

bool TtyTerminal::ReadInput() {
  char buffer[4096];
  const ssize_t got = read(in_fd_, buffer, sizeof buffer);
  if (got > 0) {
    FeedKeys(std::string_view(buffer, static_cast<std::size_t>(got)));
    return true;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  return false;  // end of file, or EIO once the terminal has hung up
}

void TtyTerminal::HandleSignals() {
  SignalFlags flags = signals_.Take();
  if (flags.suspended && !ended_) {
    Suspend();
    // Here again once continued; a signal that came meanwhile counts as well.
    const SignalFlags later = signals_.Take();
    flags.terminated |= later.terminated;
    flags.hung_up |= later.hung_up;
    flags.interrupted |= later.interrupted;
    flags.continued = true;
  }
  if (flags.terminated) ended_ = kTerminatedStatus;
  if (flags.hung_up) ended_ = kHungUpStatus;
  if (flags.interrupted && !ended_) ended_ = kInterruptedStatus;
  if (flags.continued) {
    Resume();
  } else if (flags.resized) {
    QuerySize();
    Redraw();
  }
}

void TtyTerminal::Suspend() {
  // The shell gets the screen: no picture over it, its prompt below the program's lines.
  std::string out;
  if (picture_) out += presenter_->Remove() + renderer_.ResetAttributes() + caps_.clear;
  out += renderer_.ResetAttributes() + caps_.MoveTo(1, std::min(lines_, kScreenLines)) + "\r\n";
  out += RestoreSequence();
  Write(out);
  modes_.Restore();
  signals_.Stop();
}

void TtyTerminal::Resume() {
  // Whatever ran meanwhile may have left any modes and anything on the screen.
  modes_.Reenter();
  Write(caps_.smkx + std::string(kAltAsEscape));
  QuerySize();
  Redraw();
}

void TtyTerminal::QuerySize() {
  winsize size{};
  if (ioctl(out_fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    lines_ = size.ws_row;
    if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
      area_.cell_width = size.ws_xpixel / columns_;
      area_.cell_height = size.ws_ypixel / lines_;
    }
  }
  too_small_ = columns_ < kScreenColumns || lines_ < kScreenLines;
  notice_shown_ = false;  // a changed window shows the notice afresh
}

void TtyTerminal::Redraw() {
  renderer_.Invalidate();
  if (too_small_) {
    if (notice_shown_) return;
    Write(renderer_.ResetAttributes() + caps_.clear + std::string(kTooSmall));
    notice_shown_ = true;
    return;
  }
  if (picture_) {
    // Taken out, so that ShowGraphics sends it again rather than finding it already shown.
    const Framebuffer picture = std::move(*picture_);
    picture_.reset();
    ShowGraphics(picture);
  } else if (have_screen_) {
    Write(renderer_.Frame(screen_));
  }
}

KeyEvent TtyTerminal::WaitKey() {
  for (;;) {
    HandleSignals();
    if (ended_) return KeyEvent::Ended(*ended_);
    if (!keys_.empty()) {
      const KeyEvent key = keys_.front();
      keys_.pop_front();
      if (key.kind == KeyEvent::Kind::kBreak) --breaks_typed_ahead_;
      return key;
    }
    int timeout = -1;
    if (parser_.Holding()) {
      timeout = std::max(0, KeyParser::kEscapeTimeoutMs - Milliseconds(Clock::now() - last_input_));
    }
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
    const int ready = poll(fds, 2, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      ended_ = kHungUpStatus;
      continue;
    }
    if (ready == 0) {
      FeedKeys("");
      continue;
    }
    if ((fds[1].revents & POLLIN) != 0) continue;  // a signal first: the window may have changed
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0 && !ReadInput()) {
      ended_ = kHungUpStatus;
    }
  }
}

bool TtyTerminal::TakePendingBreak() {
  // The console asks before every write; the terminal is read once per screen update, and
  // again only when a long stretch of work passes without one.
  const Clock::time_point now = Clock::now();
  if (updated_since_read_ || now - last_read_ >= kBreakReadInterval) {
    updated_since_read_ = false;
    last_read_ = now;
    pollfd fd = {in_fd_, POLLIN, 0};
    while (poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0) {
      if (!ReadInput()) break;
    }
  }
  const bool found = breaks_typed_ahead_ > 0;
  if (found) {
    keys_.clear();
    breaks_typed_ahead_ = 0;
    parser_.Clear();
  }
  return found;
}

void TtyTerminal::DropPendingKeys() {
  tcflush(in_fd_, TCIFLUSH);
  keys_.clear();
  breaks_typed_ahead_ = 0;
  parser_.Clear();
}

void TtyTerminal::ShowText(const CellScreen& screen) {
  updated_since_read_ = true;
  screen_ = screen;
  have_screen_ = true;
  HandleSignals();
  if (too_small_) {
    Redraw();
    return;
  }
  Write(renderer_.Frame(screen));
}

TerminalAnswers TtyTerminal::Query(std::string_view query) {
  Write(query);
  std::string received;
  SplitInput split;
  TerminalAnswers answers;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kQueryTimeoutMs);
  for (;;) {
    split = SplitReplies(received);
    answers = ReadAnswers(split.replies);
    if (answers.device_attributes) break;
    const int left = Milliseconds(deadline - Clock::now());
    if (left <= 0) break;
    pollfd fd = {in_fd_, POLLIN, 0};
    const int ready = poll(&fd, 1, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[4096];
    const ssize_t got = read(in_fd_, buffer, sizeof buffer);
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  // Keys typed while the terminal answered are still keys.
  FeedKeys(split.keys);
  return answers;
}

void TtyTerminal::ChoosePresenter() {
  std::optional<Presentation> presentation = options_.graphics;
  if (!presentation) presentation = PresentationFromEnvironment(&std::getenv);
  if (!presentation) {
    presentation = PresentationFromAnswers(Query(PresentationQuery()));
  }
  presenter_ = MakePresenter(*presentation);
  if (DrawsInPixels(*presentation) && area_.cell_width == CellArea{}.cell_width &&
      area_.cell_height == CellArea{}.cell_height) {
    // The window size told no pixels: ask the terminal for its cell size.
    if (auto cell = Query(kCellSizeQuery).cell) {
      area_.cell_width = cell->width;
      area_.cell_height = cell->height;
    }
  }
}

void TtyTerminal::ShowGraphics(const Framebuffer& framebuffer) {
  updated_since_read_ = true;
  HandleSignals();
  if (!presenter_) ChoosePresenter();
  if (picture_ == framebuffer) return;  // already on the screen: not sent again
  picture_ = framebuffer;
  signals_.SetRestore(DyingSequence());
  renderer_.Invalidate();
  if (too_small_) {
    Redraw();
    return;
  }
  // On a cleared screen, so no text shows around or through the picture; no cursor on it.
  Write(caps_.civis + renderer_.ResetAttributes() + caps_.clear + caps_.MoveTo(1, 1) +
        presenter_->Show(framebuffer, area_));
}

void TtyTerminal::CloseGraphics() {
  if (!picture_) return;
  picture_.reset();
  signals_.SetRestore(DyingSequence());
  Write(presenter_->Remove() + renderer_.ResetAttributes() + caps_.clear + caps_.cnorm);
  renderer_.Invalidate();
}

void TtyTerminal::Bell() { Write(caps_.bel); }

int TtyTerminal::NaturalVideoMode() const { return caps_.colors >= 8 ? 3 : 7; }

void TtyTerminal::Finish(const CellScreen& screen) {
  if (finished_) return;
  finished_ = true;
  std::string out;
  if (picture_) {
    out += presenter_->Remove() + renderer_.ResetAttributes() + caps_.clear;
    picture_.reset();
    renderer_.Invalidate();
  }
  if (too_small_) {
    out += renderer_.ResetAttributes() + caps_.clear;
  } else {
    out += renderer_.Frame(screen);
    out += renderer_.ResetAttributes();
    // The shell's prompt goes below everything the screen shows.
    int last = 0;
    for (int line = 1; line <= kScreenLines; ++line) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (!ShowsBlank(screen.At(column, line).ch)) last = line;
      }
    }
    const int line = std::max(screen.cursor_line, last + 1);
    if (line <= kScreenLines) {
      out += caps_.MoveTo(1, line);
    } else {
      out += caps_.MoveTo(1, kScreenLines) + "\r\n";
    }
  }
  out += RestoreSequence();
  Write(out);
  modes_.Restore();
  signals_.Uninstall();
}

}  // namespace parayagi
