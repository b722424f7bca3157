#include "dialogue/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>

namespace parayagi {
namespace {

// Below this magnitude a real of the program holds nothing but 0.
constexpr double kRealMin = 2.9e-39;
constexpr int kExponentLimit = 63;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Takes a leading "+" or "-" off the word; true when it was "-".
bool TakeSign(std::string_view& word) {
  if (word.empty() || (word.front() != '+' && word.front() != '-')) return false;
  const bool negative = word.front() == '-';
  word.remove_prefix(1);
  return negative;
}

}  // namespace

std::optional<std::int16_t> ParseIntegerWord(std::string_view word) {
  const bool negative = TakeSign(word);
  int base = 10;
  if (!word.empty() && word.front() == '$') {
    base = 16;
    word.remove_prefix(1);
  }
  if (word.empty()) return std::nullopt;
  // One beyond the largest magnitude is enough to know the value does not fit.
  constexpr long kBeyond = 32769;
  long magnitude = 0;
  for (const char c : word) {
    const int digit = base == 16 ? HexDigitValue(c) : (IsDigit(c) ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = std::min(magnitude * base + digit, kBeyond);
  }
  // A hexadecimal word is a value like a decimal one: "$FFFF" is 65535 and does not fit.
  const long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

bool IsRealWordForm(std::string_view word) {
  TakeSign(word);
  std::size_t at = 0;
  bool point = false;
  bool any_digit = false;
  for (; at < word.size(); ++at) {
    if (IsDigit(word[at])) {
      any_digit = true;
    } else if (word[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit && !point) return false;
  if (at == word.size()) return true;
  if (word[at] != 'E' && word[at] != 'e') return false;
  std::string_view exponent = word.substr(at + 1);
  TakeSign(exponent);
  const bool hexadecimal = !exponent.empty() && exponent.front() == '$';
  if (hexadecimal) exponent.remove_prefix(1);
  if (exponent.empty()) return false;
  for (const char c : exponent) {
    if (hexadecimal ? HexDigitValue(c) < 0 : !IsDigit(c)) return false;
  }
  return true;
}

std::string WithDecimalPoint(std::string_view word) {
  std::string text(word);
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos &&
      text.find('.') == std::string::npos) {
    text[comma] = '.';
  }
  return text;
}

std::optional<std::uint64_t> ParseCountWord(std::string_view word) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : word) {
    if (!IsDigit(c)) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<double> ParseRealWord(std::string_view word) {
  const bool negative = TakeSign(word);
  std::size_t at = 0;
  std::string digits;  // integer and fraction digits, without leading zeros
  long long fraction_digits = 0;
  bool point = false;
  bool any_digit = false;
  for (; at < word.size(); ++at) {
    const char c = word[at];
    if (IsDigit(c)) {
      any_digit = true;
      if (point) ++fraction_digits;
      if (c != '0' || !digits.empty()) digits.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit && !point) return std::nullopt;

  int exponent = 0;
  if (at < word.size()) {
    if (word[at] != 'E' && word[at] != 'e') return std::nullopt;
    const auto written = ParseIntegerWord(word.substr(at + 1));
    if (!written || *written < -kExponentLimit || *written > kExponentLimit) return std::nullopt;
    exponent = *written;
  }
  if (digits.empty()) return 0.0;

  // The value is 0.digits times 10 to the power `order`; its size is known before converting,
  // so the conversion below never leaves the range of a double.
  const long long scale = exponent - fraction_digits;
  const long long order = scale + static_cast<long long>(digits.size());
  if (order > 39) return std::nullopt;
  if (order < -39) return 0.0;
  const std::string written = digits + "e" + std::to_string(scale);
  double magnitude = 0;
  std::from_chars(written.data(), written.data() + written.size(), magnitude);
  if (magnitude > kRealMax) return std::nullopt;
  if (magnitude < kRealMin) return 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace parayagi
