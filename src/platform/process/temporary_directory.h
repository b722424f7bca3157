#pragma once
// A private directory for the files a run hands to another program, removed with everything
// in it when the object goes, and also when this program dies without removing it (SIGKILL,
// a fault): a small process forked with the directory waits for that and then removes it.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace parayagi {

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
  TemporaryDirectory(std::filesystem::path path, pid_t keeper, int keeper_fd)
      : path_(std::move(path)), keeper_(keeper), keeper_fd_(keeper_fd) {}
  std::filesystem::path path_;
  pid_t keeper_;   // the process that removes it should this one die; -1: none could start
  int keeper_fd_;  // its pipe's end, which only this process holds
};

}  // namespace parayagi
