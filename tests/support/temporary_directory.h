#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes. A test fixture holds one as a member, so each test writes its files
// where no other test (or parallel run) can see them.
//
//   TemporaryDirectory dir{"report"};
//   WriteReport(dir.Path() / "report.txt");

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace parayagi::testing {

class TemporaryDirectory {
 public:
  // The directory is named `prefix` and six random characters. Throws std::system_error when
  // it cannot be made; googletest reports that as the test's failure.
  explicit TemporaryDirectory(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;  // a destructor must not throw; a leftover is only untidy
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace parayagi::testing
