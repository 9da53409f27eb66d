#!/usr/bin/env bash
# Installs what is missing, builds the front end and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
exec build/yelto_fe "$@"
