#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/printer/charset_printer.h"
#include "support/file_contents.h"
#include "support/pty_expectations.h"
#include "support/pty_terminal.h"
#include "support/temporary_directory.h"

// Whole reflector calculations in a real terminal: the dialogue, its screens, the report on
// the printer device and the printer's failures, as a user meets them.

namespace parayagi::testing {
namespace {

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";
const std::string kReportFixture =
    PARAYAGI_SOURCE_DIR "/tests/reflector/fixtures/report_1.2m_0.5m_1296MHz.txt";

class ReflectorTerminalTest : public ::testing::Test {
 protected:
  // The program with the diagram in symbols and the printer device `printer`.
  static std::vector<std::string> Environment(const std::string& printer) {
    return PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols", "PARAYAGI_PRINTER=" + printer});
  }

  // Menu choice 1, the diagram and its key, and the three entries of the worked example, up
  // to the output choice.
  static void EnterWorkedExample(PtyTerminal& term) {
    ASSERT_TRUE(term.WaitForText("Gib bitte die Ziffer ein")) << term.Screen().Text();
    term.Type("1\r");
    ASSERT_TRUE(term.WaitForText("Entwurf eines Parabol-Reflektors")) << term.Screen().Text();
    term.Type(" ");
    ASSERT_TRUE(term.WaitForText("Berechnung der Werte eines Parabol-Reflektors"))
        << term.Screen().Text();
    term.Type("1.2\r0.5\r1296\r");
    ASSERT_TRUE(term.WaitForText("Ergebnis auf den Schirm (S) oder auf den Drucker (D)?"))
        << term.Screen().Text();
  }

  // " Grafische Darstellung (J/N)? " and the prompt box answered "N", up to the exit box.
  static void DeclineDiagramAndFurtherCalculation(PtyTerminal& term) {
    ASSERT_TRUE(term.WaitForText("Grafische Darstellung (J/N)?")) << term.Screen().Text();
    term.Type("N");
    // The box's line, since the gain screen asks the same words on its bottom line.
    ASSERT_TRUE(term.WaitForText("║     Noch eine Berechnung (J/N)?       ║"))
        << term.Screen().Text();
    term.Type("n");
    ASSERT_TRUE(term.WaitForText("Programm beenden ?")) << term.Screen().Text();
  }

  TemporaryDirectory dir_{"reflector-e2e"};
};

TEST_F(ReflectorTerminalTest, WholeRunToThePrinterAndBackToTheExitBox) {
  const std::filesystem::path report = dir_.Path() / "lpt1";
  const std::string earlier = "an earlier report\r\n";
  std::ofstream(report, std::ios::binary) << earlier;
  PtyTerminal term(kProgram, {}, Environment(report));
  EnterWorkedExample(term);
  term.WaitForQuiet();
  EXPECT_EQ(term.Screen().CursorLine(), 9);
  EXPECT_EQ(term.Screen().CursorColumn(), 64);

  term.Type("D\r");
  ASSERT_TRUE(term.WaitForText("Grafische Darstellung (J/N)?")) << term.Screen().Text();
  // The report is complete, appended to what the device held, before the next question.
  // A file gets the report in UTF-8, line ends as they are.
  EXPECT_EQ(FileContents(report), earlier + Cp437BytesToUtf8(FileContents(kReportFixture)));
  // Printing leaves the entry screen as it was; the question stands in the frame's bottom line.
  const std::vector<std::string> lines = term.Screen().Lines();
  EXPECT_EQ(lines[4],
            "║        Durchmesser des Reflektors in Meter (max. 2 m): 1.2                  ║");
  EXPECT_EQ(lines[8],
            "║        Ergebnis auf den Schirm (S) oder auf den Drucker (D)? D              ║");
  EXPECT_EQ(lines[24],
            "╚═══════════════════════ Grafische Darstellung (J/N)? ════════════════════════╝");

  DeclineDiagramAndFurtherCalculation(term);
  term.Type("J");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 0);
  ExpectModesRestored(term);
  EXPECT_EQ(term.Screen().Text().find_first_not_of('\n'), std::string::npos)
      << term.Screen().Text();
}

TEST_F(ReflectorTerminalTest, ScreenRunShowsTheProfileAndTheGain) {
  PtyTerminal term(kProgram, {}, Environment(dir_.Path() / "unused"));
  EnterWorkedExample(term);
  term.Type("S\r");
  ASSERT_TRUE(term.WaitForText("Soll der Gewinn berechnet werden (J/N) ?")) << term.Screen().Text();
  const std::vector<std::string> table = {
      "║         Achsenabstand    Tiefe       Achsenabstand     Tiefe                ║",
      "║              0 cm        0.00 cm           5 cm        0.12 cm              ║",
      "║             10 cm        0.50 cm          15 cm        1.12 cm              ║",
      "║             20 cm        2.00 cm          25 cm        3.12 cm              ║",
      "║             30 cm        4.50 cm          35 cm        6.12 cm              ║",
      "║             40 cm        8.00 cm          45 cm       10.12 cm              ║",
      "║             50 cm       12.50 cm          55 cm       15.12 cm              ║",
      "║             60 cm       18.00 cm                                            ║",
      "║                                                                             ║",
  };
  const std::vector<std::string> lines = term.Screen().Lines();
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(lines[10 + i], table[i]) << "line " << 11 + i;
  }
  EXPECT_EQ(lines[6],
            "║        Welche Arbeits-Frequenz (MHz)? 1296                                  ║");

