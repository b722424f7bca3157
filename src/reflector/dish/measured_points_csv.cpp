/*
 * Turns text into dish points: ReadNumberRows parses the rows, and its refusal is passed on as a
 * FitRefusal.
 */
#include "reflector/dish/measured_points_csv.h"

#include "dialogue/measured_file.h"
#include "platform/language/translation.h"

namespace parayagi {

std::variant<std::vector<MeasuredPoint>, FitRefusal> ReadMeasuredPoints(std::string_view text) {
  const auto rows = ReadNumberRows(text, 2, Tr("Radius und Tiefe in cm"), kMostMeasuredPoints);
  if (const auto* refusal = std::get_if<ReadRefusal>(&rows)) return FitRefusal{refusal->Reason};
  std::vector<MeasuredPoint> points;
  for (const std::vector<double>& row : std::get<std::vector<std::vector<double>>>(rows)) {
    // Relies on the two numbers per row asked for above, radius first.
    points.push_back({row[0], row[1]});
  }
  return points;
}

}  // namespace parayagi
