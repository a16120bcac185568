#!/usr/bin/env bash
# Velmora in a Wayland session, on Qt's wayland platform under a weston compositor of its own:
# the window starts, its canvas shows the picture the X11 window shows, and a click and a key
# change it as they change it there. A headless weston has no seat (no pointer, no keyboard,
# and no way to inject input), so that run checks the start-up picture only, read back through
# weston's screenshooter; the clicks and keys go to a weston nested in the test's Xvfb, whose
# window lends weston the server's pointer and keyboard, driven by xdotool.
# Skipped (exit 77) when weston cannot start here.
# Usage: test-wayland.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"
skip() {
  echo "SKIP: $*" >&2
  exit 77
}
for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null || skip "'$tool' is not installed (scripts/setup-deps installs weston)"
done

# The canvas points the script presses and the key it types, the same in both sessions.
press_x=152 press_y=88  # fret 5 on string 3
key=Delete              # root list down: the chord moves up to C#

# The canvas (708 x 536) of a picture: its top-left corner lies 30 pixels up and left of the
# board's, the first frame-coloured pixel with window colour on its left and frame colour to
# its right and below. Prints "X Y", or nothing when there is no board in the picture.
canvas_origin() {
  local file=$1 width _
  read -r width _ <<<"$(e2e_size "$file")"
  e2e_rgb_lines "$file" |
    awk -v width="$width" -v frame="$frame_colour" -v window="$window_colour" '
      { c[NR - 1] = $1 "," $2 "," $3 }
      END { for (i = width + 1; i + width < NR; i++)
              if (c[i] == frame && c[i - 1] == window && c[i + 1] == frame && c[i + width] == frame) {
                x = i % width; y = int(i / width)
                if (x >= 30 && y >= 30) { print x - 30, y - 30; exit } } }'
}

# Crops the canvas at its origin out of a picture into another file.
crop_canvas() {
  local file=$1 out=$2 x y rows=${3:-536}
  read -r x y <<<"$(canvas_origin "$file")"
  [ -n "${x:-}" ] || fail "no canvas in $(basename "$file")"
  timeout 20 convert "$file" -crop "708x$rows+$x+$y" +repage "png:$out"
}

# Waits until the canvas in weston's window, its corner at (ox, oy), is the X11 window's
# picture; fails when it has not become that within the seconds.
ox="" oy=""
wait_same_canvas() {
  local expected=$1 label=$2 seconds=$3 full="$E2E_TMP/wayland-full.png" canvas="$E2E_TMP/wayland-canvas.png"
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -le "$deadline" ]; do
    e2e_screenshot "$wid" "$full"
    timeout 20 convert "$full" -crop "708x536+$ox+$oy" +repage "png:$canvas"
    e2e_same_picture "$canvas" "$expected" && { note "ok: $label: the same canvas as under X11"; return 0; }
    sleep 0.25
  done
  fail "$label: the Wayland window's canvas is not the X11 window's within ${seconds}s"
}

# --- The X11 window: the pictures to expect ------------------------------------------------------
dir="$(e2e_workdir "$shipped")"
e2e_start_velmora "$dir"
geometry="$(timeout 5 xdotool getwindowgeometry --shell "$(e2e_find_window '^About$' 20)")"
about_width="$(sed -n 's/^WIDTH=//p' <<<"$geometry")"
about_height="$(sed -n 's/^HEIGHT=//p' <<<"$geometry")"
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"
top="$(e2e_wait_canvas "$id" "$E2E_TMP/x11-0-full.png")"
timeout 20 convert "$E2E_TMP/x11-0-full.png" -crop "708x536+0+$top" +repage "png:$E2E_TMP/x11-0.png"
e2e_press "$id" "$press_x" $((top + press_y)) 1
e2e_wait_new_picture "$id" "$E2E_TMP/x11-0-full.png" "$E2E_TMP/x11-1-full.png" 20
timeout 20 convert "$E2E_TMP/x11-1-full.png" -crop "708x536+0+$top" +repage "png:$E2E_TMP/x11-1.png"
timeout 5 xdotool key "$key"
e2e_wait_new_picture "$id" "$E2E_TMP/x11-1-full.png" "$E2E_TMP/x11-2-full.png" 20
timeout 20 convert "$E2E_TMP/x11-2-full.png" -crop "708x536+0+$top" +repage "png:$E2E_TMP/x11-2.png"
e2e_stop "$VELMORA_PID"
note "ok: the X11 window's pictures taken"

# --- A weston of our own -----------------------------------------------------------------------
# Its runtime folder and socket are private to this run; the program finds them by environment.
runtime="$E2E_TMP/runtime"
mkdir -m 700 "$runtime"
WESTON_PID=""
start_weston() {
  local socket=$1
  shift
  XDG_RUNTIME_DIR="$runtime" weston --socket="$socket" --idle-time=0 "$@" >"$E2E_TMP/$socket.log" 2>&1 &
  WESTON_PID=$!
  E2E_PIDS+=("$WESTON_PID")
  for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && { note "weston $WESTON_PID on $socket ($*)"; return 0; }
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  skip "weston ($*) did not start: $(tail -n 3 "$E2E_TMP/$socket.log" | tr '\n' ' ')"
}

