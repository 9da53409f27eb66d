#!/usr/bin/env bash
# Builds the Debian package in Release (build-package/ or $BUILD_DIR) and prints its path as the
# last line. Install it with: apt install ./<package>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh >&2
dir=${BUILD_DIR:-build-package}
BUILD_DIR=$dir BUILD_TYPE=Release tools/build.sh -DCMAKE_INSTALL_PREFIX=/usr -DYFE_TESTS=OFF >&2
(cd "$dir" && rm -f ./*.deb && cpack -G DEB >&2)
realpath "$(ls "$dir"/*.deb)"
