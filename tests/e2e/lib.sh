# Shared helpers of the end-to-end tests: a private X server, the program started in a scratch
# folder, window lookup, screenshots and pixel reads. Every wait has a time limit, and whatever
# was started is stopped by its pid when the script ends, however it ends.
# Usage: source it, then call e2e_init "$@" (the velmora and velmora-cli binaries).
# shellcheck shell=bash disable=SC2034  # the variables are read by the scripts that source this

set -euo pipefail

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_SOURCE_DIR="$(cd "$E2E_DIR/../.." && pwd)"
E2E_PIDS=()
E2E_TMP=""
VELMORA=""
VELMORA_CLI=""
VELMORA_PID=""
E2E_WM_RUNNING=""

# The window's colours as "R,G,B", as screenshots read them.
window_colour="56,52,48"
board_colour="128,120,112"
frame_colour="200,192,184"
white_colour="248,248,248"
lit_colour="240,0,0"
black_colour="0,0,0"
list_white="255,255,255"  # the list boxes' item text

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

note() { echo "e2e: $*" >&2; }

# Stops one process: TERM, then KILL if it is still there after a few seconds.
e2e_stop() {
  local pid=$1 i
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for i in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
  local status=$? i
  trap - EXIT
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do e2e_stop "${E2E_PIDS[i]}"; done
  if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then rm -rf "$E2E_TMP"; fi
  exit "$status"
}

e2e_init() {
  [ $# -ge 1 ] || fail "usage: $0 VELMORA [VELMORA_CLI]"
  VELMORA="$(readlink -f "$1")"
  VELMORA_CLI="${2:+$(readlink -f "$2")}"
  [ -x "$VELMORA" ] || fail "no velmora binary at '$1'"
  local tool
  for tool in Xvfb xdotool xdpyinfo import convert timeout; do
    command -v "$tool" >/dev/null || fail "'$tool' is not installed (scripts/setup-deps installs it)"
  done
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")"
  e2e_start_xvfb
}

# Starts Xvfb on the first free display of :90..:140 and exports DISPLAY; its screen is
# E2E_SCREEN (W x H x depth) when a test sets it, else 1280x1024x24. A display counts as
# ours only once our server answers on it and its lock file holds our pid: another server may
# take a display between the check and the start.
e2e_start_xvfb() {
  local n pid i lock
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp >"$E2E_TMP/xvfb-$n.log" 2>&1 &
    pid=$!
    for i in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      lock="$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock" || true)"
      if [ "$lock" = "$pid" ] && DISPLAY=":$n" timeout 5 xdpyinfo >/dev/null 2>&1; then
        E2E_PIDS+=("$pid")
        export DISPLAY=":$n"
        note "Xvfb $pid on $DISPLAY"
        return 0
      fi
      sleep 0.1
    done
    e2e_stop "$pid"
  done
  fail "could not start Xvfb on any display of :90..:140"
}

