#pragma once
// A file of measured points, as the calculators' fits read it (and the Yagi's --design its
// antenna): its text read with a limit (a
// regular file or a pipe of at most kMostMeasuredBytes; a directory, a device or a socket is
// refused by what it is, before anything is read from it), and its rows of numbers. Commas,
// semicolons, tabs or spaces separate; with semicolons, tabs or spaces a decimal comma is read
// as a point. A byte-order mark before the first line is skipped (spreadsheets write one); the
// first line may be a header (words, no number); "#" starts a comment.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace parayagi {

// A refusal: a sentence for the user, in the language spoken.
struct ReadRefusal {
  std::string Reason;
};

// Room for kMostMeasuredPoints with comments.
inline constexpr std::size_t kMostMeasuredBytes = 1000000;

// The refusal's reason follows the quoted name: "ist ein Verzeichnis, keine Datei."
std::variant<std::string, ReadRefusal> ReadMeasuredFile(const std::string& path);

// Rows of exactly `columns` numbers (2 or 3), at most `most_rows` of them; `names` says what
// they are in a refusal, in the language spoken: "Radius und Tiefe in cm".
std::variant<std::vector<std::vector<double>>, ReadRefusal> ReadNumberRows(std::string_view text,
                                                                           std::size_t columns,
                                                                           std::string_view names,
                                                                           std::size_t most_rows);

}  // namespace parayagi
