// The command line, every calculator and option, driven by generated argument vectors and an
// input file: every call ends with one of the command line's own statuses (0 to 4), never an
// exception, a sanitizer report or a hang. nec2c is a stand-in that answers at once: the
// output real nec2c gave for the same deck when the seeds' decks were run at start, and for
// any other deck the output of the 144 MHz 6-element analysis (which the parser must then
// refuse cleanly). --tolerance and long optimisations are left out (Affordable). Everything is
// written inside a temporary directory of the fuzzer's own:
// arguments naming any other place (a '/' in them) are not run.
//
// Input: the input file's bytes up to the first 0x01 byte (the file "in", for --fit), then
// the argument words, each ended by a 0x00 byte (the last one may end with the input).
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

namespace fs = std::filesystem;

// Set up once: the directory everything is written in, and the stand-in's folder in it.
struct Place {
  fs::path root;
  fs::path bin;
  std::string path_variable;
  int fuzzer_directory;  // the fuzzer's own working directory, for its corpus paths
};

Place* place = nullptr;

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// In the fuzzer's directory for the call only: the fuzzer itself names its files relative to
// its own.
int Run(const std::vector<std::string>& arguments) {
  if (chdir(place->root.c_str()) != 0) std::abort();
  std::ostringstream out, err;
  const std::optional<int> status =
      parayagi::RunCommandLine(arguments, out, err, place->path_variable);
  if (fchdir(place->fuzzer_directory) != 0) std::abort();
  return status.value_or(0);
}

// A call that runs nec2c hundreds of times would take seconds each time: --tolerance (200
// rebuilds) is left to the tests, --optimise is run with up to 30 evaluations.
bool Affordable(const std::vector<std::string>& arguments) {
  bool optimise = false;
  bool few_evaluations = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].starts_with("--tol")) return false;
    if (arguments[i].starts_with("--opt")) optimise = true;
    if (arguments[i] == "--evaluations" && i + 1 < arguments.size()) {
      const std::string& count = arguments[i + 1];
      few_evaluations = count.size() <= 2 &&
                        count.find_first_not_of("0123456789") == std::string::npos &&
                        std::stoi("0" + count) <= 30;
    }
  }
  return !optimise || few_evaluations;
}

// Every file a call left, but the stand-in's folder.
void Tidy() {
  for (const fs::directory_entry& entry : fs::directory_iterator(place->root)) {
    if (entry.path() != place->bin) fs::remove_all(entry.path());
  }
}

}  // namespace

// A small quarantine keeps the process small, and so each fork for a nec2c run quick.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/parayagi-command-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  place = new Place{pattern, fs::path(pattern) / "bin", {}, open(".", O_RDONLY | O_DIRECTORY)};
  // Gone when the fuzzer ends (a crash leaves it, with the input that caused it).
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(place->root, ignored);
  });
  fs::create_directory(place->bin);
  fs::create_directory(place->bin / "cache");
  place->path_variable = place->bin.string() + ":/usr/bin:/bin";
  const std::string cache = (place->bin / "cache").string();
  const fs::path stand_in = place->bin / "nec2c";
  Write(stand_in,
        "#!/bin/sh\nPATH=/usr/bin:/bin\nkey=$(cksum < \"$2\")\nkey=${key%% *}\n"
        "if [ -f '" +
            cache + "/'\"$key\" ]; then exec cat '" + cache +
            "/'\"$key\" > \"$4\"; fi\n"
            "if [ -n \"$PARAYAGI_FUZZ_RECORD\" ] && [ -x /usr/bin/nec2c ]; then\n"
            "  /usr/bin/nec2c \"$@\" && cp \"$4\" '" +
            cache +
            "/'\"$key\"\n"
            "  [ -f '" +
            cache + "/default' ] || cp \"$4\" '" + cache +
            "/default'\n  exit\nfi\n"
            "exec cat '" +
            cache + "/default' > \"$4\"\n");
  chmod(stand_in.c_str(), 0755);
  setenv("TMPDIR", place->root.c_str(), 1);
  // fontconfig's cache, for the charts: beside the stand-in, which the calls leave alone.
  setenv("XDG_CACHE_HOME", place->bin.c_str(), 1);
  setenv("PARAYAGI_NEC_TIMEOUT", "5", 1);
  // The seeds' decks, run once by real nec2c.
  setenv("PARAYAGI_FUZZ_RECORD", "1", 1);
  for (const char* more : {"--analyse", "--check"}) {
    Run({"yagi", "--frequency", "144", "--elements", "6", more});
  }
  unsetenv("PARAYAGI_FUZZ_RECORD");
  Tidy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t file_end = input.find('\x01');
  if (file_end == std::string_view::npos) return 0;
  std::vector<std::string> arguments;
  for (std::size_t at = file_end + 1; at < input.size();) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    arguments.emplace_back(input.substr(at, end - at));
    at = end + 1;
  }
  if (arguments.empty() || !Affordable(arguments)) return 0;
  for (const std::string& word : arguments) {
    if (word.find('/') != std::string::npos) return 0;  // only the fuzzer's own directory
  }
  Write(place->root / "in", input.substr(0, file_end));
  const int status = Run(arguments);
  Tidy();
  if (status < 0 || status > 4) std::abort();
  return 0;
}