start_velmora_on() {
  local socket=$1 dir=$2
  (cd "$dir" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1 \
    QT_AUTO_SCREEN_SCALE_FACTOR=0 exec "$VELMORA") >"$dir/velmora.log" 2>&1 &
  VELMORA_PID=$!
  E2E_PIDS+=("$VELMORA_PID")
  note "velmora $VELMORA_PID on Wayland in $dir"
}

# --- Headless: the start-up picture through the screenshooter ------------------------------------
socket="velmora-e2e-headless-$$"
start_weston "$socket" --backend=headless-backend.so --use-pixman --width=1000 --height=800 --debug
dir="$(e2e_workdir "$shipped")"
start_velmora_on "$socket" "$dir"
shots="$E2E_TMP/screenshots"
mkdir "$shots"
found=""
deadline=$((SECONDS + 20))
while [ -z "$found" ] && [ "$SECONDS" -le "$deadline" ]; do
  kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended on Wayland: $(tr '\n' ' ' <"$dir/velmora.log")"
  rm -f "$shots"/*.png
  (cd "$shots" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" timeout 10 weston-screenshooter) ||
    fail "weston-screenshooter could not read the headless output back"
  shot="$(find "$shots" -name '*.png' | head -n 1)"
  [ -n "$shot" ] && [ -n "$(canvas_origin "$shot")" ] && found="$shot"
  sleep 0.25
done
[ -n "$found" ] || fail "no canvas on the headless output"
# The About window stands where weston put it, and nothing can dismiss it here: every pixel
# that differs from the X11 canvas must lie in one box no larger than the About window with the
# title bar Qt draws on it.
crop_canvas "$found" "$E2E_TMP/headless-0.png"
box="$(timeout 20 convert "$E2E_TMP/headless-0.png" "$E2E_TMP/x11-0.png" -compose difference -composite \
  -fill white +opaque black -format '%@' info:)"
read -r box_width box_height <<<"$(sed 's/^\([0-9]*\)x\([0-9]*\).*/\1 \2/' <<<"$box")"
if [ "$box_width" -gt $((about_width + 16)) ] || [ "$box_height" -gt $((about_height + 48)) ]; then
  fail "headless start-up: the canvas differs from the X11 window's in $box, more than an About window of $about_width x $about_height covers"
fi
note "ok: headless start-up: the X11 window's canvas, but for the About window in front ($box)"
e2e_stop "$VELMORA_PID"
e2e_stop "$WESTON_PID"

# --- Nested in Xvfb: the whole canvas, a click and a key ---------------------------------------
socket="velmora-e2e-nested-$$"
start_weston "$socket" --backend=x11-backend.so --use-pixman --width=1000 --height=800
# Weston names its window in _NET_WM_NAME only, which xdotool's name search misses: its class.
wid="$(timeout 20 xdotool search --sync --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1)" || true
[ -n "$wid" ] || fail "no window of the nested weston within 20s"
# Weston moves its own pointer by the server's pointer's moves inside the window, stopping at
# the output's edges, so the two can drift apart. A move from the far corner to the near one
# stops weston's pointer at the near corner, where the server's is too: from there on, they
# agree. Between presses the pointer rests on weston's panel, where it covers no window.
move_pointer() { timeout 10 xdotool mousemove --window "$wid" "$1" "$2" || fail "could not move the pointer"; }
align_pointer() {
  move_pointer 999 799
  sleep 0.1
  move_pointer 0 0
  sleep 0.1
}
park_pointer() {
  align_pointer
  move_pointer 600 10
  sleep 0.2
}
park_pointer
dir="$(e2e_workdir "$shipped")"
start_velmora_on "$socket" "$dir"

shot="$E2E_TMP/wayland-start.png"
deadline=$((SECONDS + 20))
while [ "$SECONDS" -le "$deadline" ]; do
  kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended on Wayland: $(tr '\n' ' ' <"$dir/velmora.log")"
  e2e_screenshot "$wid" "$shot"
  [ -n "$(canvas_origin "$shot")" ] && break
  sleep 0.25
done
read -r ox oy <<<"$(canvas_origin "$shot")"
[ -n "$ox" ] || fail "the main window did not appear under weston"
e2e_wait_still_picture "$wid" "$shot" 20
# The About window has weston's keyboard focus on its OK button: Enter dismisses it, and the
# focus goes back to the main window.
timeout 5 xdotool key Return
wait_same_canvas "$E2E_TMP/x11-0.png" "start-up, About dismissed with Enter" 20

# The press follows once weston has handed the pointer to the window under it.
align_pointer
move_pointer $((ox + press_x)) $((oy + press_y))
sleep 0.5
timeout 10 xdotool click 1 || fail "could not press"
sleep 0.2
park_pointer
wait_same_canvas "$E2E_TMP/x11-1.png" "a press on fret 5 of string 3" 20

timeout 5 xdotool key "$key"
wait_same_canvas "$E2E_TMP/x11-2.png" "the $key key" 20

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
