#!/usr/bin/env bash
# Runs a command on a fresh virtual X server (Xvfb) under the openbox window manager, with Qt
# on X11: windows are placed, stacked and focused by a real window manager, as on a desktop.
#   tools/under-openbox.sh [--screen WxHxD] command [arguments...]
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then screen=$2; shift 2; fi
exec xvfb-run -a -s "-screen 0 $screen" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Ready once it names itself the window manager on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  status=0
  QT_QPA_PLATFORM=xcb "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"' under-openbox "$@"
