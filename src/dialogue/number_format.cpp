#include "dialogue/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr int kSignificantDigits = 12;
constexpr int kShownDigits = 11;
// No double has more than 767 significant decimal digits, so this many after the point
// writes its exact expansion and nothing is rounded before we cut.
constexpr int kExactPrecision = 767;

// A magnitude as decimal digits: digits[i] stands for units of 10 to the power exponent - i.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The first twelve significant digits of the exact expansion, cut, not rounded.
DecimalDigits SignificantDigits(double magnitude) {
  if (magnitude == 0) return {std::string(kSignificantDigits, '0'), 0};
  std::array<char, kExactPrecision + 16> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::scientific, kExactPrecision);
  const std::string_view expansion(text.data(),
                                   static_cast<std::size_t>(written.ptr - text.data()));
  // "d.ddd...e+xx"
  DecimalDigits number;
  number.digits.push_back(expansion[0]);
  number.digits.append(expansion.substr(2, kSignificantDigits - 1));
  std::size_t exponent_at = expansion.find('e') + 1;
  const bool negative_exponent = expansion[exponent_at] == '-';
  ++exponent_at;  // to_chars always writes the exponent's sign
  std::from_chars(expansion.data() + exponent_at, expansion.data() + expansion.size(),
                  number.exponent);
  if (negative_exponent) number.exponent = -number.exponent;
  return number;
}

// Keeps the first `keep` digits, rounded half away from zero on the first dropped one.
void KeepDigits(DecimalDigits& number, long long keep) {
  if (keep < 0) {
    number.digits.clear();  // nothing remains: the value shows as zero
    return;
  }
  const auto kept = static_cast<std::size_t>(std::min<long long>(keep, kShownDigits));
  const bool round_up = number.digits[kept] >= '5';
  number.digits.resize(kept);
  if (!round_up) return;
  for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  number.digits.assign(1, '1');
  ++number.exponent;
}

std::string FixedPointText(double value, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  decimals = std::max(decimals, 0);
  DecimalDigits number = SignificantDigits(std::fabs(value));
  KeepDigits(number, static_cast<long long>(decimals) + number.exponent + 1);
  const auto digit_for_power = [&number](long long power) {
    const long long index = number.exponent - power;
    return index >= 0 && index < static_cast<long long>(number.digits.size())
               ? number.digits[static_cast<std::size_t>(index)]
               : '0';
  };

  std::string text;
  if (value < 0) text.push_back('-');  // the sign follows the value, not the rounded digits
  if (number.exponent < 0) {
    text.push_back('0');
  } else {
    for (long long power = number.exponent; power >= 0; --power) {
      text.push_back(digit_for_power(power));
    }
  }
  if (decimals > 0) {
    text.push_back('.');
    for (long long power = -1; power >= -decimals; --power) text.push_back(digit_for_power(power));
  }
  return text;
}

// The text cut into a field of `capacity` characters: the fill and the text both stay within it.
std::string FitIntoField(std::string_view text, int width, int capacity) {
  capacity = std::max(capacity, 0);
  const int length = std::min(static_cast<int>(text.size()), capacity);
  const int field = std::min(width, capacity);
  return std::string(static_cast<std::size_t>(std::max(field, length) - length), ' ') +
         std::string(text.substr(0, static_cast<std::size_t>(length)));
}

std::string IntegerText(long value) {
  std::array<char, 24> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

}  // namespace

std::string FormatReal(double value, int width, int decimals) {
  return FormatText(FixedPointText(value, decimals), width);
}

std::string FormatReal(double value, int width, int decimals, int capacity) {
  return FitIntoField(FixedPointText(value, decimals), width, capacity);
}

std::string FormatInteger(long value, int width) { return FormatText(IntegerText(value), width); }

std::string FormatInteger(long value, int width, int capacity) {
  return FitIntoField(IntegerText(value), width, capacity);
}

std::string FormatText(std::string_view text, int width) {
  const auto length = static_cast<int>(text.size());
  return std::string(static_cast<std::size_t>(std::max(width - length, 0)), ' ') +
         std::string(text);
}

std::string GermanNumber(double value, int decimals) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
  std::string text = digits;
  std::replace(text.begin(), text.end(), '.', ',');
  if (text.find_first_not_of("-0,") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

std::string LocalNumber(double value, int decimals) {
  std::string text = GermanNumber(value, decimals);
  if (CurrentLanguage() == Language::kEnglish) std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

int DecimalsNeeded(double value, int most) {
  int decimals = 0;
  while (decimals < most && std::fabs(std::round(value * std::pow(10, decimals)) -
                                      value * std::pow(10, decimals)) > 1e-6) {
    ++decimals;
  }
  return decimals;
}

std::string ShortGermanNumber(double value, int most_decimals) {
  std::string text = GermanNumber(value, most_decimals);
  if (text.find(',') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == ',') text.pop_back();
  return text;
}

}  // namespace parayagi
