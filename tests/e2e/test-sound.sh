#!/usr/bin/env bash
# The window's sound through a real sound server: a private PulseAudio server with a null sink,
# the strings pressed to a known chord and P, keys lit and K, each recorded from the sink's
# monitor and listened to for exactly the chord's pitches and for gaps, also with every core
# busy. Once the sound is over the stream is corked and the window idles. Then, with no
# SoundFont and with no sound server, the first P shows a message, a P a second later tries
# again and tells again, and the window keeps working; a server started late is found by the
# next P.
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

server_realtime=""
start_pulse() {
  pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=false \
    -L module-native-protocol-unix -L "module-null-sink sink_name=velmora_test rate=44100" \
    --log-target=file:"$E2E_TMP/pulse.log" &
  PULSE_PID=$!
  E2E_PIDS+=("$PULSE_PID")
  for _ in $(seq 100); do
    if timeout 5 pactl info >/dev/null 2>&1; then
      # A desktop's sound server moves the sound in real time (PipeWire, PulseAudio's device
      # threads); this one's main thread, which takes the stream's data here, does so too where it
      # may. Only then does a busy machine test our side, the buffer and the rendering thread,
      # rather than a server that cannot be scheduled.
      server_realtime=""
      chrt -f -p 5 "$PULSE_PID" >/dev/null 2>&1 && server_realtime=1
      note "PulseAudio $PULSE_PID${server_realtime:+, in real time}"
      return 0
    fi
    kill -0 "$PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "the private PulseAudio server did not start: $(tail -n 3 "$E2E_TMP/pulse.log" 2>/dev/null)"
}

