// Choosing how a drawing is shown: by name, from the environment, or from the terminal's answers
// to a query.
#include <array>
#include <string_view>

#include "platform/graphics/presenter.h"

namespace parayagi {
namespace {

// The id of the 1 x 1 image the kitty query sends; kitty's answer repeats it.
constexpr std::string_view kQueryImageKey = "i=4711";

struct NamedPresentation {
  std::string_view name;
  Presentation presentation;
};

constexpr std::array<NamedPresentation, 4> kNames = {{
    {"kitty", Presentation::kKitty},
    {"sixel", Presentation::kSixel},
    {"iterm", Presentation::kIterm},
    {"symbols", Presentation::kSymbols},
}};

// Terminals that TERM alone names and that always show sixel images.
constexpr std::array<std::string_view, 3> kSixelTerms = {"mlterm", "foot", "contour"};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// True when `item` is one of the `separator`-separated items of `list`.
bool HasItem(std::string_view list, char separator, std::string_view item) {
  while (true) {
    const std::size_t end = list.find(separator);
    if (list.substr(0, end) == item) return true;
    if (end == std::string_view::npos) return false;
    list.remove_prefix(end + 1);
  }
}

// The parameters of the first primary device attributes answer (CSI ? ... c), if one is there.
std::optional<std::string_view> DeviceAttributes(std::string_view replies) {
  for (std::size_t at = replies.find("\x1b[?"); at != std::string_view::npos;
       at = replies.find("\x1b[?", at + 1)) {
    const std::size_t start = at + 3;
    std::size_t end = start;
    while (end < replies.size() &&
           (replies[end] == ';' || (replies[end] >= '0' && replies[end] <= '9'))) {
      ++end;
    }
    if (end < replies.size() && replies[end] == 'c') return replies.substr(start, end - start);
  }
  return std::nullopt;
}

// True when kitty answered our query image with OK: ESC _ G keys ; OK ESC backslash.
bool KittyAnswersOk(std::string_view replies) {
  for (std::size_t at = replies.find("\x1b_G"); at != std::string_view::npos;
       at = replies.find("\x1b_G", at + 1)) {
    const std::size_t end = replies.find("\x1b\\", at);
    if (end == std::string_view::npos) return false;
    const std::string_view body = replies.substr(at + 3, end - at - 3);
    const std::size_t semicolon = body.find(';');
    if (semicolon == std::string_view::npos) continue;
    if (HasItem(body.substr(0, semicolon), ',', kQueryImageKey) &&
        body.substr(semicolon + 1) == "OK") {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<Presentation> PresentationByName(std::string_view name) {
  for (const NamedPresentation& entry : kNames) {
    if (entry.name == name) return entry.presentation;
  }
  return std::nullopt;
}

std::optional<Presentation> PresentationFromEnvironment(
    const std::function<const char*(const char*)>& get) {
  const auto value = [&get](const char* name) -> std::string_view {
    const char* text = get(name);
    return text == nullptr ? std::string_view{} : std::string_view{text};
  };
  const std::string_view term = value("TERM");
  const std::string_view program = value("TERM_PROGRAM");
  // Inside a multiplexer the outer terminal's variables are inherited but its images do not
  // pass through; only the multiplexer's own answers tell.
  if (get("TMUX") != nullptr || get("STY") != nullptr || StartsWith(term, "screen") ||
      StartsWith(term, "tmux")) {
    return std::nullopt;
  }
  if (get("KITTY_WINDOW_ID") != nullptr || term == "xterm-kitty" || term == "xterm-ghostty" ||
      program == "ghostty") {
    return Presentation::kKitty;
  }
  // WezTerm also speaks kitty (only when configured) and sixel; its iTerm2 images always work.
  if (program == "iTerm.app" || program == "WezTerm" || term == "wezterm") {
    return Presentation::kIterm;
  }
  if (Contains(term, "sixel")) return Presentation::kSixel;
  for (std::string_view sixel_term : kSixelTerms) {
    if (StartsWith(term, sixel_term)) return Presentation::kSixel;
  }
  return std::nullopt;
}

std::string PresentationQuery() {
  // A 1 x 1 RGB image that kitty is asked to check but not keep, then the primary device
  // attributes request, which every terminal answers and which comes back last.
  std::string query = "\x1b_G";
  query += kQueryImageKey;
  query += ",s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
  return query;
}

Presentation PresentationFromReplies(std::string_view replies) {
  if (KittyAnswersOk(replies)) return Presentation::kKitty;
  const auto attributes = DeviceAttributes(replies);
  if (attributes && HasItem(*attributes, ';', "4")) return Presentation::kSixel;
  return Presentation::kSymbols;
}

bool PresentationRepliesComplete(std::string_view replies) {
  return DeviceAttributes(replies).has_value();
}

}  // namespace parayagi
