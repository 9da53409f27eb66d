#!/usr/bin/env bash
# Lists every include that runs from a lower floor of src/ to a higher one, and fails on any.
# A file may include its own folder and the floors below it; src/main.cpp sits on top.
set -euo pipefail
cd "$(dirname "$0")/.."
floors=(common companion data model cfg settings launch textures app platform gui window)
declare -A rank
for i in "${!floors[@]}"; do rank[${floors[$i]}]=$i; done

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"${rest#*:}")
  from=$(cut -d/ -f2 <<<"$file")
  [ "$file" = src/main.cpp ] && continue
  if [ -z "${rank[$from]+x}" ]; then
    echo "$file: the folder $from is not a floor of tools/check-layers.sh"; status=1; continue
  fi
  # The companion library's own header is reached through its include folder.
  [ -z "${rank[$included]+x}" ] && continue
  if ((rank[$included] > rank[$from])); then
    echo "$file:$line: $from includes $included, a higher floor"
    status=1
  fi
done < <(grep -rnE '^\s*#\s*include "[a-z_]+/' src)
[ $status -eq 0 ] && echo "check-layers: no include runs upward"
exit $status
