/* The command-line fuzzer's nec2c, called as nec2c -i DECK -o OUTPUT: it answers at once with
 * what real nec2c wrote for the same deck, kept under the deck's hash in the folder named by
 * PARAYAGI_FUZZ_CACHE, and for any other deck with the output kept as "default" (which the
 * parser must then refuse cleanly). With PARAYAGI_FUZZ_RECORD set it runs real nec2c and keeps
 * what it wrote. A program and not a shell script, so that a run costs one process, not four. */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

static int Copy(const char* from, const char* to) {
  const int in = open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return -1;
  const int out = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    close(in);
    return -1;
  }
  char buffer[65536];
  ssize_t got = 0;
  int status = 0;
  while ((got = read(in, buffer, sizeof buffer)) > 0) {
    if (write(out, buffer, (size_t)got) != got) status = -1;
  }
  if (got < 0) status = -1;
  close(in);
  if (close(out) != 0) status = -1;
  return status;
}

/* FNV-1a over the deck's bytes. */
static uint64_t DeckHash(const char* deck) {
  uint64_t hash = 14695981039346656037ull;
  const int in = open(deck, O_RDONLY | O_CLOEXEC);
  if (in < 0) return 0;
  unsigned char buffer[65536];
  ssize_t got = 0;
  while ((got = read(in, buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < got; ++i) hash = (hash ^ buffer[i]) * 1099511628211ull;
  }
  close(in);
  return hash;
}

static int RunRealNec2c(char** argv) {
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execv("/usr/bin/nec2c", argv);
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int main(int argc, char** argv) {
  const char* cache = getenv("PARAYAGI_FUZZ_CACHE");
  if (argc != 5 || strcmp(argv[1], "-i") != 0 || strcmp(argv[3], "-o") != 0 || !cache) return 2;
  char kept[4096];
  char fallback[4096];
  snprintf(kept, sizeof kept, "%s/%016llx", cache, (unsigned long long)DeckHash(argv[2]));
  snprintf(fallback, sizeof fallback, "%s/default", cache);
  if (access(kept, R_OK) == 0) return Copy(kept, argv[4]) == 0 ? 0 : 1;
  if (getenv("PARAYAGI_FUZZ_RECORD") && access("/usr/bin/nec2c", X_OK) == 0) {
    const int status = RunRealNec2c(argv);
    if (status == 0) {
      Copy(argv[4], kept);
      if (access(fallback, R_OK) != 0) Copy(argv[4], fallback);
    }
    return status;
  }
  return Copy(fallback, argv[4]) == 0 ? 0 : 1;
}
