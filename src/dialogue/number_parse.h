#pragma once
// The number forms a typed word may take. Pure functions of the word.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parayagi {

// Optional sign, then decimal digits or "$" and hexadecimal digits; must fit 16 bits signed.
std::optional<std::int16_t> ParseIntegerWord(std::string_view word);

// Optional sign, digits with an optional point (at least one digit or the point), optional
// exponent "E"/"e" in the integer form within -63..63; magnitude up to about 1.7E38, values
// too small for a real become 0.
std::optional<double> ParseRealWord(std::string_view word);

// Whether the word has the form ParseRealWord takes, whatever its size: a well-formed number
// it refuses is out of range (1e308, 1.8E38, 1E64), not mistyped.
bool IsRealWordForm(std::string_view word);

// A command-line word with a decimal comma, as German users type numbers ("0,9"), in the
// point form the readers above take; any other word as it is. A word with a point or more
// than one comma stays as it is, so "1.000,5" is no number rather than a guess.
std::string WithDecimalPoint(std::string_view word);

// Decimal digits, an optional "+" before them, for counts and seeds: none when the word is
// no such number or its value exceeds 2^64 - 1.
std::optional<std::uint64_t> ParseCountWord(std::string_view word);

// The largest magnitude a real of the program holds.
inline constexpr double kRealMax = 1.7e38;

}  // namespace parayagi
