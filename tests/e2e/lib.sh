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

# Starts Xvfb on the first free display of :90..:140 and exports DISPLAY. A display counts as
# ours only once our server answers on it and its lock file holds our pid: another server may
# take a display between the check and the start.
e2e_start_xvfb() {
  local n pid i lock
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb-$n.log" 2>&1 &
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

# Starts the program in a folder (its working directory) and sets VELMORA_PID.
e2e_start_velmora() {
  local dir=$1
  (cd "$dir" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_AUTO_SCREEN_SCALE_FACTOR=0 exec "$VELMORA") \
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
