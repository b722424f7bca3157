#include "platform/graphics/png_image.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "platform/pc_palette.h"

namespace parayagi {
namespace {

// libpng's simplified interface releases everything itself on failure; this frees what a
// successful begin left behind when a later step is not reached.
struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

// libpng's output callback; a failure to grow is reported back through libpng's own error path.
void AppendOutput(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    out->insert(out->end(), data, data + length);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

// Writes the rows into `out`; false on any failure. Only plain data lives between setjmp and a
// possible longjmp.
bool WriteRgb(std::vector<std::uint8_t>* out, int width, int height, const std::uint8_t* rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, &AppendOutput, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgb + stride * static_cast<std::size_t>(y));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeRgbPng(int width, int height, std::span<const std::uint8_t> rgb) {
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    return {};
  }
  auto out = std::make_unique<std::vector<std::uint8_t>>();
  if (!WriteRgb(out.get(), width, height, rgb.data())) return {};
  return std::move(*out);
}

std::vector<std::uint8_t> EncodePng(const Framebuffer& framebuffer) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(framebuffer.width);
  image.height = static_cast<png_uint_32>(framebuffer.height);
  // A colour map of at most 16 entries makes libpng write 4 bits per pixel.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(kPcPalette.size());

  std::vector<std::uint8_t> colour_map;
  for (const Rgb& rgb : kPcPalette) colour_map.insert(colour_map.end(), {rgb.r, rgb.g, rgb.b});
  std::vector<std::uint8_t> indices(framebuffer.pixels.size());
  for (int y = 0; y < framebuffer.height; ++y) {
    for (int x = 0; x < framebuffer.width; ++x) {
      indices[static_cast<std::size_t>(y) * framebuffer.width + x] = framebuffer.ShownColour(x, y);
    }
  }

  // Encoded once into room for a quarter of the 4-bit pixels, which line drawings never
  // fill; a picture that needs more is told so, and encoded again into the room it needs.
  std::vector<std::uint8_t> png(framebuffer.pixels.size() / 8 + 1024);
  png_alloc_size_t size = png.size();
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), framebuffer.width,
                                 colour_map.data())) {
    if (size <= png.size()) return {};  // an error, not too little room
    png.resize(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), framebuffer.width,
                                   colour_map.data())) {
      return {};
    }
  }
  png.resize(size);
  return png;
}

std::optional<Framebuffer> DecodePng(std::span<const std::uint8_t> png) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  ImageGuard guard{image};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;

  Framebuffer framebuffer;
  framebuffer.width = static_cast<int>(image.width);
  framebuffer.height = static_cast<int>(image.height);
  framebuffer.pixels.resize(static_cast<std::size_t>(framebuffer.width) * framebuffer.height);
  for (std::size_t i = 0; i < framebuffer.pixels.size(); ++i) {
    const Rgb colour{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
    std::size_t number = 0;
    while (number < kPcPalette.size() && !(kPcPalette[number] == colour)) ++number;
    if (number == kPcPalette.size()) return std::nullopt;
    framebuffer.pixels[i] = static_cast<std::uint8_t>(number);
  }
  return framebuffer;
}

}  // namespace parayagi
