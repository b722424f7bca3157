#include "reflector/dialogue/reflector_report.h"

#include <string>

#include "dialogue/number_format.h"
#include "dialogue/session.h"
#include "platform/console/cp437.h"
#include "platform/console/stop_with_error.h"
#include "platform/printer/printer_device.h"
#include "reflector/dialogue/reflector_profile_rows.h"

namespace parayagi {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

int RuntimeErrorOf(PrinterFault fault) {
  switch (fault) {
    case PrinterFault::kNotReady:
      return 152;
    case PrinterFault::kOutOfPaper:
      return 159;
    case PrinterFault::kWriteFault:
      return 160;
    case PrinterFault::kHardwareFailure:
    case PrinterFault::kNone:
      break;
  }
  return 162;
}

void Check(Session& session, PrinterFault fault) {
  if (fault != PrinterFault::kNone) StopWithError(session.console, RuntimeErrorOf(fault));
}

class ReportWriter {
 public:
  explicit ReportWriter(Session& session) : session_(session) {}

  // UTF-8 text, sent as code page 437 bytes.
  ReportWriter& Text(std::string_view utf8) {
    Check(session_, session_.printer.Write(Cp437(utf8)));
    return *this;
  }
  void EndLine() { Check(session_, session_.printer.Write(kLineEnd)); }

 private:
  Session& session_;
};

}  // namespace

void PrintReflectorReport(Session& session, const ReflectorDesign& design) {
  Check(session, session.printer.Open());
  ReportWriter report(session);
  report.Text("                  Maße für einen Parabolreflektor").EndLine();
  report.Text("                  ===============================").EndLine();
  report.EndLine();
  report.Text(FormatText(" Reflektor-Durchmesser = ", 34))
      .Text(FormatReal(design.Diameter, 3, 1))
      .Text(" Meter")
      .Text("     Brennweite = ")
      .Text(FormatReal(design.FocalLength, 3, 1))
      .Text(" Meter")
      .EndLine();
  report.Text("          Frequenz = ")
      .Text(FormatReal(design.Frequency, 5, 0))
      .Text(" MHz                  Gewinn = ")
      .Text(FormatReal(design.Gain, 4, 1))
      .Text(" dB")
      .EndLine();
  report.Text("          Der Öffnungswinkel beträgt: ")
      .Text(FormatReal(design.BeamWidth, 3, 1))
      .Text(" Grad")
      .EndLine();
  report.EndLine();
  report.Text("          Achsenabstand    Tiefe        Achsenabstand    ").Text("Tiefe").EndLine();
  const int last_row = LastProfileRow(design);
  for (int row = 0; row <= last_row; ++row) {
    report.Text(ProfileRowText(design.Profile[static_cast<std::size_t>(row)], row));
    if (EndsProfileLine(row)) report.EndLine();
  }
  report.EndLine();
  Check(session, session.printer.Close());
}

}  // namespace parayagi
