#pragma once
// Numbers as the screens and the report show them: fixed-point reals cut to their first
// twelve significant digits and rounded half away from zero, integers, and blank fill on the
// left up to a width. A text never gets shorter than its width and is never cut, except into
// a field of fixed capacity.

#include <string>
#include <string_view>

namespace parayagi {

std::string FormatReal(double value, int width, int decimals);
// Into a text field of `capacity` characters: the fill never exceeds it and a longer text
// keeps its first characters.
std::string FormatReal(double value, int width, int decimals, int capacity);

std::string FormatInteger(long value, int width);
std::string FormatInteger(long value, int width, int capacity);

// With a decimal comma and no negative zero, as the German labels and messages write it.
std::string GermanNumber(double value, int decimals);
// The same without the zeros that end its decimals: 144,3 and 1296 rather than 144,300 and
// 1296,000.
std::string ShortGermanNumber(double value, int most_decimals);

// A number inside a text in the language spoken: as GermanNumber in German, with a decimal
// point in English.
std::string LocalNumber(double value, int decimals);

// The decimals `value` needs, at most `most`: 1 for 144.3, 0 for 1296.
int DecimalsNeeded(double value, int most);

// A text written with a width: blanks on the left up to `width`, never cut.
std::string FormatText(std::string_view text, int width);

}  // namespace parayagi
