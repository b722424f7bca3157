#include "app/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/both_languages.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

using testing::Bilingual;

Settings Read(const std::map<std::string, std::string>& environment, std::string& error) {
  return ReadSettings(
      [&environment](const char* name) -> const char* {
        const auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
      },
      error);
}

TEST(SettingsTest, NothingSetGivesTheDefaults) {
  std::string error;
  const Settings settings = Read({}, error);
  EXPECT_EQ(error, "");
  EXPECT_FALSE(settings.video_mode);
  EXPECT_FALSE(settings.adapter);
  EXPECT_FALSE(settings.graphics);
  EXPECT_FALSE(settings.printer);
  EXPECT_FALSE(settings.no_color);
}

TEST(SettingsTest, VideoModeFromZeroTo255) {
  const struct {
    const char* text;
    int mode;  // -1: refused
  } cases[] = {{"0", 0},    {"3", 3},   {"7", 7},   {"255", 255},
               {"256", -1}, {"-1", -1}, {"3x", -1}, {" 3", -1}};
  for (const auto& c : cases) {
    std::string error;
    const Settings settings = Read({{"PARAYAGI_VIDEO_MODE", c.text}}, error);
    if (c.mode < 0) {
      EXPECT_FALSE(settings.video_mode) << c.text;
      EXPECT_NE(error.find("PARAYAGI_VIDEO_MODE"), std::string::npos) << c.text;
    } else {
      EXPECT_EQ(settings.video_mode, c.mode) << c.text;
      EXPECT_EQ(error, "") << c.text;
    }
  }
}

TEST(SettingsTest, EmptySettingsCountAsNotSet) {
  std::string error;
  const Settings settings = Read({{"PARAYAGI_VIDEO_MODE", ""},
                                  {"PARAYAGI_ADAPTER", ""},
                                  {"PARAYAGI_GRAPHICS", ""},
                                  {"PARAYAGI_DRAWING_DIR", ""},
                                  {"PARAYAGI_PRINTER", ""},
                                  {"NO_COLOR", ""}},
                                 error);
  EXPECT_EQ(error, "");
  EXPECT_FALSE(settings.video_mode);
  EXPECT_FALSE(settings.adapter);
  EXPECT_FALSE(settings.graphics);
  EXPECT_EQ(settings.drawing_dir, "");
  EXPECT_FALSE(settings.printer);
  EXPECT_FALSE(settings.no_color);
}

// The settings' refusals, in each language.
class SettingsRefusalTest : public testing::InEachLanguage<> {};

INSTANTIATE_TEST_SUITE_P(Languages, SettingsRefusalTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(SettingsRefusalTest, GraphicsNamesAreKnownOrRefused) {
  const std::pair<const char*, std::optional<Presentation>> names[] = {
      {"auto", std::nullopt},
      {"kitty", Presentation::kKitty},
      {"sixel", Presentation::kSixel},
      {"iterm", Presentation::kIterm},
      {"symbols", Presentation::kSymbols},
  };
  for (const auto& [name, presentation] : names) {
    std::string error;
    EXPECT_EQ(Read({{"PARAYAGI_GRAPHICS", name}}, error).graphics, presentation) << name;
    EXPECT_EQ(error, "") << name;
  }
  std::string error;
  EXPECT_EQ(Read({{"PARAYAGI_GRAPHICS", "sixels"}}, error).graphics, std::nullopt);
  EXPECT_EQ(error, In(Bilingual<std::string>{"PARAYAGI_GRAPHICS kennt \"sixels\" nicht.",
                                             "PARAYAGI_GRAPHICS does not know \"sixels\"."}));
}

TEST_P(SettingsRefusalTest, AdapterNamesAreKnownOrRefused) {
  std::string error;
  EXPECT_EQ(Read({{"PARAYAGI_ADAPTER", "herc"}}, error).adapter, Adapter::kHercules);
  EXPECT_EQ(Read({{"PARAYAGI_ADAPTER", ""}}, error).adapter, std::nullopt);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Read({{"PARAYAGI_ADAPTER", "hercules"}}, error).adapter, std::nullopt);
  EXPECT_EQ(error, In(Bilingual<std::string>{"PARAYAGI_ADAPTER kennt \"hercules\" nicht.",
                                             "PARAYAGI_ADAPTER does not know \"hercules\"."}));
}

TEST_P(SettingsRefusalTest, PrinterCharsetNamesAreKnownOrRefused) {
  std::string error;
  EXPECT_EQ(Read({}, error).printer_charset, PrinterCharset::kByTarget);
  EXPECT_EQ(Read({{"PARAYAGI_PRINTER_CHARSET", "cp437"}}, error).printer_charset,
            PrinterCharset::kCp437);
  EXPECT_EQ(Read({{"PARAYAGI_PRINTER_CHARSET", "utf-8"}}, error).printer_charset,
            PrinterCharset::kUtf8);
  EXPECT_EQ(Read({{"PARAYAGI_PRINTER_CHARSET", ""}}, error).printer_charset,
            PrinterCharset::kByTarget);
  EXPECT_EQ(error, "");
  Read({{"PARAYAGI_PRINTER_CHARSET", "latin1"}}, error);
  EXPECT_EQ(error, In(Bilingual<std::string>{
                       "PARAYAGI_PRINTER_CHARSET kennt \"latin1\" nicht (cp437 oder utf-8).",
                       "PARAYAGI_PRINTER_CHARSET does not know \"latin1\" (cp437 or utf-8)."}));
}

TEST(SettingsTest, NoColorCountsOnlyWhenNotEmpty) {
  std::string error;
  EXPECT_TRUE(Read({{"NO_COLOR", "1"}}, error).no_color);
  EXPECT_FALSE(Read({{"NO_COLOR", ""}}, error).no_color);
}

TEST_P(SettingsRefusalTest, AVideoModeThatIsNoModeIsNamed) {
  std::string error;
  Read({{"PARAYAGI_VIDEO_MODE", "3x"}}, error);
  EXPECT_EQ(error, In(Bilingual<std::string>{
                       "PARAYAGI_VIDEO_MODE muss eine Zahl von 0 bis 255 sein, nicht \"3x\".",
                       "PARAYAGI_VIDEO_MODE must be a number from 0 to 255, not \"3x\"."}));
}

TEST_P(SettingsRefusalTest, ADrawingFolderThatCannotTakeDrawingsIsNamed) {
  testing::TemporaryDirectory dir{"parayagi-drawings"};
  std::ofstream(dir.Path() / "file") << "x";
  const std::pair<std::string, Bilingual<std::string>> cases[] = {
      {"", {}},
      {dir.Path().string(), {}},
      {(dir.Path() / "missing").string(),
       {"das Verzeichnis oder die Datei gibt es nicht", "no such file or directory"}},
      {(dir.Path() / "file").string(), {"das ist kein Verzeichnis", "that is not a directory"}},
  };
  for (const auto& [folder, reason] : cases) {
    Settings settings;
    settings.drawing_dir = folder;
    const Bilingual<std::string> problem = {
        "PARAYAGI_DRAWING_DIR \"" + folder + "\" nimmt keine Zeichnungen auf: " + reason.german +
            ".",
        "PARAYAGI_DRAWING_DIR \"" + folder + "\" cannot take drawings: " + reason.english + "."};
    EXPECT_EQ(DrawingDirProblem(settings), reason.german.empty() ? "" : In(problem)) << folder;
  }
}

}  // namespace
}  // namespace parayagi
