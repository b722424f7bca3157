#pragma once
// Reading the texts users bring (CSV tables, card decks): numbered lines, fields, numbers in
// the C form. Pure functions of the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parayagi {

struct TextLine {
  int Number;  // from 1
  std::string_view Text;
};

// Every line, a byte-order mark at the start and the carriage return before each line feed
// left out.
std::vector<TextLine> TextLines(std::string_view text);

// `text` without blanks, tabs and carriage returns at either end.
std::string_view Trimmed(std::string_view text);

// The fields of a record split at `separator`, each trimmed and rid of enclosing double quotes;
// a blank separator takes any run of blanks and tabs as one.
std::vector<std::string> SplitFields(std::string_view line, char separator);

// A finite real as C writes it (an optional sign, digits, point, exponent); with
// `decimal_comma` a comma for the point. None for anything else.
std::optional<double> FieldNumber(std::string_view field, bool decimal_comma = false);

}  // namespace parayagi
