#!/usr/bin/env bash
# velmora-cli play as a user runs it: files written through the real FluidSynth and SoundFont,
# and its errors, each one line on standard error with nothing from the sound libraries: no
# sound server (status 1), no SoundFont (status 2), bad input, a file that cannot be written.
source "$(dirname "$0")/lib.sh"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# No sound server of the user's, none spawned, and no ALSA device to fall back to.
mkdir -m 700 "$tmp/runtime"
printf 'autospawn = no\n' >"$tmp/client.conf"
: >"$tmp/alsa.conf"
export XDG_RUNTIME_DIR="$tmp/runtime" PULSE_SERVER="unix:$tmp/runtime/none" PULSE_CLIENTCONFIG="$tmp/client.conf"
export ALSA_CONFIG_PATH="$tmp/alsa.conf"
unset VELMORA_SOUNDFONT_PATH

play() {
  (cd "$tmp/work" && "$cli" play "$@") >"$tmp/out" 2>"$tmp/err" || fail "play $* exited with $?: $(cat "$tmp/err")"
  [[ ! -s "$tmp/out" && ! -s "$tmp/err" ]] || fail "play $* printed: $(cat "$tmp/out" "$tmp/err")"
}

# A WAV file of 16-bit stereo at 44.1 kHz, at least the strum long; a MIDI file of format 0.
play --output "$tmp/c.wav" C E G
[[ "$(head -c 4 "$tmp/c.wav")" == RIFF ]] || fail "c.wav is no RIFF file"
[[ "$(od -An -tx1 -j 22 -N 14 "$tmp/c.wav" | tr -d ' \n')" == 020044ac000010b1020004001000 ]] ||
  fail "c.wav is not 16-bit stereo at 44.1 kHz"
(($(stat -c %s "$tmp/c.wav") > 44 + 4 * 44100 * 19 / 10)) || fail "c.wav is shorter than the strum"
play --output "$tmp/c.MID" --root A --scale "Min. pent"
[[ "$(od -An -tx1 -N 14 "$tmp/c.MID" | tr -d ' \n')" == 4d546864000000060000000101f4 ]] || fail "c.MID has no format 0 header"
printf 'C E G\nA C E\n' | (cd "$tmp/work" && "$cli" play --output "$tmp/two.mid" -) || fail "play - failed"
(($(stat -c %s "$tmp/two.mid") > $(stat -c %s "$tmp/c.MID") - 20)) || fail "two.mid holds too few notes"
# A symbol the configuration does not list plays as its notes.
play --output "$tmp/symbol.mid" 'G7(b13)'
play --output "$tmp/notes.mid" G B D Eb F
cmp "$tmp/symbol.mid" "$tmp/notes.mid" || fail "G7(b13) plays otherwise than G B D Eb F"

# Sound itself is unavailable: status 1, and one line, FluidSynth and ALSA kept quiet. The
# server is installed here (scripts/setup-deps), so the line says to start it.
refuse_status 1 play "No sound: no sound server or audio device could be opened. Start the desktop's sound server" C E G
# No SoundFont in the variable's folders: they are named, and with the package installed (as
# here) the line says how to reach it rather than to install it.
nofont="no General MIDI SoundFont in $tmp/work (VELMORA_SOUNDFONT_PATH). Add /usr/share/sounds/sf2 to"
VELMORA_SOUNDFONT_PATH="$tmp/work" refuse play "$nofont" C E G
VELMORA_SOUNDFONT_PATH="$tmp/work" refuse play "$nofont" --output "$tmp/x.wav" C E G
[[ ! -e "$tmp/x.wav" ]] || fail "a WAV file was left without a SoundFont"
# A broken SoundFont first: the next folder's is played, and nothing of libinstpatch's or
# FluidSynth's reaches the terminal; with nothing after it, one line of ours.
mkdir -p "$tmp/broken"
printf 'RIFF\020\0\0\0sfbkLIST' >"$tmp/broken/default-GM.sf2"
VELMORA_SOUNDFONT_PATH="$tmp/broken:/usr/share/sounds/sf2" play --output "$tmp/c2.wav" C E G
(($(stat -c %s "$tmp/c2.wav") > 44 + 4 * 44100)) || fail "c2.wav is shorter than the strum"
VELMORA_SOUNDFONT_PATH="$tmp/broken" refuse play "the SoundFont $tmp/broken/default-GM.sf2 cannot be read" \
  --output "$tmp/x.wav" C E G
refuse play "unknown note name 'H'" --output "$tmp/x.mid" C H G
refuse play "cannot write" --output "$tmp/missing/x.mid" C E G
refuse play ".wav or .mid" --output "$tmp/x.ogg" C E G
refuse play "unknown scale" --root C --scale "No such scale"
[[ ! -e "$tmp/x.mid" ]] || fail "a MIDI file was left after an error"
echo "play: ok"
