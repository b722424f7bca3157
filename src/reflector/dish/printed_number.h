#pragma once
// A number in a printf format, for the builder's texts that keep a decimal point.

#include <cstdio>
#include <string>

namespace parayagi {

inline std::string PrintedNumber(const char* format, double value) {
  char text[96];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace parayagi
