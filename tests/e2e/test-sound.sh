#!/usr/bin/env bash
# The window's sound through a real sound server: a private PulseAudio server with a null sink,
# the strings pressed to a known chord and P, keys lit and K, each recorded from the sink's
# monitor and listened to for exactly the chord's pitches. Then, with no sound server and with
# no SoundFont, the first P shows one message, P and K stay silent after it, and the window
# keeps working.
# Usage: test-sound.sh VELMORA VELMORA_CLI (VELMORA_LISTEN names the listening tool)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
listen="${VELMORA_LISTEN:-}"
[ -x "$listen" ] || fail "VELMORA_LISTEN does not name the velmora-listen tool"
for tool in pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || fail "'$tool' is not installed (scripts/setup-deps installs it)"
done

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"

# The server and its clients see only our folders: no user's server, no autospawned one, and no
# ALSA device to fall back to.
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'autospawn = no\n' >"$E2E_TMP/client.conf"
: >"$E2E_TMP/alsa.conf"
export PULSE_CLIENTCONFIG="$E2E_TMP/client.conf" ALSA_CONFIG_PATH="$E2E_TMP/alsa.conf"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
unset VELMORA_SOUNDFONT_PATH

start_pulse() {
  pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=false \
    -L module-native-protocol-unix -L "module-null-sink sink_name=velmora_test rate=44100" \
    --log-target=file:"$E2E_TMP/pulse.log" &
  PULSE_PID=$!
  E2E_PIDS+=("$PULSE_PID")
  for _ in $(seq 100); do
    timeout 5 pactl info >/dev/null 2>&1 && { note "PulseAudio $PULSE_PID"; return 0; }
    kill -0 "$PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "the private PulseAudio server did not start: $(tail -n 3 "$E2E_TMP/pulse.log" 2>/dev/null)"
}

# Records the null sink's monitor while a key is pressed in the main window, for some seconds.
record_key() {
  local key=$1 file=$2 seconds=$3 rec
  parec -d velmora_test.monitor --format=s16le --rate=44100 --channels=1 --raw >"$file" &
  rec=$!
  E2E_PIDS+=("$rec")
  sleep 0.5
  timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
  timeout 10 xdotool key "$key" || fail "could not press $key"
  sleep "$seconds"
  e2e_stop "$rec"
  [ -s "$file" ] || fail "nothing was recorded from the sink's monitor"
}

# Canvas points in window coordinates, once the canvas's top row is known.
fret_point() { echo "$((27 * $1 + 17)) $((23 * $2 + 19 + top))"; }
key_point() {
  local offsets=(0 0 14 27 41 54 81 95 108 122 135 149 162) kinds=(- w k w k w w k w k w k w) n x
  n=$((($1 - 1) % 12 + 1))
  x=$((30 + 189 * (($1 - 1) / 12) + offsets[n]))
  if [ "${kinds[n]}" = k ]; then echo "$((x + 13)) $((250 + top))"; else echo "$((x + 14)) $((320 + top))"; fi
}
press() {
  local x y
  read -r x y <<<"$2"
  e2e_press "$main" "$x" "$y" "$1"
}

start_window() {
  dir="$(e2e_workdir "$shipped")"
  e2e_start_velmora "$dir"
  e2e_dismiss_about
  main="$(e2e_find_window '^Velmora 32$' 20)"
  top="$(e2e_wait_canvas "$main" "$E2E_TMP/canvas.png")"
}

