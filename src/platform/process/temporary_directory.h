#pragma once
// A private directory for the files a run hands to another program, removed with everything
// in it when the object goes, and also when this program dies without removing it (SIGKILL,
// a fault): a small keeper process started with the directory waits for that, then removes it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace parayagi {

class ChildProcess;

class TemporaryDirectory {
 public:
  // "<prefix>-XXXXXX" under `tmpdir_setting` (the TMPDIR value; null or empty: unset), or
  // under /tmp when that is unset or cannot take the directory. None, with the German reason
  // in `error`, when neither can.
  static std::unique_ptr<TemporaryDirectory> Make(std::string_view prefix,
                                                  const char* tmpdir_setting, std::string& error);
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  TemporaryDirectory(std::filesystem::path path, std::unique_ptr<ChildProcess> keeper,
                     int keeper_fd);
  std::filesystem::path path_;
  std::unique_ptr<ChildProcess> keeper_;  // removes it should the program die; may be none
  int keeper_fd_;                         // the end of its input, which only this program holds
};

}  // namespace parayagi