# A fresh folder for one run of the program; with a file argument it holds a copy of it as
# chords.cfg, without one it holds no chords.cfg at all. Prints the folder.
e2e_workdir() {
  local dir
  dir="$(mktemp -d "$E2E_TMP/run.XXXXXX")"
  if [ $# -ge 1 ]; then
    [ -f "$1" ] || fail "no configuration file '$1'"
    cp "$1" "$dir/chords.cfg"
  fi
  echo "$dir"
}

# Starts the program in a folder (its working directory), with the arguments after the folder,
# and sets VELMORA_PID.
e2e_start_velmora() {
  local dir=$1
  shift
  # What the program keeps between runs (Open Recent) stays in the test's own folder.
  (cd "$dir" && XDG_STATE_HOME="$dir/state" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_AUTO_SCREEN_SCALE_FACTOR=0 \
    exec "$VELMORA" "$@") \
    >"$dir/velmora.log" 2>&1 &
  VELMORA_PID=$!
  E2E_PIDS+=("$VELMORA_PID")
  note "velmora $VELMORA_PID in $dir"
}

# Waits for a started process to end and sets E2E_STATUS to its exit status (not to be called
# in a command substitution: only this shell can collect its child). Fails when it is still
# running after the given number of seconds.
E2E_STATUS=""
e2e_wait_exit() {
  local pid=$1 seconds=$2 i
  for i in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program (pid $pid) still runs after ${seconds}s"
  E2E_STATUS=0
  wait "$pid" || E2E_STATUS=$?
}

# Prints the id of the first visible window whose title matches the regular expression, waiting
# up to the given seconds for it.
e2e_find_window() {
  local name=$1 seconds=$2 id
  id="$(timeout "$seconds" xdotool search --sync --onlyvisible --name "$name" 2>/dev/null | head -n 1)" || true
  [ -n "$id" ] || fail "no visible window named /$name/ within ${seconds}s"
  echo "$id"
}

# The ids of the visible windows whose title matches, now (none: empty output).
e2e_visible_windows() { timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

e2e_window_title() { timeout 5 xdotool getwindowname "$1"; }

# Screenshot of one window into a PNG file.
e2e_screenshot() {
  local id=$1 file=$2
  timeout 20 import -window "$id" "png:$file" || fail "could not take a screenshot of window $id"
}

# "W H" of a picture.
e2e_size() { timeout 20 convert "$1" -format '%w %h' info:; }

# "R,G,B" of one pixel of a picture.
e2e_pixel() {
  local file=$1 x=$2 y=$3
  timeout 20 convert "$file" -crop "1x1+$x+$y" +repage -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# The first row, from the top, at which column x of a picture has the colour "R,G,B" (-1: none).
e2e_first_row_with() {
  local file=$1 x=$2 colour=$3 height
  height="$(timeout 20 convert "$file" -format '%h' info:)"
  timeout 20 convert "$file" -crop "1x$height+$x+0" +repage -depth 8 txt:- |
    awk -v want="$colour" '!found { c = $2; gsub(/[()]/, "", c); split(c, v, ",")
                                     if (v[1] "," v[2] "," v[3] == want) { split($1, p, /[,:]/); row = p[2]; found = 1 } }
                           END { print found ? row : -1 }'
}

# Checks one pixel; the label names what should be there.
e2e_expect_pixel() {
  local file=$1 x=$2 y=$3 colour=$4 label=$5 got
  got="$(e2e_pixel "$file" "$x" "$y")"
  [ "$got" = "$colour" ] || fail "$label at ($x, $y): expected ($colour), got ($got)"
  note "ok: $label at ($x, $y) is ($colour)"
}

# Waits for the first paint of the main window to reach the screen, leaves that screenshot in
# the file and prints the canvas's top row in it: the canvas lies below the menu bar, and its
# first rows are window colour at column 5; once the board's corner is in place, the paint is.
e2e_wait_canvas() {
  local id=$1 shot=$2 top
  for _ in $(seq 40); do
    e2e_screenshot "$id" "$shot"
    top="$(e2e_first_row_with "$shot" 5 "56,52,48")"
    if [ "$top" -gt 0 ] && [ "$(e2e_pixel "$shot" 30 $((top + 30)))" = "200,192,184" ]; then
      echo "$top"
      return 0
    fi
    sleep 0.25
  done
  fail "no painted canvas found below a menu bar in the screenshot"
}

# The four list boxes on the canvas, [1..4]: left edge, width; their top and rows wholly in view.
list_left=(- 30 84 192 300)
list_width=(- 41 95 95 95)
list_top=370
list_rows=9

# The row in view of each list that is highlighted (light behind dark text; an unselected row has
# only its glyphs off the board colour), "-" for none, as four words; top is the canvas's first
# row in the picture.
e2e_selected_rows() {
  local file=$1 top=$2 n rows=()
  for n in 1 2 3 4; do
    rows+=("$(e2e_rgb_lines "$file" -crop "20x$((15 * list_rows))+$((list_left[n] + 1))+$((list_top + top))" +repage |
      awk -v board="$board_colour" -v rows="$list_rows" '
        $1 "," $2 "," $3 != board { off[int((NR - 1) / 300)]++ }
        END { found = "-"; for (r = 0; r < rows; r++) if (off[r] > 150) found = r; print found }')")
  done
  echo "${rows[*]}"
}

# The pixels of a picture as "R G B" lines, row by row; the arguments are those of convert that
# make the picture (a file, or files and operators).
e2e_rgb_lines() { timeout 20 convert "$@" -depth 8 rgb:- | od -An -v -tu1 -w3; }

# The colours of many points of a picture, read at once: the arguments are x y pairs, the output
# one "R,G,B" line a point, in their order ("none" for a point outside the picture).
e2e_pixels() {
  local file=$1 width height
  shift
  read -r width height <<<"$(e2e_size "$file")"
  e2e_rgb_lines "$file" |
    awk -v want="$*" -v width="$width" '
      BEGIN { n = split(want, w, " ") / 2
              for (i = 1; i <= n; i++) { at[w[2 * i] * width + w[2 * i - 1] + 1] = at[w[2 * i] * width + w[2 * i - 1] + 1] " " i } }
      NR in at { k = split(at[NR], idx, " "); for (j = 1; j <= k; j++) got[idx[j]] = $1 "," $2 "," $3 }
      END { for (i = 1; i <= n; i++) print (i in got) ? got[i] : "none" }'
}

# Checks many pixels with one read of the picture; each argument is "x y R,G,B label".
e2e_expect_pixels() {
  local file=$1 check x y colour label i=0
  shift
  local points=() got=()
  for check in "$@"; do
    read -r x y colour label <<<"$check"
    points+=("$x" "$y")
  done
  mapfile -t got < <(e2e_pixels "$file" "${points[@]}")
  for check in "$@"; do
    read -r x y colour label <<<"$check"
    [ "${got[i]:-}" = "$colour" ] || fail "$label at ($x, $y): expected ($colour), got (${got[i]:-nothing})"
    i=$((i + 1))
  done
  note "ok: $# pixels of $(basename "$file")"
}

# How many pixels of the region (left, top, width, height) of a picture have the colour "R,G,B".
e2e_count_colour() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
  e2e_rgb_lines "$file" -crop "${w}x${h}+$x+$y" +repage |
    awk -v want="$colour" '$1 "," $2 "," $3 == want { n++ } END { print n + 0 }'
}

# Whether two pictures are alike in every pixel (pictures of different sizes are not).
e2e_same_picture() {
  local count
  count="$(timeout 20 compare -metric AE "$1" "$2" null: 2>&1)" || true
  [ "$count" = 0 ]
}

# Whether the region (x, y, w, h) of one picture equals the region of the same size at (x2, y2)
# of another.
e2e_same_region() {
  local a=$1 ax=$2 ay=$3 b=$4 bx=$5 by=$6 w=$7 h=$8
  timeout 20 convert "$a" -crop "${w}x${h}+$ax+$ay" +repage "png:$E2E_TMP/region-a.png"
  timeout 20 convert "$b" -crop "${w}x${h}+$bx+$by" +repage "png:$E2E_TMP/region-b.png"
  e2e_same_picture "$E2E_TMP/region-a.png" "$E2E_TMP/region-b.png"
}

# The pixels in which two pictures of one size differ, an "x y" line each.
e2e_changed_pixels() {
  local width height
  [ "$(e2e_size "$1")" = "$(e2e_size "$2")" ] || fail "pictures of different sizes: $1, $2"
  read -r width height <<<"$(e2e_size "$1")"
  e2e_rgb_lines "$1" "$2" -compose difference -composite |
    awk -v width="$width" '$1 + $2 + $3 > 0 { print (NR - 1) % width, int((NR - 1) / width) }'
}

# Fails unless every pixel in which the two pictures differ lies in one of the boxes; the boxes
# follow the label as groups of four arguments, left top right bottom, all inclusive.
e2e_expect_changes_within() {
  local before=$1 after=$2 label=$3 stray
  shift 3
  stray="$(e2e_changed_pixels "$before" "$after" |
    awk -v boxes="$*" '
      BEGIN { n = split(boxes, v, " ") }
      { inside = 0
        for (i = 1; i + 3 <= n; i += 4) if ($1 >= v[i] && $1 <= v[i + 2] && $2 >= v[i + 1] && $2 <= v[i + 3]) inside = 1
        if (!inside && ++stray <= 5) printf "(%d, %d) ", $1, $2 }
      END { if (stray > 5) printf "and %d more", stray - 5 }')"
  [ -z "$stray" ] || fail "$label: pixels changed outside the expected places: $stray"
  note "ok: $label: changes only in the expected places"
}

# Waits until the window's picture differs from the given one and has settled (two screenshots
# in a row alike), and leaves it in the output file.
e2e_wait_new_picture() {
  local id=$1 old=$2 out=$3 seconds=$4 previous="$E2E_TMP/settling.png"
  e2e_screenshot "$id" "$previous"
  for _ in $(seq $((seconds * 4))); do
    sleep 0.25
    e2e_screenshot "$id" "$out"
    if ! e2e_same_picture "$out" "$old" && e2e_same_picture "$out" "$previous"; then return 0; fi
    cp "$out" "$previous"
  done
  fail "the window's picture did not change and settle within ${seconds}s"
}

# Waits until two screenshots in a row are alike and leaves the last in the file.
e2e_wait_still_picture() {
  local id=$1 out=$2 seconds=$3 previous="$E2E_TMP/settling.png"
  e2e_screenshot "$id" "$previous"
  for _ in $(seq $((seconds * 4))); do
    sleep 0.25
    e2e_screenshot "$id" "$out"
    e2e_same_picture "$out" "$previous" && return 0
    cp "$out" "$previous"
  done
  fail "the window's picture did not settle within ${seconds}s"
}

# A press of a mouse button (1 left, 3 right) at a point of the window.
e2e_press() {
  local id=$1 x=$2 y=$3 button=$4
  timeout 10 xdotool mousemove --window "$id" "$x" "$y" click "$button" || fail "could not press at ($x, $y)"
}

# Starts the small window manager twm on our display. Plain Xvfb has none, and without one no
# window is ever iconified and given back. Only the server's built-in font is there (in the C
# locale twm wants no other), and each window goes where it asks to be, without the manager
# asking the user to place it.
e2e_start_wm() {
  command -v twm >/dev/null || fail "'twm' is not installed (scripts/setup-deps installs it)"
  local rc="$E2E_TMP/twmrc" font
  : >"$rc"
  for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do echo "$font \"fixed\"" >>"$rc"; done
  printf '%s\n' RandomPlacement 'UsePPosition "on"' >>"$rc"
  LC_ALL=C twm -display "$DISPLAY" -f "$rc" >"$E2E_TMP/twm.log" 2>&1 &
  E2E_PIDS+=("$!")
  E2E_WM_RUNNING=1
  note "twm $! on $DISPLAY"
}

# The state the window manager gave a window (Normal, Iconic; empty while it manages none).
e2e_wm_state() { timeout 5 xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: *//p'; }

# Waits until the window manager has put the window into the state.
e2e_wait_wm_state() {
  local id=$1 state=$2 seconds=$3
  for _ in $(seq $((seconds * 10))); do
    [ "$(e2e_wm_state "$id")" = "$state" ] && return 0
    sleep 0.1
  done
  fail "window $id is not $state within ${seconds}s (it is '$(e2e_wm_state "$id")')"
}

# Waits up to the given seconds for the keyboard focus to be on the window; prints the window
# that has the focus then.
e2e_wait_focus() {
  local id=$1 seconds=$2 focus="" i
  for i in $(seq $((seconds * 10))); do
    focus="$(timeout 5 xdotool getwindowfocus 2>/dev/null || true)"
    [ "$focus" = "$id" ] && break
    sleep 0.1
  done
  echo "$focus"
}

# The About window comes up in front of the main window with the focus on its OK button: checks
# that, then dismisses it with Enter as a user does and waits until it is gone.
e2e_dismiss_about() {
  local about focus i
  about="$(e2e_find_window '^About$' 20)"
  # A loaded machine may take a while to hand the focus over.
  if [ -n "$E2E_WM_RUNNING" ]; then
    # twm gives the focus to the window under the pointer and may take it from the one the
    # program chose; the program's own choice is checked where no window manager runs.
    focus="$(e2e_wait_focus "$about" 5)"
    [ "$focus" = "$about" ] || timeout 10 xdotool windowfocus --sync "$about" || fail "could not focus the About window"
    focus="$about"
  else
    focus="$(e2e_wait_focus "$about" 20)"
  fi
  [ "$focus" = "$about" ] || fail "the About window ($about) does not have the focus at start-up (focus: $focus)"
  timeout 5 xdotool key Return
  for i in $(seq 200); do
    [ -z "$(e2e_visible_windows '^About$')" ] && { note "ok: About was in front with the focus; Enter closed it"; return 0; }
    sleep 0.1
  done
  fail "Enter did not close the About window"
}