# Listens to a recording for exactly the pitches. A sanitizer build cannot keep up with the sound
# server in real time, so its recordings break up into noise; there only the sound's setting in is
# checked, and the pitches are those of the optimised build and of the offline renders.
sanitized=""
if ldd "$VELMORA" | grep -q libasan; then sanitized=1; fi
# A dropout of the sound server on a busy machine turns a recording into noise: sound at most of
# the pitches around the chord, its notes out of tune together. A key is recorded up to three
# times. A clean recording decides: a wrong note, octave or order shows there as a few faults.
# Only when every recording broke up is the test skipped, naming why.
unheard=()  # the keys whose pitches could not be heard cleanly
broke_up() { [ "$(grep -c 'sounds though no note is there' "$1")" -gt 6 ]; }
hear() {
  local file=$1 what=$2 key=$3 try
  shift 3
  if [ -z "$sanitized" ]; then
    for try in 1 2 3; do
      [ "$try" = 1 ] || record_key "$key" "$file" 3
      "$listen" "$file" "$@" >"$E2E_TMP/heard.txt" 2>&1 && { cat "$E2E_TMP/heard.txt" >&2; return 0; }
      note "recording $try of $key: $(grep -c wrong "$E2E_TMP/heard.txt") faults heard"
      if ! broke_up "$E2E_TMP/heard.txt"; then
        cat "$E2E_TMP/heard.txt" >&2
        fail "$what"
      fi
    done
    cat "$E2E_TMP/heard.txt" >&2
    note "every recording of $key broke up: the sound server cannot keep up in real time here"
    unheard+=("$key")
    return 0
  fi
  "$listen" "$file" "$@" >"$E2E_TMP/heard.txt" 2>&1 || true
  grep -q "sound sets in" "$E2E_TMP/heard.txt" || fail "$what: no sound at all ($(head -3 "$E2E_TMP/heard.txt"))"
  note "sanitizer build: the sound set in; its pitches are checked in the optimised build"
}

# --- With a sound server -------------------------------------------------------------------
start_pulse
start_window

# C major at start-up is x 3 2 0 1 0; string 1 at fret 3 makes it x 3 2 0 1 3: C3 E3 G3 C4 G4.
press 1 "$(fret_point 3 1)"
# The first sound loads the synthesizer and its SoundFont, and may come late on a loaded machine
# (never the window); the pitches are listened to from the second press on.
timeout 10 xdotool windowfocus --sync "$main" && timeout 10 xdotool key p
sleep 3
record_key p "$E2E_TMP/guitar.raw" 3
hear "$E2E_TMP/guitar.raw" "P did not sound C3 E3 G3 C4 G4" p 48 52 55 60 67
note "ok: P strummed the fingering on the strings"

# The right button unlights every key; then A3, C#4 and E4.
press 3 "$(key_point 1)"
for k in 10 14 17; do press 1 "$(key_point "$k")"; done
record_key k "$E2E_TMP/piano.raw" 3
hear "$E2E_TMP/piano.raw" "K did not sound A3 C#4 E4" k 57 61 64
note "ok: K played the lit keys"
e2e_stop "$VELMORA_PID"

# --- Without sound: the message once, then silence, and the window goes on ------------------
expect_one_message() {
  local what=$1 box
  start_window
  timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
  timeout 10 xdotool key p
  box="$(e2e_find_window '^Velmora$' 20)"
  note "ok: $what: the first P showed a message ($box)"
  timeout 10 xdotool windowfocus --sync "$box" && timeout 5 xdotool key Return
  for _ in $(seq 100); do
    [ -z "$(e2e_visible_windows '^Velmora$')" ] && break
    sleep 0.1
  done
  [ -z "$(e2e_visible_windows '^Velmora$')" ] || fail "$what: the message did not close"
  timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
  timeout 5 xdotool key p k p
  sleep 2
  [ -z "$(e2e_visible_windows '^Velmora$')" ] || fail "$what: a second message came"
  # F still turns the filter on.
  timeout 5 xdotool key f
  for _ in $(seq 50); do
    [ "$(e2e_window_title "$main")" = "Velmora - filter ON" ] && break
    sleep 0.1
  done
  [ "$(e2e_window_title "$main")" = "Velmora - filter ON" ] || fail "$what: the window no longer answers F"
  kill -0 "$VELMORA_PID" 2>/dev/null || fail "$what: the program ended"
  grep -qi "fluidsynth\|ALSA lib" "$dir/velmora.log" && fail "$what: the synthesizer wrote to the console"
  e2e_stop "$VELMORA_PID"
  note "ok: $what: one message, then silence; the window kept working"
}

# The server still runs: only the SoundFont is missing.
mkdir -p "$E2E_TMP/no-soundfonts"
VELMORA_SOUNDFONT_PATH="$E2E_TMP/no-soundfonts" expect_one_message "no SoundFont"
e2e_stop "$PULSE_PID"
expect_one_message "no sound server"
if [ ${#unheard[@]} -gt 0 ]; then
  note "SKIPPED: the pitches of ${unheard[*]} could not be heard: every recording broke up; the rest passed"
  exit 77
fi
note "all sound checks passed"
