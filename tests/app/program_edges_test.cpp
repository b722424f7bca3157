// The program at its edges, run as a script would: output that cannot be written, no
// temporary directory, a deck file that cannot be written, an engine that hangs while the
// program is told to end, inputs that cannot be a dish or a Yagi.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/both_languages.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

using testing::Bilingual;
using Ran = testing::ProgramRun;

// `script` run by /bin/sh with $P the program, in the locale's "NAME=value" entries;
// standard output and error into pipes.
Ran Shell(const std::string& script, const std::vector<std::string>& locale = {}) {
  setenv("P", PARAYAGI_BINARY_DIR "/parayagi", 1);
  return testing::RunWithPipes({"/bin/sh", "-c", script}, false, locale);
}

struct Unwritable {
  const char* arguments;
  const char* redirection;
  Bilingual<std::string> reason;
};

class ProgramOutput : public ::testing::TestWithParam<Language> {};

INSTANTIATE_TEST_SUITE_P(Languages, ProgramOutput, ::testing::ValuesIn(testing::kBothLanguages),
                         testing::NamedByLanguage());

TEST_P(ProgramOutput, AnOutputThatCannotBeWrittenIsAFailureWithAReason) {
  const Bilingual<std::string> full = {"kein Platz mehr auf dem Datenträger",
                                       "no space left on the device"};
  const Bilingual<std::string> closed = {"die Ausgabe ist geschlossen", "the output is closed"};
  const Bilingual<std::string> failed = {"parayagi: die Ausgabe lässt sich nicht schreiben: ",
                                         "parayagi: the output cannot be written: "};
  const Bilingual<std::vector<std::string>> locale = {{}, {"LANG=en_US.UTF-8"}};
  for (const Unwritable& c : {
           Unwritable{"--help", ">/dev/full", full},
           Unwritable{"--version", ">/dev/full", full},
           Unwritable{"--help", ">&-", closed},
           Unwritable{"reflector --diameter 1 --focal-length 0.4 --frequency 10000 --format json",
                      ">/dev/full", full},
           Unwritable{"yagi --frequency 144 --elements 6 --nec -", ">/dev/full", full},
           Unwritable{"yagi --frequency 144 --elements 6 --nec -", ">&-", closed},
       }) {
    const Ran ran =
        Shell(std::string("\"$P\" ") + c.arguments + " " + c.redirection, locale[GetParam()]);
    EXPECT_EQ(ran.status, 1) << c.arguments << c.redirection;
    EXPECT_EQ(ran.err, failed[GetParam()] + c.reason[GetParam()] + ".\n")
        << c.arguments << c.redirection;
  }
}

TEST(ProgramOutput, AWrittenOutputStaysStatusZero) {
  const Ran ran = Shell("\"$P\" --version");
  EXPECT_EQ(ran.status, 0);
  EXPECT_THAT(ran.out, StartsWith("parayagi "));
  EXPECT_THAT(ran.err, IsEmpty());
}

// A stand-in nec2c along a PATH of its own.
class ProgramWithFakeNec2c : public ::testing::Test {
 protected:
  void Install(const std::string& body) {
    const std::filesystem::path script = bin_.Path() / "nec2c";
    std::ofstream(script) << "#!/bin/sh\n" << body << '\n';
    chmod(script.c_str(), 0755);
  }
  std::string Environment() const {
    return "PATH='" + bin_.Path().string() + ":/usr/bin:/bin' TMPDIR='" + tmp_.Path().string() +
           "' ";
  }
  bool TemporaryFilesLeft() const { return !std::filesystem::is_empty(tmp_.Path()); }

  testing::TemporaryDirectory bin_{"parayagi-fake-nec"};
  testing::TemporaryDirectory tmp_{"parayagi-test-tmp"};
};

