// nec2c stands in as a shell script here, for the ways a real engine can fail a run: hanging,
// dying of a signal, printing what is no result, or escape sequences on its error output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "nec/model_run.h"
#include "nec/nec_deck.h"
#include "nec/nec_run.h"
#include "nec_test_models.h"
#include "support/file_contents.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// nec2c's output for model_3_144.nec, a deck of three wires fed at the second: one frequency,
// both cuts over a whole turn.
std::string Fixture() {
  return testing::FileContents(PARAYAGI_SOURCE_DIR "/tests/nec/fixtures/model_3_144.out");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::vector<Sweep> kSweeps = testing::AtOneFrequency(144);

class FakeNec2c : public ::testing::Test {
 protected:
  // The runs take TMPDIR from the environment.
  void SetUp() override {
    if (const char* old = std::getenv("TMPDIR")) old_tmpdir_ = old;
    setenv("TMPDIR", tmp_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (old_tmpdir_) {
      setenv("TMPDIR", old_tmpdir_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  // A nec2c that runs `body` (sh; "$4" is the output file) along a PATH of its own.
  void Install(const std::string& body) {
    const std::filesystem::path script = bin_.Path() / "nec2c";
    std::ofstream(script) << "#!/bin/sh\n" << body << '\n';
    chmod(script.c_str(), 0755);
  }
  // A nec2c whose output is `output`.
  void Prints(const std::string& output) {
    std::ofstream(bin_.Path() / "out.txt", std::ios::binary) << output;
    Install("cp '" + (bin_.Path() / "out.txt").string() + "' \"$4\"");
  }
  ModelRun Run() { return RunNecModel(testing::ThreeWires(), kSweeps, bin_.Path().string()); }
  NecOutput Output(std::optional<std::chrono::milliseconds> limit = std::nullopt,
                   const char* tmpdir = nullptr) {
    const std::string path = bin_.Path().string();
    return RunNec2cOutput(NecDeck(testing::ThreeWires(), kSweeps),
                          {path, tmpdir != nullptr ? tmpdir : tmp_.Path().c_str(), limit});
  }
  bool TemporaryDirectoriesLeft() const { return !std::filesystem::is_empty(tmp_.Path()); }

  testing::TemporaryDirectory bin_{"parayagi-fake-nec"};
  testing::TemporaryDirectory tmp_{"parayagi-test-tmp"};

 private:
  std::optional<std::string> old_tmpdir_;
};

TEST_F(FakeNec2c, TheFixtureItselfIsAResult) {
  Prints(Fixture());
  const ModelRun run = Run();
  EXPECT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  ASSERT_EQ(run.Steps.size(), 1u);
  EXPECT_DOUBLE_EQ(run.Steps[0].ForwardGainDbi(), 9.11);
  EXPECT_FALSE(TemporaryDirectoriesLeft());
}

struct NoResult {
  const char* name;
  std::string output;
  const char* problem;
};

class EngineOutputThatIsNoResult : public FakeNec2c,
                                   public ::testing::WithParamInterface<NoResult> {};

TEST_P(EngineOutputThatIsNoResult, IsAFailureNamingWhatIsWrong) {
  Prints(GetParam().output);
  const ModelRun run = Run();
  EXPECT_EQ(run.Result, NecRun::Outcome::kFailed);
  EXPECT_TRUE(run.Steps.empty());
  EXPECT_THAT(run.Problem, HasSubstr(GetParam().problem));
  EXPECT_FALSE(TemporaryDirectoriesLeft());
}

const std::string kForward = "    0.00      0.00      9.11  -999.99     9.11 ";
const std::string kBack = "  180.00      0.00     -1.82  -999.99    -1.82 ";
const std::string kImpedance = "2.7136E+01  2.4015E+01";
// NaN and infinity never reach the figures' check: the parser refuses them.
const char* const kUnreadable = "enthält nicht jede Frequenz mit Impedanz und Diagramm";

INSTANTIATE_TEST_SUITE_P(
    Outputs, EngineOutputThatIsNoResult,
    ::testing::Values(
        NoResult{"Garbage", "Segmentation fault\n\x01\x02", kUnreadable},
        NoResult{"NanGain",
                 Replaced(Fixture(), kForward, "    0.00      0.00       nan  -999.99      nan "),
                 kUnreadable},
        NoResult{"InfiniteImpedance", Replaced(Fixture(), kImpedance, "       inf  2.4015E+01"),
                 kUnreadable},
        NoResult{"AllNull",
                 Replaced(Replaced(Fixture(), kForward,
                                   "    0.00      0.00   -999.99  -999.99  -999.99 "),
                          kBack, "  180.00      0.00   -999.99  -999.99  -999.99 "),
                 "keinerlei Abstrahlung"},
        NoResult{"NoForwardRadiation",
                 Replaced(Fixture(), kForward, "    0.00      0.00   -999.99  -999.99  -999.99 "),
                 "nach vorn keine Abstrahlung"},
        NoResult{"NegativeResistance", Replaced(Fixture(), kImpedance, "-2.7136E+01  2.4015E+01"),
                 "Strahlungswiderstand von -27.14 Ohm"},
        // Finite, but no antenna's: the text writer would print 309 digits.
        NoResult{"ResistanceBeyondAnyAntenna",
                 Replaced(Fixture(), kImpedance, "1.0000E+308  2.4015E+01"),
                 "Fußpunktimpedanz von R = 1e+308 Ohm, X = 24.02 Ohm, jenseits jeder Antenne"},
        NoResult{"ReactanceBeyondAnyAntenna",
                 Replaced(Fixture(), kImpedance, "2.7136E+01 -3.0000E+06"),
                 "X = -3e+06 Ohm, jenseits jeder Antenne"}),
    [](const ::testing::TestParamInfo<NoResult>& param) { return std::string(param.param.name); });

TEST_F(FakeNec2c, AHangingEngineIsStoppedAtTheTimeLimit) {
  Install("exec sleep 30");
  const auto start = std::chrono::steady_clock::now();
  const NecOutput run = Output(std::chrono::milliseconds(300));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(run.Result, NecRun::Outcome::kFailed);
  EXPECT_THAT(run.Problem, HasSubstr("länger als 0.3 s"));
  EXPECT_THAT(run.Problem, HasSubstr("PARAYAGI_NEC_TIMEOUT"));
  EXPECT_FALSE(TemporaryDirectoriesLeft());
}

TEST_F(FakeNec2c, AnEngineKilledByASignalIsNamedBySignal) {
  Install("kill -SEGV $$");
  const NecOutput run = Output();
  EXPECT_EQ(run.Result, NecRun::Outcome::kFailed);
  EXPECT_THAT(run.Problem, HasSubstr("durch das Signal 11 (SIGSEGV) beendet"));
  EXPECT_THAT(run.Problem, Not(HasSubstr("Status -1")));
}

TEST_F(FakeNec2c, ItsMessagesArePassedOnWithoutControlCharacters) {
  Install("printf 'bad card\\033]0;pwned\\007 \\302\\233here\\n'; exit 1");
  const ModelRun run = Run();
  EXPECT_EQ(run.Result, NecRun::Outcome::kFailed);
  EXPECT_EQ(run.Problem, "nec2c endete mit Status 1: bad card]0;pwned here");
}

TEST_F(FakeNec2c, WithoutAUsableTmpdirTheRunGoesToTmp) {
  Prints(Fixture());
  const NecOutput run = Output(std::nullopt, "/nonexistent/tmp");
  EXPECT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  EXPECT_EQ(run.Text, Fixture());
}

// nec2c ignores its write errors: on a full TMPDIR it ends with status 0 and an output cut
// short. Needs a small file system of its own (root, or a user namespace that may mount).
TEST_F(FakeNec2c, AFullTmpdirIsNamedAsTheReason) {
  const std::filesystem::path small = tmp_.Path() / "small";
  std::filesystem::create_directory(small);
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here";
  }
  // The deck fits; the output fills the file system, as nec2c's would.
  Install("head -c 1000000 /dev/zero > \"$4\" 2>/dev/null; exit 0");
  const NecOutput run = Output(std::nullopt, small.c_str());
  umount(small.c_str());
  EXPECT_EQ(run.Result, NecRun::Outcome::kFailed);
  EXPECT_EQ(run.Problem, "die Dateien des Laufs lassen sich in " + small.string() +
                             " nicht schreiben: kein Platz mehr auf dem Datenträger");
  // Cut short without a full disk: the output is what is wrong.
  Install(std::string("head -c 1000 '") + PARAYAGI_SOURCE_DIR
          "/tests/nec/fixtures/model_3_144.out' > \"$4\"");
  EXPECT_THAT(Run().Problem, HasSubstr(kUnreadable));
}

TEST_F(FakeNec2c, ToldToEndItStopsTheEngineAndRemovesItsFiles) {
  const std::filesystem::path started = bin_.Path() / "started";
  Install("touch '" + started.string() + "'; exec sleep 30");
  const pthread_t self = pthread_self();
  std::thread terminator([&] {
    while (!std::filesystem::exists(started))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    pthread_kill(self, SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  const ModelRun run = Run();
  terminator.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(run.Result, NecRun::Outcome::kInterrupted);
  EXPECT_EQ(run.Signal, SIGTERM);
  EXPECT_FALSE(TemporaryDirectoriesLeft());
}

TEST(NecTimeLimit, GrowsWithTheModelAndTakesTheSetting) {
  EXPECT_EQ(NecTimeLimit(0), std::chrono::milliseconds(10'000));
  EXPECT_EQ(NecTimeLimit(285), std::chrono::milliseconds(12'850));
  EXPECT_EQ(ParseNecTimeout("2.5"), std::chrono::milliseconds(2'500));
  EXPECT_EQ(ParseNecTimeout("86400"), std::chrono::milliseconds(86'400'000));
  for (const char* refused : {"0", "-1", "abc", "", "86401", "1e39"}) {
    EXPECT_FALSE(ParseNecTimeout(refused)) << refused;
  }
}

}  // namespace
}  // namespace parayagi
