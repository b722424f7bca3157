#!/usr/bin/env bash
# Builds, runs and tests parayagi. Installs the Debian packages it needs when they are missing.
#   ./build.sh          release build: build/parayagi
#   ./build.sh run      release build, then start the program
#   ./build.sh test     test build (AddressSanitizer, UndefinedBehaviorSanitizer), every test
#   ./build.sh bench    release build with benchmarks, prints the benchmark table
#   ./build.sh fuzz [seconds]   fuzz targets (clang's libFuzzer)
#   ./build.sh deb      release build, then the Debian package build/parayagi_*.deb
#   ./build.sh screenshots      regenerates the pictures docs/*.png of the README
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ ninja-build pkg-config libncurses-dev libsixel-dev libpng-dev
  console-setup-linux libcli11-dev nlohmann-json3-dev)
test_packages=(libgtest-dev libgmock-dev libvterm-dev nec2c groff-base dpkg-dev file)
deb_packages=(dpkg-dev file)
bench_packages=(libbenchmark-dev dialog whiptail chafa libsixel-bin valgrind)
fuzz_packages=(clang libclang-rt-14-dev)

need() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

jobs=$(nproc 2>/dev/null || echo 2)

configure_and_build() {  # dir, cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

release() {
  need "${build_packages[@]}"
  configure_and_build build -DCMAKE_BUILD_TYPE=Release
}

case "${1:-}" in
  "")
    release ;;
  run)
    release
    exec build/parayagi ;;
  test)
    need "${build_packages[@]}" "${test_packages[@]}"
    configure_and_build build-test -DCMAKE_BUILD_TYPE=Debug -DPARAYAGI_SANITIZE=ON -DPARAYAGI_TESTS=ON
    # The real-terminal tests start the release program too.
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir build-test --output-on-failure -j "$jobs" ;;
  deb)
    need "${build_packages[@]}" "${deb_packages[@]}"
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    (cd build && cpack -G DEB >/dev/null)
    ls build/parayagi_*.deb ;;
  screenshots)
    need "${build_packages[@]}"
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    cmake --build build --target parayagi_screenshots
    build/tools/screenshot/parayagi_screenshots docs
    ls docs/*.png ;;
  *)
    echo "usage: $0 [run|test|deb|screenshots]" >&2
    exit 2 ;;
esac
