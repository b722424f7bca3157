// Build-time tool: a compiled gettext catalogue (.mo) as the C++ source of
// EnglishCatalogueImage(), so the program carries its texts whatever locales are installed.
//   embed_catalogue CATALOGUE.mo OUTPUT.cpp

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embed_catalogue CATALOGUE.mo OUTPUT.cpp\n";
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || image.empty()) {
    std::cerr << "embed_catalogue: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << "// Generated from " << argv[1] << " by embed_catalogue; do not edit.\n"
      << "#include \"platform/language/english_catalogue.h\"\n\n"
      << "namespace parayagi {\nnamespace {\n\nconstexpr unsigned char kImage[] = {";
  for (std::size_t i = 0; i < image.size(); ++i) {
    out << (i % 16 == 0 ? "\n    " : " ")
        << static_cast<unsigned>(static_cast<unsigned char>(image[i])) << ',';
  }
  out << "\n};\n\n}  // namespace\n\nstd::string_view EnglishCatalogueImage() {\n"
      << "  return {reinterpret_cast<const char*>(kImage), sizeof kImage};\n}\n\n"
      << "}  // namespace parayagi\n";
  return out ? 0 : 1;
}
