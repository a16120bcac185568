#!/usr/bin/env bash
# Makes the README's picture of the Songbook window beside the main window: Velmora started on a
# song under a private Xvfb of a desktop's size, About closed, the song's second chord made
# current, then both windows as the screen shows them.
# Usage: make-songbook-screenshot.sh VELMORA [PNG]   (default PNG: docs/songbook.png in the source tree)
E2E_SCREEN="${E2E_SCREEN:-1920x1080x24}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1"
out="${2:-$E2E_SOURCE_DIR/docs/songbook.png}"

dir="$(e2e_workdir "$E2E_SOURCE_DIR/resources/chords.cfg")"
cp "$E2E_SOURCE_DIR/tests/cli/songs/amazing-grace.chopro" "$dir/amazing-grace.chopro"
HOME="$dir" e2e_start_velmora "$dir" amazing-grace.chopro
e2e_dismiss_about
main="$(e2e_find_window '^Velmora 32$' 20)"
songbook="$(e2e_find_window '^Songbook' 20)"
e2e_wait_canvas "$main" "$E2E_TMP/first.png" >/dev/null
timeout 10 xdotool windowfocus --sync "$songbook" || fail "could not focus the Songbook window"
timeout 5 xdotool key alt+Right alt+Right || fail "could not press Alt+Right"
sleep 1
# box ID: "x y w h" of a window on the screen.
box() {
  timeout 5 xdotool getwindowgeometry --shell "$1" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}
read -r mx my mw mh <<<"$(box "$main")"
read -r sx sy sw sh <<<"$(box "$songbook")"
left=$((mx < sx ? mx : sx)) top=$((my < sy ? my : sy))
right=$((mx + mw > sx + sw ? mx + mw : sx + sw)) bottom=$((my + mh > sy + sh ? my + mh : sy + sh))
shot="$E2E_TMP/screen.png"
timeout 20 import -window root "png:$shot" || fail "could not take a screenshot of the screen"
mkdir -p "$(dirname "$out")"
timeout 20 convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip \
  -define png:exclude-chunks=date,time "png:$out" || fail "could not write $out"
note "wrote $out ($((right - left)) x $((bottom - top)))"
