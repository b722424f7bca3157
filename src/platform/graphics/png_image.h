#pragma once
// Framebuffers as PNG files (libpng): the kitty and iTerm2 presenters' payload, the saved
// drawings and the tests' golden pictures.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

// An indexed PNG of the colours the monitor shows.
std::vector<std::uint8_t> EncodePng(const Framebuffer& framebuffer);

// The shown colours of a PNG as a framebuffer of palette numbers (pixels whose colour is not
// in the PC palette make it fail). Background 0, not two-colour.
std::optional<Framebuffer> DecodePng(std::span<const std::uint8_t> png);

}  // namespace parayagi
