#include "platform/graphics/sixel_presenter.h"

#include <sixel.h>

#include <array>
#include <memory>

#include "platform/graphics/frame_scaling.h"
#include "platform/pc_palette.h"

namespace parayagi {
namespace {

struct DitherRelease {
  void operator()(sixel_dither_t* dither) const { sixel_dither_unref(dither); }
};
struct OutputRelease {
  void operator()(sixel_output_t* output) const { sixel_output_unref(output); }
};

int Append(char* data, int size, void* out) {
  static_cast<std::string*>(out)->append(data, static_cast<std::size_t>(size));
  return 0;
}

}  // namespace

std::string SixelPresenter::Show(const Framebuffer& framebuffer, const CellArea& area) {
  Framebuffer scaled = ScaleToArea(framebuffer, area);
  // The pixels become the palette numbers the monitor shows (background, two-colour white).
  std::array<std::uint8_t, 16> shown{};
  for (std::size_t value = 0; value < shown.size(); ++value) {
    shown[value] = scaled.ShownColourOf(static_cast<std::uint8_t>(value));
  }
  for (std::uint8_t& pixel : scaled.pixels) pixel = shown[pixel & 15];

  std::array<unsigned char, 3 * kPcPalette.size()> palette{};
  for (std::size_t i = 0; i < kPcPalette.size(); ++i) {
    palette[3 * i] = kPcPalette[i].r;
    palette[3 * i + 1] = kPcPalette[i].g;
    palette[3 * i + 2] = kPcPalette[i].b;
  }

  sixel_dither_t* raw_dither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&raw_dither, static_cast<int>(kPcPalette.size()), nullptr))) {
    return {};
  }
  const std::unique_ptr<sixel_dither_t, DitherRelease> dither(raw_dither);
  sixel_dither_set_palette(dither.get(), palette.data());
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
  sixel_dither_set_diffusion_type(dither.get(), SIXEL_DIFFUSE_NONE);

  std::string out;
  sixel_output_t* raw_output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&raw_output, Append, &out, nullptr))) return {};
  const std::unique_ptr<sixel_output_t, OutputRelease> output(raw_output);
  sixel_output_set_palette_type(output.get(), SIXEL_PALETTETYPE_RGB);

  if (SIXEL_FAILED(sixel_encode(scaled.pixels.data(), scaled.width, scaled.height, 8, dither.get(),
                                output.get()))) {
    return {};
  }
  return out;
}

// Sixel pixels belong to the cells they cover; clearing the screen removes them.
std::string SixelPresenter::Remove() { return {}; }

}  // namespace parayagi
