#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (halting on the first error). The fuzz
# targets are built with clang and run briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== layers"
tools/check-layers.sh

echo "== normal build"
BUILD_DIR=build tools/build.sh -DYFE_BENCH=ON  # the benchmarks too, so that they keep building
(cd build && ctest --output-on-failure -j2 --timeout 600)

echo "== sanitizer build"
BUILD_DIR=build-asan BUILD_TYPE=Debug tools/build.sh -DYFE_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-asan && ctest --output-on-failure -j2 --timeout 900)

echo "== Debian package"
deb=$(tools/package.sh | tail -1)
echo "$deb"
# Errors fail the run; warnings and notes are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"
contents=$(mktemp -d)
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/yelto_fe.desktop
appstreamcli validate --no-net "$contents"/usr/share/metainfo/yelto_fe.metainfo.xml
bash tests/install/runpath_test.sh --installed "$contents"
rm -rf "$contents"

if [ -f fuzz/CMakeLists.txt ] && [ -n "$(ls fuzz/*.cpp 2>/dev/null)" ]; then
  echo "== fuzz targets"
  # Optimised, as libFuzzer targets are meant to run: at -O0 they ran at about half the rate.
  CC=clang CXX=clang++ BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo tools/build.sh -DYFE_FUZZ=ON -DYFE_FUZZ_ONLY=ON
  tools/run-fuzzers.sh build-fuzz 20
fi
