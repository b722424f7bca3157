#pragma once
// A file's bytes, for the tests that compare what the program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace parayagi::testing {

// Empty when the file cannot be read.
inline std::string FileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace parayagi::testing
