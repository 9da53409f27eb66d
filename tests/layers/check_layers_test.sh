#!/usr/bin/env bash
# Runs tools/check-layers.sh on a tree of fake floors with a table of includes: it must name
# each bad one with its file:line, and pass the good ones.
# Usage: check_layers_test.sh <tools/check-layers.sh>
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# low <- mid <- top <- win (through target_link_libraries); side links low and comp, the
# companion-like library whose users include its header by name. main.cpp sits on top.
clean=$work/clean
mkdir -p "$clean"/src/{low,mid/sub,side,comp,top,win}
touch "$clean"/src/{low/L.h,mid/M.h,mid/sub/S.h,side/S.h,comp/comp.h,top/T.h,win/W.h}
echo 'yfe_floor(low SOURCES L.cpp)' >"$clean"/src/low/CMakeLists.txt
printf 'yfe_floor(mid\n  SOURCES M.cpp  # a comment, not LINKS side nor low\n  LINKS low)\n' \
  >"$clean"/src/mid/CMakeLists.txt
echo 'yfe_floor(side SOURCES S.cpp LINKS low comp)' >"$clean"/src/side/CMakeLists.txt
printf 'add_library(comp SHARED C.cpp)\ntarget_include_directories(comp PUBLIC .)\n' \
  >"$clean"/src/comp/CMakeLists.txt
echo 'yfe_floor(top SOURCES T.cpp LINKS mid Qt6::Widgets)' >"$clean"/src/top/CMakeLists.txt
printf 'add_library(win_lib SHARED W.cpp)\ntarget_link_libraries(win_lib PRIVATE top)\n' \
  >"$clean"/src/win/CMakeLists.txt
printf '#include <vector>\n#include "mid/M.h"\n' >"$clean"/src/mid/M.cpp
echo '#include "win/W.h"' >"$clean"/src/main.cpp

# expect | file | include line added to the file. Every line goes into one tree, which must
# fail on each "fail" line (naming file:line, or the file alone for a folder that is no floor)
# and on no "pass" line; the "pass" lines alone must keep the clean tree passing.
failures=0
cp -r "$clean" "$work/all"
cp -r "$clean" "$work/good"
declare -a wanted unwanted
while IFS='|' read -r expect file include; do
  for tree in all $([ "$expect" = pass ] && echo good); do
    mkdir -p "$(dirname "$work/$tree/src/$file")"
    printf '%b\n' "$include" >>"$work/$tree/src/$file"
  done
  place="src/$file:$(wc -l <"$work/all/src/$file"): "
  [ "$file" = stray/X.cpp ] && place="src/$file: "
  if [ "$expect" = fail ]; then wanted+=("$place"); else unwanted+=("$place"); fi
done <<'EOF_CASES'
fail|mid/M.cpp|#include "top/T.h"
fail|mid/M.cpp|#include <top/T.h>
fail|mid/M.cpp|# include "top/T.h"
fail|mid/M.cpp|#include  "top/T.h"
fail|mid/M.cpp|  #\tinclude<top/T.h>
fail|mid/M.cpp|#include "../top/T.h"
fail|mid/M.cpp|#include "./../top/T.h"
fail|mid/M.cpp|#include "./top/T.h"
fail|mid/M.cpp|#include <../top/T.h>
fail|mid/M.cpp|#include "sub/../../top/T.h"
fail|mid/sub/S.cpp|#include "../../top/T.h"
fail|mid/M.h|#include "top/T.h"
fail|side/S.cpp|#include "mid/M.h"
fail|mid/M.cpp|#include "side/S.h"
fail|mid/M.cpp|#include "comp.h"
fail|mid/M.cpp|#include "../low/L.h"
fail|mid/M.cpp|#include "../../outside.h"
fail|low/L.cpp|#include "win/W.h"
fail|stray/X.cpp|#include <vector>
pass|mid/M.cpp|#include "low/L.h"
pass|mid/M.cpp|#include "M.h"
pass|mid/M.cpp|#include "sub/S.h"
pass|mid/sub/S.cpp|#include "../M.h"
pass|top/T.cpp|#include <low/L.h>
pass|side/S.cpp|#include "comp.h"
pass|win/W.cpp|# include "low/L.h"
pass|mid/M.cpp|#include <QtCore/QString>
pass|mid/M.cpp|// #include "top/T.h"
EOF_CASES

"$script" "$work/good" </dev/null >/dev/null || { echo "FAIL: the clean tree with the good includes"; failures=1; }
if out=$("$script" "$work/all" </dev/null); then
  echo "FAIL: the tree with the bad includes passed"; failures=1
fi
for place in "${wanted[@]}"; do
  if ! grep -qF "$place" <<<"$out"; then echo "FAIL: not reported: $place"; failures=1; fi
done
for place in "${unwanted[@]}"; do
  if grep -qF "$place" <<<"$out"; then echo "FAIL: reported: $place"; failures=1; fi
done
[ $failures -eq 0 ] || echo "$out"
exit $failures
