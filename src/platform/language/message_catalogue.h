#pragma once
// A compiled gettext catalogue (the .mo file msgfmt writes), read in place: the translation of
// a text, found by binary search among its sorted originals.

#include <cstdint>
#include <optional>
#include <string_view>

namespace parayagi {

class MessageCatalogue {
 public:
  // An image that is no catalogue (wrong magic, tables outside it) holds no texts.
  explicit MessageCatalogue(std::string_view image);

  // The translation of `original`; none for a text the catalogue lacks or leaves untranslated.
  std::optional<std::string_view> Find(std::string_view original) const;

  std::uint32_t Size() const { return count_; }

 private:
  std::string_view Entry(std::uint32_t table, std::uint32_t index) const;

  std::string_view image_;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

}  // namespace parayagi