  term.Type("J");
  ASSERT_TRUE(term.WaitForText("Gewinn und Öffnungswinkel des Reflektors")) << term.Screen().Text();
  term.WaitForQuiet();
  const PtyScreen& gain = term.Screen();
  EXPECT_EQ(gain.Line(9),
            "║      Der Gewinn beträgt: 21.6 dB gegenüber einem isotropen Strahler.        ║");
  EXPECT_EQ(gain.Line(11),
            "║      Die Strahlungskeule hat eine Öffnungswinkel von 13.7 Grad              ║");
  EXPECT_EQ(gain.Line(25),
            "╚════════════════════    Noch eine Berechnung (J/N)?     ═════════════════════╝");
  EXPECT_FALSE(gain.Contains("Achsenabstand"));

  term.Type("N");
  DeclineDiagramAndFurtherCalculation(term);
  term.Type("J");
  ASSERT_TRUE(term.WaitForExit());
  EXPECT_EQ(term.ExitStatus(), 0);
}

TEST_F(ReflectorTerminalTest, ReportReachesACommandAndTheSpooler) {
  const std::filesystem::path received = dir_.Path() / "received";
  // A stand-in for the spooler lp, first in PATH: it keeps its arguments and its input.
  const std::filesystem::path spooler_dir = dir_.Path() / "bin";
  std::filesystem::create_directory(spooler_dir);
  std::ofstream(spooler_dir / "lp") << "#!/bin/sh\necho \"$#\" >" << (dir_.Path() / "arguments")
                                    << "\nexec /bin/cat >" << received << "\n";
  std::filesystem::permissions(spooler_dir / "lp", std::filesystem::perms::owner_all);
  std::vector<std::string> spooler = PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"});
  for (std::string& entry : spooler) {
    if (entry.starts_with("PATH=")) entry = "PATH=" + spooler_dir.string() + ":/usr/bin:/bin";
  }
  const std::vector<std::vector<std::string>> environments = {
      Environment("|cat >" + received.string()),
      spooler,
  };
  for (const std::vector<std::string>& env : environments) {
    std::filesystem::remove(received);
    PtyTerminal term(kProgram, {}, env);
    EnterWorkedExample(term);
    term.Type("D\r");
    // The command has ended, its input complete, before the dialogue goes on.
    ASSERT_TRUE(term.WaitForText("Grafische Darstellung (J/N)?")) << term.Screen().Text();
    EXPECT_EQ(FileContents(received), Cp437BytesToUtf8(FileContents(kReportFixture))) << env.back();
  }
  EXPECT_EQ(FileContents(dir_.Path() / "arguments"), "0\n");  // lp alone: the default printer
}

