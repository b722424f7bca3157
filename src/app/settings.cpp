#include "app/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

// A setting's value among names it does not have.
std::string Unknown(std::string_view setting, std::string_view value) {
  return Format(Tr("%s kennt \"%s\" nicht."), {setting, value});
}

}  // namespace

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
      error = Format(Tr("PARAYAGI_VIDEO_MODE muss eine Zahl von 0 bis 255 sein, nicht \"%s\"."),
                     {*mode});
    } else {
      settings.video_mode = number;
    }
  }
  if (auto adapter = value("PARAYAGI_ADAPTER")) {
    settings.adapter = AdapterByName(*adapter);
    if (!settings.adapter) error = Unknown("PARAYAGI_ADAPTER", *adapter);
  }
  if (auto graphics = value("PARAYAGI_GRAPHICS"); graphics && *graphics != "auto") {
    // A name mistyped would otherwise pass for "auto" without a word.
    settings.graphics = PresentationByName(*graphics);
    if (!settings.graphics) error = Unknown("PARAYAGI_GRAPHICS", *graphics);
  }
  if (auto dir = value("PARAYAGI_DRAWING_DIR")) settings.drawing_dir = *dir;
  settings.printer = value("PARAYAGI_PRINTER");
  if (auto charset = value("PARAYAGI_PRINTER_CHARSET")) {
    if (const std::optional<PrinterCharset> known = PrinterCharsetByName(*charset)) {
      settings.printer_charset = *known;
    } else {
      error =
          Format(Tr("PARAYAGI_PRINTER_CHARSET kennt \"%s\" nicht (cp437 oder utf-8)."), {*charset});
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
    reason = Tr("das ist kein Verzeichnis");
  } else if (access(settings.drawing_dir.c_str(), W_OK | X_OK) != 0) {
    reason = SystemErrorText(errno);
  }
  if (reason.empty()) return {};
  return Format(Tr("PARAYAGI_DRAWING_DIR \"%s\" nimmt keine Zeichnungen auf: %s."),
                {settings.drawing_dir, reason});
}

}  // namespace parayagi
