#include "platform/language/message_catalogue.h"

#include <cstring>

namespace parayagi {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;  // as msgfmt writes it on this (little-endian) host
constexpr std::size_t kHeaderBytes = 28;

std::uint32_t Word(std::string_view image, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, image.data() + at, sizeof value);
  return value;
}

}  // namespace

MessageCatalogue::MessageCatalogue(std::string_view image) : image_(image) {
  if (image.size() < kHeaderBytes || Word(image, 0) != kMagic) return;
  const std::uint32_t count = Word(image, 8);
  const std::uint32_t originals = Word(image, 12);
  const std::uint32_t translations = Word(image, 16);
  const auto fits = [&](std::uint64_t table) {
    return table + std::uint64_t{8} * count <= image.size();
  };
  if (!fits(originals) || !fits(translations)) return;
  count_ = count;
  originals_ = originals;
  translations_ = translations;
  // Every entry must lie inside the image, so Entry never reads past it.
  for (std::uint32_t i = 0; i < count_; ++i) {
    for (const std::uint32_t table : {originals_, translations_}) {
      const std::uint64_t length = Word(image, table + 8 * i);
      const std::uint64_t offset = Word(image, table + 8 * i + 4);
      if (offset + length >= image.size()) {
        count_ = 0;
        return;
      }
    }
  }
}

std::string_view MessageCatalogue::Entry(std::uint32_t table, std::uint32_t index) const {
  return image_.substr(Word(image_, table + 8 * index + 4), Word(image_, table + 8 * index));
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view original) const {
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const int order = Entry(originals_, middle).compare(original);
    if (order == 0) {
      const std::string_view translation = Entry(translations_, middle);
      if (translation.empty()) return std::nullopt;
      return translation;
    }
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

}  // namespace parayagi