TEST_F(ReflectorTerminalTest, PrinterFailureStopsWithItsRuntimeError) {
  struct Case {
    std::string printer;
    std::vector<std::string> env;
    int status;
    std::string reason;  // in the line on standard error after the terminal is restored
  };
  // Unset: the spooler lp, here missing from a PATH of an empty folder.
  const std::filesystem::path empty_dir = dir_.Path() / "empty";
  std::filesystem::create_directory(empty_dir);
  std::vector<std::string> no_spooler = PtyTerminal::Environment({"PARAYAGI_GRAPHICS=symbols"});
  for (std::string& entry : no_spooler) {
    if (entry.starts_with("PATH=")) entry = "PATH=" + empty_dir.string();
  }
  const std::string missing = (dir_.Path() / "no-such-dir" / "lp0").string();
  const Case cases[] = {
      {"/dev/full", Environment("/dev/full"), 159,
       "Der Drucker \"/dev/full\" (PARAYAGI_PRINTER): kein Platz mehr auf dem Datenträger."},
      {"|exit 1", Environment("|exit 1"), 160,
       "Der Druckbefehl \"exit 1\" (PARAYAGI_PRINTER) endete mit Status 1."},
      {"|cat >/dev/null; false", Environment("|cat >/dev/null; false"), 160,
       "Der Druckbefehl \"cat >/dev/null; false\" (PARAYAGI_PRINTER) endete mit Status 1."},
      {"a missing device", Environment(missing), 152,
       "Der Drucker \"" + missing +
           "\" (PARAYAGI_PRINTER): das Verzeichnis oder die Datei gibt es nicht."},
      {"no spooler", no_spooler, 152,
       "Der Druckerspooler lp ist nicht installiert (Debian-Paket cups-client)."},
  };
  for (const Case& c : cases) {
    PtyTerminal term(kProgram, {}, c.env);
    EnterWorkedExample(term);
    term.Type("D\r");
    ASSERT_TRUE(term.WaitForExit()) << c.printer << "\n" << term.Screen().Text();
    EXPECT_EQ(term.ExitStatus(), c.status) << c.printer;
    ExpectModesRestored(term);
    // The line stands at the cursor, the start of the line below the typed answer, over the
    // frame; below the screen, once the terminal is restored, one line on standard error says
    // what failed and how to choose another printer. The screen moved up to leave the last
    // line for the shell.
    const std::regex error("Runtime error " + std::to_string(c.status) +
                           " at [0-9A-F]{4}:[0-9A-F]{4}\\. +║");
    int row = 1;
    while (row < 25 && !std::regex_match(term.Screen().Line(row), error)) ++row;
    ASSERT_LT(row, 25) << c.printer << "\n" << term.Screen().Text();
    EXPECT_NE(term.Screen().Line(row - 1).find("auf den Drucker (D)? D"), std::string::npos);
    std::string below;
    int line = row;
    while (line < 25 && !term.Screen().Line(line).starts_with("╚")) ++line;
    for (++line; line <= 25; ++line) below += term.Screen().Line(line);
    // The screen's lines lose their trailing blanks, so a blank where the line wraps is gone.
    const auto without_blanks = [](std::string text) {
      std::erase(text, ' ');
      return text;
    };
    EXPECT_EQ(without_blanks(below),
              without_blanks("parayagi: " + c.reason +
                             " Ein anderes Ziel: PARAYAGI_PRINTER=DATEI oder "
                             "PARAYAGI_PRINTER='|Befehl'."))
        << c.printer;
    EXPECT_EQ(term.Screen().Line(25), "");
    // In the colours the cells had: the entry screen's yellow on blue.
    EXPECT_EQ(term.Screen().Foreground(1, row), 14) << c.printer;
    EXPECT_EQ(term.Screen().Background(1, row), 1) << c.printer;
    EXPECT_EQ(term.Screen().Background(20, row), 1) << c.printer;
    EXPECT_FALSE(term.Screen().Contains("Grafische Darstellung")) << c.printer;
  }
}

}  // namespace
}  // namespace parayagi::testing
