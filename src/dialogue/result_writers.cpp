#include "dialogue/result_writers.h"

namespace parayagi {

void WriteResults(std::ostream& out, const Results& results, ReportFormat format,
                  std::string_view table) {
  switch (format) {
    case ReportFormat::kText:
      WriteResultsText(out, results);
      return;
    case ReportFormat::kCsv:
      WriteResultsCsv(out, results, table);
      return;
    case ReportFormat::kJson:
      WriteResultsJson(out, results);
      return;
  }
}

}  // namespace parayagi
