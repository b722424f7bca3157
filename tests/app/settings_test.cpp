/*
 * Checks how environment variables become Settings and how a drawing folder is judged. Read passes
 * ReadSettings a lookup over a map in place of the process environment, so each test states
 * exactly which variables exist. Errors come back through a string: it stays empty when the values
 * are accepted and names the variable when one is refused, while the setting itself is left unset.
 * DrawingDirProblem is tested apart from that, on a Settings filled by hand and real paths on
 * disk.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/temporary_directory.h"

namespace parayagi {
namespace {

// The lookup answers like getenv: a null pointer for a name that is absent, and an empty string
// for one that is set to nothing. The pointers belong to the map, which in these tests is mostly a
// temporary that lives until the end of the calling statement.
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

// Covers both ends of the range and the first value past each. The whole text has to be the
// number, so a trailing letter or a leading blank is refused as well.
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
      // Only the variable's name is looked for, so the rest of the wording may change.
      EXPECT_NE(error.find("PARAYAGI_VIDEO_MODE"), std::string::npos) << c.text;
    } else {
      EXPECT_EQ(settings.video_mode, c.mode) << c.text;
      EXPECT_EQ(error, "") << c.text;
    }
  }
}

// An empty value must act like an absent one for each variable listed, and without an error.
// Setting them all at once also shows that none of them complains.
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

TEST(SettingsTest, GraphicsNamesAreKnownOrRefused) {
  // "auto" is a known name that gives no fixed presentation. Its result, nullopt, is the same as
  // for a refused name, so only the empty error tells the two apart.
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
  EXPECT_EQ(error, "PARAYAGI_GRAPHICS kennt \"sixels\" nicht.");
}

// The known name is "herc"; the longer "hercules" is refused, so names are matched as they stand.
// The refused one comes last because the same error string is checked as empty before it.
TEST(SettingsTest, AdapterNamesAreKnownOrRefused) {
  std::string error;
  EXPECT_EQ(Read({{"PARAYAGI_ADAPTER", "herc"}}, error).adapter, Adapter::kHercules);
  EXPECT_EQ(Read({{"PARAYAGI_ADAPTER", ""}}, error).adapter, std::nullopt);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Read({{"PARAYAGI_ADAPTER", "hercules"}}, error).adapter, std::nullopt);
  EXPECT_EQ(error, "PARAYAGI_ADAPTER kennt \"hercules\" nicht.");
}

TEST(SettingsTest, PrinterCharsetNamesAreKnownOrRefused) {
  std::string error;
  EXPECT_EQ(Read({}, error).printer_charset, PrinterCharset::kByTarget);
  EXPECT_EQ(Read({{"PARAYAGI_PRINTER_CHARSET", "cp437"}}, error).printer_charset,
            PrinterCharset::kCp437);
  EXPECT_EQ(Read({{"PARAYAGI_PRINTER_CHARSET", "utf-8"}}, error).printer_charset,
            PrinterCharset::kUtf8);
  EXPECT_EQ(Read({{"PARAYAGI_PRINTER_CHARSET", ""}}, error).printer_charset,
            PrinterCharset::kByTarget);
  EXPECT_EQ(error, "");
  // The returned settings are dropped on purpose; this call is made for its message, which also
  // lists the accepted names.
  Read({{"PARAYAGI_PRINTER_CHARSET", "latin1"}}, error);
  EXPECT_EQ(error, "PARAYAGI_PRINTER_CHARSET kennt \"latin1\" nicht (cp437 oder utf-8).");
}

// Follows the common NO_COLOR convention: any text switches colour off, and an empty value does
// not count.
TEST(SettingsTest, NoColorCountsOnlyWhenNotEmpty) {
  std::string error;
  EXPECT_TRUE(Read({{"NO_COLOR", "1"}}, error).no_color);
  EXPECT_FALSE(Read({{"NO_COLOR", ""}}, error).no_color);
}

// An empty folder name means none was set and gives no complaint. The three real paths are a
// usable directory, one that does not exist and a plain file, and the last two need different
// reasons.
TEST(SettingsTest, ADrawingFolderThatCannotTakeDrawingsIsNamed) {
  testing::TemporaryDirectory dir{"parayagi-drawings"};
  // The stream is a temporary and closes at once, so the file exists before the cases run.
  std::ofstream(dir.Path() / "file") << "x";
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {dir.Path().string(), ""},
      {(dir.Path() / "missing").string(), "das Verzeichnis oder die Datei gibt es nicht"},
      {(dir.Path() / "file").string(), "das ist kein Verzeichnis"},
  };
  for (const auto& [folder, reason] : cases) {
    Settings settings;
    settings.drawing_dir = folder;
    EXPECT_EQ(DrawingDirProblem(settings),
              reason.empty() ? ""
                             : "PARAYAGI_DRAWING_DIR \"" + folder +
                                   "\" nimmt keine Zeichnungen auf: " + reason + ".");
  }
}

}  // namespace
}  // namespace parayagi
