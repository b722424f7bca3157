#pragma once
// Texts with values put in: a translated text keeps its placeholders, "%s" in turn or "%2$s"
// by number where a language wants another order, as gettext's c-format has them ("%%" is a
// percent sign).

#include <initializer_list>
#include <string>
#include <string_view>

namespace parayagi {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace parayagi