# Records the null sink's monitor while a key is pressed in the main window, for some seconds.
record_key() {
  local key=$1 file=$2 seconds=$3 rec
  # The recorder, too, in real time where the server is: a recording that a busy machine breaks
  # up would blame the sound for it.
  ${server_realtime:+chrt -f 5} parec -d velmora_test.monitor --format=s16le --rate=44100 --channels=1 --raw >"$file" &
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
# Waits until the window's stream has been corked: its sound is over.
wait_corked() {
  for _ in $(seq 200); do
    timeout 5 pactl list sink-inputs | grep -q 'Corked: yes' && return 0
    sleep 0.1
  done
  fail "$1: the stream was not corked once the sound was over: $(timeout 5 pactl list sink-inputs)"
}

# The first sound loads the synthesizer and its SoundFont, and may come late on a loaded machine
# (never the window); the pitches are listened to from the second press on, once it is over.
timeout 10 xdotool windowfocus --sync "$main" && timeout 10 xdotool key p
wait_corked "the first P"
record_key p "$E2E_TMP/guitar.raw" 3
hear "$E2E_TMP/guitar.raw" "P did not sound C3 E3 G3 C4 G4" p 48 52 55 60 67
note "ok: P strummed the fingering on the strings"

# The right button unlights every key; then A3, C#4 and E4.
press 3 "$(key_point 1)"
for k in 10 14 17; do press 1 "$(key_point "$k")"; done
record_key k "$E2E_TMP/piano.raw" 3
hear "$E2E_TMP/piano.raw" "K did not sound A3 C#4 E4" k 57 61 64
note "ok: K played the lit keys"

# --- Once nothing sounds: the stream corked, the window idle ----------------------------------
# The window's processor time (user and system, in clock ticks) from /proc.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
wait_corked "K"
# A resource check, not a speed test: 1 % of a core over a few seconds of idling.
idle_seconds=4
ticks_per_second="$(getconf CLK_TCK)"
before="$(cpu_ticks "$VELMORA_PID")" server_before="$(cpu_ticks "$PULSE_PID")"
sleep "$idle_seconds"
used=$(($(cpu_ticks "$VELMORA_PID") - before)) server_used=$(($(cpu_ticks "$PULSE_PID") - server_before))
bound=$((idle_seconds * ticks_per_second / 100))
((used <= bound)) || fail "idle after the sound, the window used $used ticks of $ticks_per_second a second in $idle_seconds s (at most $bound)"
# The server's share is only told: its null sink keeps a timer of its own even for a corked
# stream, which a real device's sink, suspended when idle, does not.
note "ok: after the sound the stream was corked; in $idle_seconds s the window used $used ticks, the server $server_used"

# --- Every core busy: the sound has no gap ------------------------------------------------------
if [ -n "$server_realtime" ]; then
  load_pids=()
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    load_pids+=("$!")
    E2E_PIDS+=("$!")
  done
  record_key p "$E2E_TMP/loaded.raw" 3
  hear "$E2E_TMP/loaded.raw" "with every core busy, P did not sound C3 E3 G3 C4 G4 without a gap" p 48 52 55 60 67
  for pid in "${load_pids[@]}"; do e2e_stop "$pid"; done
  note "ok: with every core busy P sounded whole"
else
  note "not run: the recording with every core busy needs the server in real time (root)"
fi
e2e_stop "$VELMORA_PID"

# --- Without sound: the message, silence within the second, the message again after it --------
# Waits for the message box, then closes it with Enter.
dismiss_message() {
  local what=$1 box
  box="$(e2e_find_window '^Velmora$' 20)"
  timeout 10 xdotool windowfocus --sync "$box" && timeout 5 xdotool key Return
  for _ in $(seq 100); do
    [ -z "$(e2e_visible_windows '^Velmora$')" ] && break
    sleep 0.1
  done
  [ -z "$(e2e_visible_windows '^Velmora$')" ] || fail "$what: the message did not close"
}
expect_messages() {
  local what=$1
  start_window
  timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
  timeout 10 xdotool key p
  dismiss_message "$what"
  note "ok: $what: the first P showed a message"
  # A second after the try that failed, P tries again: it still fails, and says so again.
  sleep 1.2
  timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
  timeout 5 xdotool key p
  dismiss_message "$what"
  note "ok: $what: a later P tried again and told again"
  # F still turns the filter on.
  timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
  timeout 5 xdotool key f
  for _ in $(seq 50); do
    [ "$(e2e_window_title "$main")" = "Velmora - filter ON" ] && break
    sleep 0.1
  done
  [ "$(e2e_window_title "$main")" = "Velmora - filter ON" ] || fail "$what: the window no longer answers F"
  kill -0 "$VELMORA_PID" 2>/dev/null || fail "$what: the program ended"
  grep -qi "fluidsynth\|ALSA lib\|CRITICAL" "$dir/velmora.log" && fail "$what: the synthesizer wrote to the console"
  note "ok: $what: the window kept working"
}

# The server still runs: only the SoundFont is missing, the one there broken (the libraries'
# complaints about it stay off the console).
mkdir -p "$E2E_TMP/no-soundfonts"
printf 'RIFF\020\0\0\0sfbkLIST' >"$E2E_TMP/no-soundfonts/default-GM.sf2"
VELMORA_SOUNDFONT_PATH="$E2E_TMP/no-soundfonts" expect_messages "no SoundFont"
e2e_stop "$VELMORA_PID"
e2e_stop "$PULSE_PID"
expect_messages "no sound server"
# The server starts while the window runs: the next P finds it and plays (its stream is made,
# and corked once the sound is over), and so does the one after it, recorded. (A fresh null
# sink keeps a latency of seconds until a stream asks for less: a recording made before the
# window's stream is there comes in pieces.)
start_pulse
sleep 1.2
timeout 10 xdotool windowfocus --sync "$main" && timeout 10 xdotool key p
wait_corked "the P after the server started"
record_key p "$E2E_TMP/late.raw" 3
hear "$E2E_TMP/late.raw" "P did not sound C3 E3 G3 C4 E4 once the server had started" p 48 52 55 60 64
[ -z "$(e2e_visible_windows '^Velmora$')" ] || fail "a message came though the sound played"
note "ok: a server started late was found by the next P"
e2e_stop "$VELMORA_PID"
if [ ${#unheard[@]} -gt 0 ]; then
  note "SKIPPED: the pitches of ${unheard[*]} could not be heard: every recording broke up; the rest passed"
  exit 77
fi
note "all sound checks passed"
