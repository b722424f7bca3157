#include "nec/nec_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "nec/nec_deck.h"
#include "nec/nec_output_parse.h"
#include "nec_test_models.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using testing::SystemPath;

// For the call it is passed to: `path` lives as long as the call's full expression.
NecEnvironment Environment(std::string_view path) {
  return {path, std::getenv("TMPDIR"), std::nullopt};
}

// Each test gets a temporary directory of its own, so runs of other tests at the same time
// cannot change what it counts.
class Nec2cRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) old_tmpdir_ = old;
    setenv("TMPDIR", private_dir_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (old_tmpdir_) {
      setenv("TMPDIR", old_tmpdir_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

 private:
  testing::TemporaryDirectory private_dir_{"parayagi-test"};
  std::optional<std::string> old_tmpdir_;
};

// The temporary directories of the runs, so a test can see that none is left behind.
int LeftoverDirectories() {
  int count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
    if (entry.path().filename().string().starts_with("parayagi-nec-")) ++count;
  }
  return count;
}

const std::string& ThreeWireDeck() {
  static const std::string deck = NecDeck(testing::ThreeWires(), testing::AtOneFrequency(144.3));
  return deck;
}

TEST_F(Nec2cRun, GivesTheOutputOfTheDeckAndCleansUp) {
  const int before = LeftoverDirectories();
  const NecOutput run = RunNec2cOutput(ThreeWireDeck(), Environment(SystemPath()));
  ASSERT_EQ(run.Result, NecRun::Outcome::kAnalysed) << run.Problem;
  EXPECT_TRUE(ParseNecSweep(run.Text, 2, {testing::kWholeTurns}));
  EXPECT_EQ(LeftoverDirectories(), before);
}

TEST_F(Nec2cRun, SaysSoWhenNec2cIsNotOnThePath) {
  const NecOutput run = RunNec2cOutput(ThreeWireDeck(), Environment("/nonexistent:"));
  EXPECT_EQ(run.Result, NecRun::Outcome::kProgramMissing);
  EXPECT_TRUE(run.Text.empty());
}

TEST_F(Nec2cRun, ReportsADeckNec2cCannotRunAndCleansUp) {
  const int before = LeftoverDirectories();
  const NecOutput run =
      RunNec2cOutput("CM broken\nCE\nGW 1 0 0 0 0 0 0 0 0\nEN\n", Environment(SystemPath()));
  EXPECT_EQ(run.Result, NecRun::Outcome::kFailed);
  EXPECT_FALSE(run.Problem.empty());
  EXPECT_EQ(LeftoverDirectories(), before);
}

}  // namespace
}  // namespace parayagi
