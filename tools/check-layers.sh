#!/usr/bin/env bash
# Lists every include in src/ of a floor that the including floor does not link, and fails on
# any. Every form is read (quotes or angle brackets, any blanks, paths relative to the file),
# and the links are read from the floors' CMakeLists.txt (tools/check_layers.py).
# Usage: tools/check-layers.sh [project folder]   (the folder that holds src/; default: this one)
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
exec python3 "$tools/check_layers.py" "${1:-$tools/..}"
