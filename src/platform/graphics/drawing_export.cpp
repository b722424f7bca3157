#include "platform/graphics/drawing_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/graphics/png_image.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
#include "platform/process/fd_write.h"
#include "platform/process/system_error_text.h"

namespace parayagi {
namespace {

constexpr std::string_view kPrefix = "parayagi-";
constexpr std::string_view kSuffix = ".png";

// The number of a saved drawing's file name, 0 for any other name (and for numbers too large
// to count on from).
std::int64_t DrawingNumber(std::string_view name) {
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return 0;
  }
  const std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

std::string FileName(std::int64_t number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%03lld", static_cast<long long>(number));
  return std::string(kPrefix) + digits + std::string(kSuffix);
}

}  // namespace

DrawingExport::DrawingExport(Display& shown, std::string directory)
    : shown_(shown), directory_(std::move(directory)) {}

void DrawingExport::ShowText(const CellScreen& screen) { shown_.ShowText(screen); }

void DrawingExport::ShowGraphics(const Framebuffer& framebuffer) {
  shown_.ShowGraphics(framebuffer);
  if (directory_.empty() || saved_) return;
  saved_ = true;
  Save(framebuffer);
}

void DrawingExport::CloseGraphics() {
  saved_ = false;
  shown_.CloseGraphics();
}

void DrawingExport::Bell() { shown_.Bell(); }

void DrawingExport::Save(const Framebuffer& framebuffer) {
  const auto fail = [this](const std::string& reason) {
    if (failure_.empty()) {
      failure_ = Format(Tr("Zeichnung nicht in %s gespeichert: %s."), {directory_, reason});
    }
  };
  std::error_code error;
  std::int64_t last = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
    last = std::max(last, DrawingNumber(entry.path().filename().string()));
  }
  if (error) return fail(SystemErrorText(error.value()));
  const std::vector<std::uint8_t> png = EncodePng(framebuffer);
  if (png.empty()) return fail(std::string(Tr("das PNG ließ sich nicht erzeugen")));

  // Created exclusively, so a file that appeared meanwhile is never overwritten.
  for (std::int64_t number = last;;) {
    if (number == std::numeric_limits<std::int64_t>::max())
      return fail(std::string(Tr("keine Nummer mehr frei")));
    ++number;
    const std::string path = (std::filesystem::path(directory_) / FileName(number)).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return fail(SystemErrorText(errno));
    const bool written = WriteAllTo(fd, png);
    int reason = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return;
    if (written) reason = errno;  // the close failed
    ::unlink(path.c_str());       // no half-written picture stays behind
    return fail(SystemErrorText(reason));
  }
}

}  // namespace parayagi
