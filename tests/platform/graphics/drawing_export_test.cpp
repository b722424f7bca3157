#include "platform/graphics/drawing_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "image_payload.h"
#include "platform/console/cell_screen.h"
#include "platform/graphics/png_image.h"
#include "support/both_languages.h"
#include "support/recording_display.h"
#include "support/temporary_directory.h"

namespace parayagi {
namespace {

namespace fs = std::filesystem;

class DrawingExportTest : public ::testing::Test {
 protected:
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  std::optional<Framebuffer> Saved(const std::string& name) const {
    std::ifstream file(directory_.Path() / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return DecodePng(bytes);
  }

  testing::TemporaryDirectory directory_{"parayagi-export"};
  testing::RecordingDisplay shown_;
};

// The colours a saved picture must hold.
std::vector<std::uint8_t> ShownColours(const Framebuffer& framebuffer) {
  std::vector<std::uint8_t> colours;
  for (int y = 0; y < framebuffer.height; ++y) {
    for (int x = 0; x < framebuffer.width; ++x) colours.push_back(framebuffer.ShownColour(x, y));
  }
  return colours;
}

TEST_F(DrawingExportTest, SavesTheFirstPictureOfEachDrawingInOrderAndForwardsAll) {
  DrawingExport display(shown_, directory_.Path().string());
  const Framebuffer first = testing::Noise(64, 35);
  Framebuffer later = first;
  later.pixels.assign(later.pixels.size(), 4);
  const Framebuffer second = testing::Noise(72, 20);

  display.ShowText(CellScreen{});
  display.ShowGraphics(first);
  display.ShowGraphics(later);  // the same drawing, shown again after another key wait
  display.Bell();
  display.CloseGraphics();
  display.ShowText(CellScreen{});
  display.ShowGraphics(second);
  display.CloseGraphics();

  EXPECT_EQ(shown_.text_frames, 2);
  EXPECT_EQ(shown_.graphics_frames, 3);
  EXPECT_EQ(shown_.closed_pictures, 2);
  EXPECT_EQ(shown_.bells, 1);
  ASSERT_EQ(Files(), (std::set<std::string>{"parayagi-001.png", "parayagi-002.png"}));
  const auto saved_first = Saved("parayagi-001.png");
  const auto saved_second = Saved("parayagi-002.png");
  ASSERT_TRUE(saved_first && saved_second);
  EXPECT_EQ(saved_first->pixels, ShownColours(first));
  EXPECT_EQ(saved_second->width, 72);
  EXPECT_EQ(saved_second->pixels, ShownColours(second));
  EXPECT_EQ(display.SaveFailure(), "");
}

TEST_F(DrawingExportTest, NumbersOnAfterTheFilesAlreadyThere) {
  for (const char* name : {"parayagi-007.png", "parayagi-x.png", "parayagi-0100.txt", "notes"}) {
    std::ofstream(directory_.Path() / name) << "kept";
  }
  DrawingExport display(shown_, directory_.Path().string());
  display.ShowGraphics(testing::Noise(8, 8));
  display.CloseGraphics();
  display.ShowGraphics(testing::Noise(8, 8));

  EXPECT_EQ(Files(),
            (std::set<std::string>{"parayagi-007.png", "parayagi-x.png", "parayagi-0100.txt",
                                   "notes", "parayagi-008.png", "parayagi-009.png"}));
  std::ifstream kept(directory_.Path() / "parayagi-007.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

TEST_F(DrawingExportTest, NumbersGoOnPastTheLargestInt) {
  std::ofstream(directory_.Path() / "parayagi-2147483647.png") << "kept";
  DrawingExport display(shown_, directory_.Path().string());
  display.ShowGraphics(testing::Noise(8, 8));
  EXPECT_EQ(Files(), (std::set<std::string>{"parayagi-2147483647.png", "parayagi-2147483648.png"}));
  EXPECT_EQ(display.SaveFailure(), "");
}

TEST_F(DrawingExportTest, NoNumberLeftIsASaveFailureNotAWrap) {
  std::ofstream(directory_.Path() / "parayagi-9223372036854775807.png") << "kept";
  // Past every number: not a drawing's name at all.
  std::ofstream(directory_.Path() / "parayagi-99999999999999999999.png") << "kept";
  DrawingExport display(shown_, directory_.Path().string());
  display.ShowGraphics(testing::Noise(8, 8));
  EXPECT_EQ(Files().size(), 2u);
  EXPECT_NE(display.SaveFailure().find("keine Nummer mehr frei"), std::string::npos);
  EXPECT_EQ(shown_.graphics_frames, 1);
}

TEST_F(DrawingExportTest, WithoutADirectoryOnlyForwards) {
  DrawingExport display(shown_, "");
  display.ShowGraphics(testing::Noise(8, 8));
  display.CloseGraphics();
  EXPECT_EQ(shown_.graphics_frames, 1);
  EXPECT_EQ(shown_.closed_pictures, 1);
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(display.SaveFailure(), "");
}

class DrawingExportFailureTest : public DrawingExportTest,
                                 public ::testing::WithParamInterface<Language> {
 private:
  const testing::SpokenLanguage spoken_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Languages, DrawingExportFailureTest,
                         ::testing::ValuesIn(testing::kBothLanguages), testing::NamedByLanguage());

TEST_P(DrawingExportFailureTest, AFailedSaveIsRememberedAndTheDrawingStillShown) {
  const fs::path missing = directory_.Path() / "missing";
  DrawingExport display(shown_, missing.string());
  display.ShowGraphics(testing::Noise(8, 8));
  display.CloseGraphics();
  display.ShowGraphics(testing::Noise(8, 8));

  EXPECT_EQ(shown_.graphics_frames, 2);
  EXPECT_FALSE(fs::exists(missing));  // nothing is created but the pictures
  EXPECT_TRUE(Files().empty());
  const testing::Bilingual<std::string> failure = {
      "Zeichnung nicht in " + missing.string() +
          " gespeichert: das Verzeichnis oder die Datei gibt es nicht.",
      "Drawing not saved in " + missing.string() + ": no such file or directory."};
  EXPECT_EQ(display.SaveFailure(), failure[GetParam()]);
}

}  // namespace
}  // namespace parayagi
