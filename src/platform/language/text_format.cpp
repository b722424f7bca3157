#include "platform/language/text_format.h"

#include <cctype>
#include <vector>

namespace parayagi {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> all(values);
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    if (pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    std::size_t number = 0;
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
      number = number * 10 + static_cast<std::size_t>(pattern[j] - '0');
      ++j;
    }
    std::size_t index = next;
    if (j > i + 1 && j < pattern.size() && pattern[j] == '$') {
      index = number - 1;
      ++j;
    } else {
      j = i + 1;
      ++next;
    }
    if (j < pattern.size() && pattern[j] == 's') {
      if (index < all.size()) text += all[index];
      i = j;
    } else {
      text += pattern[i];  // no placeholder: the percent sign as written
    }
  }
  return text;
}

}  // namespace parayagi
