// `parayagi yagi --plot` and `--plot-file`: the design check's charts, to files through nec2c,
// and what happens when there is no terminal to show them on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/program_run.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using Outcome = testing::CommandOutcome;

// The command in this process, its output no terminal.
Outcome Invoke(std::vector<std::string> arguments,
               const std::string& path = testing::SystemPath()) {
  // A 23 cm design the check passes without a warning.
  arguments.insert(arguments.begin(), {"yagi", "--frequency", "1296.2", "--elements", "10"});
  return testing::RunCommand(arguments, path);
}

using testing::FileContents;

// The radii of the circles cairo's SVG strokes in the grid's grey, each a move to its right
// end and four curves round the centre at `centre_x`.
std::vector<double> GreyRingRadii(const std::string& svg, double centre_x) {
  const std::regex ring(
      R"re(<path style="[^"]*stroke:rgb\(66\.666667%,66\.666667%,66\.666667%\)[^"]*" )re"
      R"re(d="M ([0-9.]+) [0-9.]+( C [^C"]*){4}")re");
  const std::string body = svg.substr(svg.find("</defs>"));
  std::vector<double> radii;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), ring); it != std::sregex_iterator();
       ++it) {
    radii.push_back(std::stod((*it)[1]) - centre_x);
  }
  return radii;
}

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

TEST(YagiPlotCommand, PlotFileAloneWritesBothChartsBesideTheCheck) {
  testing::TemporaryDirectory dir("yagi-plot");
  const std::filesystem::path svg = dir.Path() / "yagi.svg";
  const Outcome plotted = Invoke({"--plot-file", svg.string()});
  EXPECT_EQ(plotted.status, 0) << plotted.err;
  EXPECT_THAT(plotted.err, IsEmpty());
  // The check was implied: its results as --check gives them.
  EXPECT_EQ(plotted.out, Invoke({"--check"}).out);

  const std::string pattern = FileContents(svg);
  EXPECT_THAT(pattern, HasSubstr(R"(width="600pt" height="660pt")"));
  // 0, -10, -20 and -30 dB; the centre is the -40 dB floor.
  const std::vector<double> radii = GreyRingRadii(pattern, 300);
  ASSERT_EQ(radii.size(), 4u);
  for (std::size_t k = 0; k < radii.size(); ++k) {
    EXPECT_NEAR(radii[k], radii[0] * (4.0 - static_cast<double>(k)) / 4, 0.01) << "ring " << k;
  }
  const std::string band = FileContents(dir.Path() / "yagi-swr.svg");
  EXPECT_THAT(band, HasSubstr(R"(width="800pt" height="500pt")"));
  EXPECT_THAT(GreyRingRadii(band, 400), IsEmpty());
}

TEST(YagiPlotCommand, PlotChoosesTheChartOfTheFile) {
  testing::TemporaryDirectory dir("yagi-plot");
  const std::filesystem::path png = dir.Path() / "band.png";
  const Outcome plotted =
      Invoke({"--plot", "swr", "--plot-file", png.string(), "--band", "1290:1300"});
  EXPECT_EQ(plotted.status, 0) << plotted.err;
  const std::string bytes = FileContents(png);
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(PngSize(bytes), std::make_pair(800u, 500u));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "band-swr.png"));
  EXPECT_THAT(plotted.out, HasSubstr("Band 1290.000 bis 1300.000 MHz"));
}

TEST(YagiPlotCommand, WithoutATerminalPlotSaysSoAndTheResultsStay) {
  const Outcome plotted = Invoke({"--plot", "all", "--format", "json"});
  EXPECT_EQ(plotted.status, 0);
  EXPECT_EQ(plotted.out, Invoke({"--check", "--format", "json"}).out);
  EXPECT_EQ(plotted.err,
            "parayagi yagi: --plot zeigt Diagramme nur im Terminal; die Ausgabe geht in eine "
            "Datei oder Pipe. --plot-file DATEI schreibt sie als PNG, SVG oder PDF.\n");

  // No check, no chart: only the check's own complaint.
  const Outcome missing = Invoke({"--plot", "pattern"}, "/nonexistent");
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(missing.err,
            "parayagi yagi: --check braucht nec2c: bitte das Debian-Paket nec2c installieren "
            "(apt install nec2c).\n");
}

TEST(YagiPlotCommand, RefusalsAndAFileThatCannotBeWritten) {
  const struct {
    std::vector<std::string> Arguments;
    const char* Line;
  } refusals[] = {
      {{"--plot", "smith"},
       "parayagi yagi: --plot \"smith\" gibt es nicht (pattern, swr oder all)."},
      {{"--plot-file", "yagi.jpg"},
       "parayagi yagi: --plot-file \"yagi.jpg\" endet nicht auf .png, .svg oder .pdf."},
      {{"--plot", "all", "--nec", "-"},
       "parayagi yagi: --nec - schreibt nur die Kartenliste; --format, --analyse und --check "
       "gehen mit --nec DATEI."},
  };
  for (const auto& refusal : refusals) {
    const Outcome outcome = Invoke(refusal.Arguments);
    EXPECT_EQ(outcome.status, 2) << refusal.Line;
    EXPECT_EQ(outcome.err, std::string(refusal.Line) + "\n");
    EXPECT_THAT(outcome.out, IsEmpty());
  }

  testing::TemporaryDirectory dir("yagi-plot");
  const std::string missing = (dir.Path() / "fehlt" / "yagi.pdf").string();
  const Outcome unwritable = Invoke({"--plot-file", missing});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_THAT(unwritable.err, StartsWith("parayagi yagi: --plot-file \"" + missing +
                                         "\" lässt sich nicht anlegen"));
  EXPECT_THAT(unwritable.out, IsEmpty());
}

}  // namespace
}  // namespace parayagi