TEST_F(ProgramWithFakeNec2c, TermWhileTheEngineHangsStopsItAndLeavesNothing) {
  const std::filesystem::path pid_file = bin_.Path() / "engine.pid";
  Install("echo $$ > '" + pid_file.string() + "'; exec sleep 30");
  const Ran ran = Shell(Environment() + "\"$P\" yagi --frequency 144 --elements 6 --analyse & " +
                        "while [ ! -s '" + pid_file.string() + "' ]; do sleep 0.01; done; " +
                        "kill -TERM $!; wait $!");
  EXPECT_EQ(ran.status, 143) << ran.err;
  EXPECT_EQ(ran.err, "parayagi yagi: --analyse abgebrochen (SIGTERM).\n");
  EXPECT_FALSE(TemporaryFilesLeft());
  std::ifstream in(pid_file);
  pid_t engine = 0;
  in >> engine;
  ASSERT_GT(engine, 0);
  EXPECT_NE(kill(engine, 0), 0) << "nec2c still runs";
}

// The optimiser runs nec2c on several threads at once; the signal reaches one of them, and every
// other run of the moment must stop as well.
TEST_F(ProgramWithFakeNec2c, TermWhileTheOptimiserRunsStopsEveryEngineAndLeavesNothing) {
  const std::filesystem::path pids = bin_.Path() / "engines";
  Install("echo $$ >> '" + pids.string() + "'; exec sleep 30");
  const Ran ran = Shell(Environment() + "\"$P\" yagi --frequency 144 --elements 6 --optimise " +
                        "--evaluations 40 & while [ ! -s '" + pids.string() +
                        "' ]; do sleep 0.01; done; sleep 0.2; kill -TERM $!; wait $!");
  EXPECT_EQ(ran.status, 143) << ran.err;
  EXPECT_EQ(ran.err, "parayagi yagi: --optimise abgebrochen (SIGTERM).\n");
  EXPECT_FALSE(TemporaryFilesLeft());
  std::ifstream in(pids);
  int engines = 0;
  for (pid_t engine = 0; in >> engine; ++engines) {
    EXPECT_NE(kill(engine, 0), 0) << "nec2c " << engine << " still runs";
  }
  EXPECT_GE(engines, 1);
}

TEST_F(ProgramWithFakeNec2c, AHangingEngineEndsAtTheSetTimeLimitWithTheResults) {
  Install("exec sleep 30");
  const Ran ran = Shell(Environment() + "PARAYAGI_NEC_TIMEOUT=0.2 \"$P\" yagi --frequency 144 " +
                        "--elements 6 --analyse");
  EXPECT_EQ(ran.status, 3);
  EXPECT_THAT(ran.err, HasSubstr("nec2c rechnete länger als 0.2 s und wurde abgebrochen"));
  EXPECT_THAT(ran.out, HasSubstr("Boomlänge"));
  EXPECT_FALSE(TemporaryFilesLeft());
}

TEST(ProgramTemporaryDirectory, AMissingTmpdirFallsBackToTmp) {
  const Ran ran = Shell("TMPDIR=/nonexistent \"$P\" yagi --frequency 144 --elements 6 --analyse");
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_THAT(ran.out, HasSubstr("Fußpunktimpedanz"));
}

class DeckFile : public ::testing::Test {
 protected:
  testing::TemporaryDirectory dir_{"parayagi-deck"};
};

TEST_F(DeckFile, AFailedWriteNamesTheReasonAndKeepsTheOldDeck) {
  const std::filesystem::path deck = dir_.Path() / "yagi.nec";
  std::ofstream(deck) << "CM the old deck\n";
  // A file size limit stands in for a full disk here.
  const Ran ran = Shell(
      "ulimit -f 1; trap '' XFSZ; \"$P\" yagi --frequency 144 --elements 15 "
      "--nec '" +
      deck.string() + "'");
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "parayagi yagi: --nec \"" + deck.string() +
                         "\" lässt sich nicht schreiben: die Datei würde zu groß.\n");
  std::ifstream in(deck);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "CM the old deck\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(DeckFile, AFullDeviceIsNamed) {
  const Ran ran = Shell("\"$P\" yagi --frequency 144 --elements 6 --nec /dev/full");
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err,
            "parayagi yagi: --nec \"/dev/full\" lässt sich nicht schreiben: kein Platz mehr auf "
            "dem Datenträger.\n");
}

struct Case {
  std::vector<std::string> arguments;
  int status;
  std::string err;  // the whole of standard error
};

using testing::SystemPath;

