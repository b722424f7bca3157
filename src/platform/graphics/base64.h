#pragma once
// Base64 (RFC 4648, with padding), the text form of the image payloads.

#include <cstdint>
#include <span>
#include <string>

namespace parayagi {

std::string Base64(std::span<const std::uint8_t> bytes);

}  // namespace parayagi
