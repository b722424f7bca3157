#pragma once
// Writing a whole file so that it is either written completely or left as it was: the bytes go
// to a new file beside it, which then takes its name. Every file the program writes at a name
// the user gave goes through here.
//
// Which file that is, a user's way: a symbolic link is followed, so the file it points to gets
// the new bytes (in that file's folder) and the link stays. A character device or a pipe (a
// terminal, /dev/null, a FIFO) and a name through /proc (/dev/stdout, /dev/fd/N: a file open
// already) are written in place, since they were named on purpose and hold nothing to keep.
// A block device or socket is refused, and so is any file inside /dev (except /dev/shm): a
// mistyped device name must not leave files among the devices.

#include <string>
#include <string_view>

namespace parayagi {

// Empty when `path` now holds `bytes`; otherwise the German reason ("kein Platz mehr auf dem
// Datenträger", "keine Berechtigung", ...) and the file as it was before. A file that existed
// keeps its permissions (and, where allowed, its owner).
std::string ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace parayagi
