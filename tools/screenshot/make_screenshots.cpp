// Writes the documentation's screenshots: each scene types its keys into a whole program run
// in memory and pictures what the screen shows when the keys run out, the text screen through
// the VGA font or a drawing straight from its framebuffer.
//   parayagi_screenshots OUTPUT_DIRECTORY

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/graphics/png_image.h"
#include "screenshot/cell_screen_image.h"
#include "shell/main_menu.h"
#include "support/test_rig.h"

namespace {

struct Scene {
  std::string_view file;
  std::string_view keys;  // "\r" is Enter
  bool drawing;
};

constexpr std::array kScenes = {
    Scene{"menu.png", "", false},
    Scene{"reflector-diagram.png", "1\r", true},
    Scene{"reflector-profile.png", "1\r 1.2\r0.5\r10368\rS\r", false},
    Scene{"reflector-gain.png", "1\r 1.2\r0.5\r10368\rS\rJ", false},
    Scene{"yagi-table.png", "2\r \r144\r5\r", false},
    Scene{"yagi-drawing.png", "2\r \r144\r5\rJ", true},
};

bool WriteScene(const Scene& scene, const std::filesystem::path& directory) {
  parayagi::testing::TestRig rig;
  rig.keys.Type(scene.keys);
  rig.Run([](parayagi::Session& session) { parayagi::RunMainMenu(session); });

  std::vector<std::uint8_t> png;
  if (scene.drawing) {
    if (!rig.display.last_picture) {
      std::cerr << scene.file << ": the keys lead to no drawing\n";
      return false;
    }
    png = parayagi::EncodePng(*rig.display.last_picture);
  } else {
    png = parayagi::EncodePng(parayagi::RenderCellScreen(rig.console.Screen()));
  }
  std::ofstream out(directory / scene.file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (png.empty() || !out) {
    std::cerr << scene.file << ": cannot write the picture\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: parayagi_screenshots OUTPUT_DIRECTORY\n";
    return 2;
  }
  bool ok = true;
  for (const Scene& scene : kScenes) ok = WriteScene(scene, argv[1]) && ok;
  return ok ? 0 : 1;
}
