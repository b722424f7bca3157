#pragma once
// Framebuffers as PNG files (libpng): the kitty and iTerm2 presenters' payload, the saved
// drawings and the tests' golden pictures; and the charts' true-colour pictures.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace parayagi {

// An indexed PNG of the colours the monitor shows.
std::vector<std::uint8_t> EncodePng(const Framebuffer& framebuffer);

// A true-colour PNG of `width` x `height` pixels, 3 bytes (red, green, blue) each, rows one
// after the other: the charts' files. Written fast, not small: a chart is flat colour with
// antialiased edges, which the Sub filter and zlib's fastest level already pack well. Empty on
// failure.
std::vector<std::uint8_t> EncodeRgbPng(int width, int height, std::span<const std::uint8_t> rgb);

// The shown colours of a PNG as a framebuffer of palette numbers (pixels whose colour is not
// in the PC palette make it fail). Background 0, not two-colour.
std::optional<Framebuffer> DecodePng(std::span<const std::uint8_t> png);

}  // namespace parayagi
