/*
 * Prints the finished design as a one-page style listing: title, dimensions, frequency, gain, beam
 * width, then the profile table two rows to a line. PrintReflectorReport opens the printer, sends
 * the pieces through ReportWriter and closes it again. Open, each write and Close pass their
 * result to Check, so a fault ends the program at the piece that met it.
 */
#include "reflector/dialogue/reflector_report.h"

#include <string>

#include "dialogue/number_format.h"
#include "dialogue/session.h"
#include "platform/console/cp437.h"
#include "platform/console/stop_with_error.h"
#include "platform/language/text_format.h"
#include "platform/language/translation.h"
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
  // Hardware failures end here, and so would kNone, which Check filters out before asking for a
  // number.
  return 162;
}

void Check(Session& session, PrinterFault fault) {
  if (fault != PrinterFault::kNone) StopWithError(session.console, RuntimeErrorOf(fault));
}

// Text returns the writer so that pieces can be chained, while EndLine returns nothing and so
// closes a chain. The session is held by reference and must outlive the writer.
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
  const std::string_view title = Tr("Maße für einen Parabolreflektor");
  const std::string indent(18, ' ');
  report.Text(indent).Text(title).EndLine();
  // The underline is measured in code page 437 bytes, one per printed character. The German title
  // has 31 characters but 33 bytes in UTF-8, where ß and ü take two each.
  report.Text(indent).Text(std::string(Cp437(title).size(), '=')).EndLine();
  report.EndLine();
  // The first label ends in column 34, its value after it.
  report.Text(FormatText(Tr(" Reflektor-Durchmesser = "), 34))
      .Text(Format(Tr("%s Meter     Brennweite = %s Meter"),
                   {FormatReal(design.Diameter, 3, 1), FormatReal(design.FocalLength, 3, 1)}))
      .EndLine();
  report
      .Text(Format(Tr("          Frequenz = %s MHz                  Gewinn = %s dB"),
                   {FormatReal(design.Frequency, 5, 0), FormatReal(design.Gain, 4, 1)}))
      .EndLine();
  report
      .Text(Format(Tr("          Der Öffnungswinkel beträgt: %s Grad"),
                   {FormatReal(design.BeamWidth, 3, 1)}))
      .EndLine();
  report.EndLine();
  report.Text(Tr("          Achsenabstand    Tiefe        Achsenabstand    Tiefe")).EndLine();
  const int last_row = LastProfileRow(design);
  for (int row = 0; row <= last_row; ++row) {
    report.Text(ProfileRowText(design.Profile[static_cast<std::size_t>(row)], row));
    if (EndsProfileLine(row)) report.EndLine();
  }
  // After an even last row this ends the half-filled line; after an odd one, whose line is already
  // closed, it leaves a blank line.
  report.EndLine();
  Check(session, session.printer.Close());
}

}  // namespace parayagi
