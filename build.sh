#!/usr/bin/env bash
# Builds, runs and tests parayagi. Installs the Debian packages it needs when they are missing.
#   ./build.sh          release build: build/parayagi
#   ./build.sh run      release build, then start the program
#   ./build.sh test     test build (AddressSanitizer, UndefinedBehaviorSanitizer), every test
#   ./build.sh bench    release build with benchmarks, prints the benchmark table
#   ./build.sh fuzz [seconds]   fuzz targets (clang's libFuzzer)
#   ./build.sh deb      the Debian package build-deb/parayagi_*.deb
#   ./build.sh screenshots      regenerates the pictures docs/*.png of the README
# Each prints a short summary; what the tools said is in a log it names (build-test/test.log,
# build/build.log, build-deb/deb.log, build-fuzz/build.log).
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ ninja-build pkg-config libncurses-dev libsixel-dev libpng-dev
  console-setup-linux libcli11-dev nlohmann-json3-dev libcairo2-dev gettext)
test_packages=(libgtest-dev libgmock-dev libvterm-dev nec2c groff-base dpkg-dev file python3-jsonschema
  poppler-utils)
deb_packages=(dpkg-dev file)
bench_packages=(libvterm-dev dialog whiptail chafa libsixel-bin valgrind nec2c)
fuzz_packages=(clang libclang-rt-14-dev)

need() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Es fehlen die Debian-Pakete: ${missing[*]}" >&2
      echo "Bitte als root installieren:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  quietly "${sudo[@]}" apt-get update -qq
  quietly env DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# What the tools say goes to one log per command ($log); the terminal gets a short summary,
# and on a failure the part of the log that shows it, and the log's name.
log=/dev/null log_begun=yes
start_log() {  # made at its first use: before it, the tools may not be installed
  log=$1 log_begun=""
}

quietly() {  # command...: run with its output in the log
  if [ -z "$log_begun" ]; then
    mkdir -p "$(dirname "$log")"
    : >"$log"
    log_begun=yes
  fi
  if "$@" >>"$log" 2>&1; then return 0; fi
  echo "failed: $*" >&2
  # A build shows its first failed step onwards, anything else its last lines.
  if grep -q '^FAILED: ' "$log"; then
    sed -n '/^FAILED: /,$p' "$log" | head -n 60 >&2
  else
    tail -n 40 "$log" >&2
  fi
  echo "full log: $log" >&2
  return 1
}

# JOBS=n caps the cores used (a shared machine).
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

configure_and_build() {  # dir, cmake args...
  local dir=$1; shift
  echo "== build in $dir" >&2
  quietly cmake -S . -B "$dir" -G Ninja -DPARAYAGI_WERROR=ON "$@"
  quietly cmake --build "$dir" -j "$jobs"
}

# Every test; the summary is ctest's closing lines, with the output of each test that failed.
run_tests() {
  echo "== tests" >&2
  if ctest --test-dir build-test --output-on-failure -j "$jobs" >>"$log" 2>&1; then
    grep -E 'tests passed|Total Test time' "$log" | tail -n 2
    return 0
  fi
  # A failed test's output follows its status line, up to the next test's.
  awk '/\*\*\*(Failed|Timeout|Exception|Not Run)|Subprocess aborted/ { show = 1 }
       / +Start +[0-9]+: |^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed/ { show = 0 }
       show' "$log" | head -n 400 >&2
  sed -n '/tests passed/,$p' "$log"
  echo "full log: $log" >&2
  return 1
}

# Each libFuzzer target for $1 seconds on every core (libFuzzer's fork mode, one job per core),
# from its seeds in fuzz/corpus/ and what earlier runs found in build-fuzz/corpus/, which keeps
# growing from run to run; a fault stops the run with the input saved in build-fuzz/. With
# $2 = short, from the seeds alone (the tests' run stays short however much earlier runs found).
fuzz() {
  local seconds=$1 corpus=build-fuzz/corpus
  if [ "${2:-}" = short ]; then
    corpus=build-fuzz/corpus-short
    rm -rf "$corpus"
  fi
  need "${build_packages[@]}" "${fuzz_packages[@]}"
  CC=clang CXX=clang++ configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DPARAYAGI_FUZZ=ON
  for target in program number_parse format_real design_file command_line; do
    mkdir -p "$corpus/$target"
    echo "== ${target}_fuzz, ${seconds} s, ${jobs} jobs" >&2
    local fuzz_log="build-fuzz/${target}_fuzz.log"
    if ! "build-fuzz/${target}_fuzz" -fork="$jobs" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/ \
      "$corpus/$target" "fuzz/corpus/$target" >"$fuzz_log" 2>&1; then
      tail -n 60 "$fuzz_log" >&2
      echo "${target}_fuzz found a fault; the input is in build-fuzz/ (log: $fuzz_log)" >&2
      return 1
    fi
    # In fork mode the last progress line carries the number of inputs run by all jobs.
    grep -E '^#[0-9]+: ' "$fuzz_log" | tail -n 1 >&2
  done
}

release() {
  start_log build/build.log
  need "${build_packages[@]}"
  configure_and_build build -DCMAKE_BUILD_TYPE=Release -DPARAYAGI_STATIC=ON -DBUILD_TESTING=OFF
}

case "${1:-}" in
  "")
    release ;;
  run)
    release
    exec build/parayagi ;;
  test)
    start_log build-test/test.log
    need "${build_packages[@]}" "${test_packages[@]}"
    configure_and_build build-test -DCMAKE_BUILD_TYPE=Debug -DPARAYAGI_SANITIZE=ON \
      -DPARAYAGI_SCREENSHOTS=ON
    # A short bounded fuzzing run of every target, then every test.
    fuzz 10 short
    run_tests
    echo "full log: $log" >&2 ;;
  bench)
    start_log build/build.log
    need "${build_packages[@]}" "${bench_packages[@]}"
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DPARAYAGI_STATIC=ON -DBUILD_TESTING=OFF \
      -DPARAYAGI_BENCH=ON
    build/parayagi_bench
    # The figures a ham builds from, against their targets, through nec2c (a few minutes).
    build/yagi_figures_bench
    build/yagi_optimiser_bench
    build/helix_figures_bench ;;
  fuzz)
    start_log build-fuzz/build.log
    fuzz "${2:-60}" ;;
  deb)
    start_log build-deb/deb.log
    need "${build_packages[@]}" "${deb_packages[@]}"
    # Linked dynamically, as Debian's packages are, with the libraries as declared dependencies.
    configure_and_build build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    quietly cpack --config build-deb/CPackConfig.cmake -B build-deb -G DEB
    ls build-deb/parayagi_*.deb ;;
  screenshots)
    start_log build/build.log
    need "${build_packages[@]}"
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DPARAYAGI_STATIC=ON -DBUILD_TESTING=OFF \
      -DPARAYAGI_SCREENSHOTS=ON
    build/tools/screenshot/parayagi_screenshots docs
    ls docs/*.png ;;
  *)
    echo "usage: $0 [run|test|bench|fuzz [seconds]|deb|screenshots]" >&2
    exit 2 ;;
esac
