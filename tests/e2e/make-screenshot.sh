#!/usr/bin/env bash
# Makes the README's picture of the main window: Velmora on the shipped chords.cfg under a
# private Xvfb, About closed with Enter, then the window's client area (the menu bar and the
# 708 x 536 canvas; there is no window manager, so no frame) once its picture has settled.
# Usage: make-screenshot.sh VELMORA [PNG]   (default PNG: docs/main-window.png in the source tree)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1"
out="${2:-$E2E_SOURCE_DIR/docs/main-window.png}"

dir="$(e2e_workdir "$E2E_SOURCE_DIR/resources/chords.cfg")"
e2e_start_velmora "$dir"
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"
top="$(e2e_wait_canvas "$id" "$E2E_TMP/first.png")"
shot="$E2E_TMP/main-window.png"
e2e_wait_still_picture "$id" "$shot" 10
read -r width height <<<"$(e2e_size "$shot")"
if [ "$width" -ne 708 ] || [ $((height - top)) -ne 536 ]; then
  fail "the window is $width x $height with a menu bar of $top rows, not 708 x 536 below it"
fi

mkdir -p "$(dirname "$out")"
# Without the time stamps, the same picture gives the same file.
timeout 20 convert "$shot" -strip -define png:exclude-chunks=date,time "png:$out" || fail "could not write $out"
note "wrote $out ($width x $height)"
