#include "app/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "platform/process/system_error_text.h"

namespace parayagi {

Settings ReadSettings(const std::function<const char*(const char*)>& get, std::string& error) {
  Settings settings;
  error.clear();
  // A setting set to nothing (NAME=) is a setting not made, as shells and NO_COLOR have it.
  auto value = [&](const char* name) -> std::optional<std::string> {
    const char* text = get(name);
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::string(text);
  };

  if (auto mode = value("PARAYAGI_VIDEO_MODE")) {
    int number = -1;
    const auto [end, ec] = std::from_chars(mode->data(), mode->data() + mode->size(), number);
    if (ec != std::errc{} || end != mode->data() + mode->size() || number < 0 || number > 255) {
      error = "PARAYAGI_VIDEO_MODE muss eine Zahl von 0 bis 255 sein, nicht \"" + *mode + "\".";
    } else {
      settings.video_mode = number;
    }
  }
  if (auto adapter = value("PARAYAGI_ADAPTER")) {
    settings.adapter = AdapterByName(*adapter);
    if (!settings.adapter) error = "PARAYAGI_ADAPTER kennt \"" + *adapter + "\" nicht.";
  }
  if (auto graphics = value("PARAYAGI_GRAPHICS"); graphics && *graphics != "auto") {
    // A name mistyped would otherwise pass for "auto" without a word.
    settings.graphics = PresentationByName(*graphics);
    if (!settings.graphics) error = "PARAYAGI_GRAPHICS kennt \"" + *graphics + "\" nicht.";
  }
  if (auto dir = value("PARAYAGI_DRAWING_DIR")) settings.drawing_dir = *dir;
  settings.printer = value("PARAYAGI_PRINTER");
  if (auto charset = value("PARAYAGI_PRINTER_CHARSET")) {
    if (const std::optional<PrinterCharset> known = PrinterCharsetByName(*charset)) {
      settings.printer_charset = *known;
    } else {
      error = "PARAYAGI_PRINTER_CHARSET kennt \"" + *charset + "\" nicht (cp437 oder utf-8).";
    }
  }
  settings.no_color = value("NO_COLOR").has_value();
  return settings;
}

std::string DrawingDirProblem(const Settings& settings) {
  if (settings.drawing_dir.empty()) return {};
  struct stat info {};
  std::string reason;
  if (stat(settings.drawing_dir.c_str(), &info) != 0) {
    reason = SystemErrorText(errno);
  } else if (!S_ISDIR(info.st_mode)) {
    reason = "das ist kein Verzeichnis";
  } else if (access(settings.drawing_dir.c_str(), W_OK | X_OK) != 0) {
    reason = SystemErrorText(errno);
  }
  if (reason.empty()) return {};
  return "PARAYAGI_DRAWING_DIR \"" + settings.drawing_dir +
         "\" nimmt keine Zeichnungen auf: " + reason + ".";
}

}  // namespace parayagi
