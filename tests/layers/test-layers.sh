#!/usr/bin/env bash
# The layers as a rule the build keeps: each folder of src/ includes only the folders its layer
# may use, and no Qt header reaches the logic. Usage: test-layers.sh [SOURCE_DIR]
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/../.." && pwd)}/src"

# The layers, lowest first. A folder may include its own layer's folders and those below it,
# except that the rules never reach the window's behaviour, the toolkit or the command line.
base="raster globals files"
rules="screen positions analysis scales diagrams drawing fingering symbols songs sound sheet songbook"
declare -A allowed
for f in $base; do allowed[$f]="$base"; done
for f in $rules; do allowed[$f]="$base $rules"; done
allowed[mainwindow]="$base $rules mainwindow"
allowed[painting]="$base $rules painting"    # the Qt painters of the drawing model
allowed[shell]="$base $rules mainwindow painting shell"
allowed[cli]="$base $rules mainwindow painting cli"
# Where Qt may be included: the toolkit's own folders.
qt_folders="shell painting"

status=0
for dir in "$src"/*/; do
  folder="$(basename "$dir")"
  if [[ -z "${allowed[$folder]+set}" ]]; then
    echo "FAIL: src/$folder/ has no layer; give it one in $(basename "$0")" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line include; do
    used="$(sed -E 's|#include "([a-z]+)/.*|\1|' <<<"$include")"
    if [[ " ${allowed[$folder]} " != *" $used "* ]]; then
      echo "FAIL: ${file#"$src"/}:$line includes $used/, which $folder/ may not use" >&2
      status=1
    fi
  done < <(grep -rnoE '#include "[a-z]+/[^"]*"' "$dir" || true)
  if [[ " $qt_folders " != *" $folder "* ]]; then
    while IFS= read -r hit; do
      echo "FAIL: ${hit#"$src"/}: Qt in the logic" >&2
      status=1
    done < <(grep -rnE '#include <Q[A-Za-z]*>' "$dir" || true)
  fi
done
[[ $status -eq 0 ]] && echo "test-layers: ok"
exit "$status"