TEST(CommandLineEdges, RefusalsAndWarningsInGerman) {
  const std::string range = " liegt außerhalb des Zahlenbereichs (Betrag höchstens 1.7E38).\n";
  const std::vector<Case> cases = {
      {{"reflector", "--diameter", "1", "--focal-length", "0.4", "--frequency", "1e308"},
       2,
       "parayagi reflector: --frequency \"1e308\"" + range},
      {{"reflector", "--diameter", "1.8E38", "--focal-length", "0.4", "--frequency", "1296"},
       2,
       "parayagi reflector: --diameter \"1.8E38\"" + range},
      {{"reflector", "--diameter", "1", "--focal-length", "0.4", "--frequency", "1e3x"},
       2,
       "parayagi reflector: --frequency \"1e3x\" ist keine Zahl.\n"},
      {{"reflector", "--diameter", "1e-9", "--focal-length", "0.4", "--frequency", "10000"},
       0,
       "parayagi reflector: Warnung: der Spiegel ist nur 3.34e-08 Wellenlängen groß (unter 3): "
       "Gewinn und Öffnungswinkel gelten dann kaum noch.\n"
       "parayagi reflector: Warnung: der Öffnungswinkel käme über 180°: die Formel gilt für "
       "diesen Spiegel nicht.\n"
       "parayagi reflector: Warnung: f/D 4e+08: so flach ist kein Spiegel (f/D über 2); stehen "
       "--diameter und --focal-length in Meter?\n"},
      {{"reflector", "--diameter", "1.2", "--focal-length", "-0.5", "--frequency", "1296"},
       0,
       "parayagi reflector: Warnung: negative Brennweite: ein nach außen gewölbter Spiegel, "
       "Tiefen und Winkel sind negativ.\n"},
      {{"reflector", "--diameter", "1.2", "--focal-length", "0.5", "--frequency", "1296"}, 0, ""},
      {{"yagi", "--frequency", "14.2", "--elements", "4"},
       0,
       "parayagi yagi: Warnung: die Bemessung nach DL6WU gilt für UKW und UHF (30 bis 3000 MHz); "
       "bei 14.2 MHz sind die Maße nicht erprobt.\n"},
      {{"yagi", "--frequency", "10368", "--elements", "15", "--nec", "-"},
       2,
       "parayagi yagi: --frequency muss für das NEC-2-Modell zwischen 30 und 3000 MHz liegen.\n"},
      {{"yagi", "--frequency", "1e9", "--elements", "3", "--analyse"},
       2,
       "parayagi yagi: --frequency muss für das NEC-2-Modell zwischen 30 und 3000 MHz liegen.\n"},
      {{"yagi", "--frequency", "1e7", "--elements", "3", "--analyse"},
       2,
       "parayagi yagi: --frequency muss für das NEC-2-Modell zwischen 30 und 3000 MHz liegen.\n"},
      {{"yagi", "--frequency", "144", "--elements", "6", "--analyse", "--element-diameter", "1000"},
       2,
       "parayagi yagi: --element-diameter ist zu dick für das Drahtmodell von NEC-2: bei 144 MHz "
       "höchstens 662,7 mm.\n"},
      {{"yagi", "--frequency", "144", "--elements", "6", "--analyse", "--element-diameter", "1e38"},
       2,
       "parayagi yagi: --element-diameter ist zu dick für das Drahtmodell von NEC-2: bei 144 MHz "
       "höchstens 662,7 mm.\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = RunCommandLine(c.arguments, out, err, SystemPath());
    std::string line;
    for (const std::string& word : c.arguments) line += word + " ";
    EXPECT_EQ(status, c.status) << line;
    EXPECT_EQ(err.str(), c.err) << line;
    EXPECT_EQ(out.str().empty(), c.status != 0) << line;
  }
}

TEST(CommandLineEdges, AnEngineTimeLimitThatIsNoTimeIsRefused) {
  setenv("PARAYAGI_NEC_TIMEOUT", "soon", 1);
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> status = RunCommandLine(
      {"yagi", "--frequency", "144", "--elements", "6", "--analyse"}, out, err, SystemPath());
  unsetenv("PARAYAGI_NEC_TIMEOUT");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.str(),
            "parayagi yagi: PARAYAGI_NEC_TIMEOUT \"soon\" ist keine Zeit in Sekunden (größer als "
            "0, höchstens 86400).\n");
  EXPECT_THAT(out.str(), IsEmpty());
}

}  // namespace
}  // namespace parayagi
