#!/usr/bin/env bash
# Files as velmora-cli writes them, where the whole program shows what happens: pictures with a
# FIFO among them, more than a thousand pictures, standard output by its names appended to or
# piped, a sound longer than a WAV file holds, and a render ended by SIGTERM.
source "$(dirname "$0")/lib.sh"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"
unset VELMORA_SOUNDFONT_PATH

# leftovers FOLDER: the names of ours a write left in FOLDER (a staging folder, a temporary file).
leftovers() { find "$1" -maxdepth 1 -name '.velmora-*' -printf '%f\n'; }

# lines COUNT TEXT: TEXT on COUNT lines.
lines() { for ((i = 0; i < $1; i++)); do echo "$2"; done; }

# cli ARGS...: runs in the working directory, stdout to $tmp/out, stderr to $tmp/err.
cli() {
  (cd "$tmp/work" && "$cli" "$@") >"$tmp/out" 2>"$tmp/err" || fail "$* exited with $?: $(cat "$tmp/err")"
}

# A FIFO no one reads among the pictures: nothing is written, the old picture and the FIFO stay.
mkdir "$tmp/work/b"
echo OLD >"$tmp/work/b/001-C.svg"
mkfifo "$tmp/work/b/002-C.svg"
refuse diagrams "no program is reading from it" --svg b C E G
[[ "$(ls -A "$tmp/work/b" | tr '\n' ' ')" == "001-C.svg 002-C.svg " ]] || fail "b holds: $(ls -A "$tmp/work/b")"
[[ "$(cat "$tmp/work/b/001-C.svg")" == OLD ]] || fail "001-C.svg was replaced"
[[ -p "$tmp/work/b/002-C.svg" ]] || fail "002-C.svg is no longer a FIFO"

# More than a thousand pictures: every one written, named with four digits, nothing else left.
mkdir "$tmp/work/many"
lines 17 'C E G' >"$tmp/many.txt"
cli diagrams --svg many - <"$tmp/many.txt"
count=$(ls -A "$tmp/work/many" | wc -l)
((count > 1000)) || fail "only $count pictures"
[[ $count -eq $(wc -l <"$tmp/out") ]] || fail "$count pictures, $(wc -l <"$tmp/out") names printed"
[[ -f "$tmp/work/many/1001-C.svg" && -f "$tmp/work/many/0001-C.svg" ]] || fail "no 0001-C.svg and 1001-C.svg"

# Standard output by each of its names, as '>>' hands it over: what was there stays, the text
# follows it; and through a pipe.
cli diagrams --output "$tmp/saved.txt" C E G
for name in /dev/stdout /dev/fd/1 /proc/self/fd/1; do
  echo "an earlier line" >"$tmp/log"
  (cd "$tmp/work" && "$cli" diagrams --output "$name" C E G) >>"$tmp/log" 2>"$tmp/err" ||
    fail "diagrams --output $name >> log exited with $?: $(cat "$tmp/err")"
  cmp -s "$tmp/log" <(echo "an earlier line"; cat "$tmp/saved.txt") || fail "--output $name >> log did not append"
done
(cd "$tmp/work" && "$cli" diagrams --output /dev/stdout C E G) | cat >"$tmp/piped"
cmp -s "$tmp/piped" "$tmp/saved.txt" || fail "--output /dev/stdout through a pipe differs"

# A sound longer than a WAV file holds (12500 bars of 2 s): refused before it is rendered.
lines 12500 C >"$tmp/long.txt"
status=0
(cd "$tmp/work" && "$cli" play --output long.wav -) <"$tmp/long.txt" >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 ]] || fail "a sound too long for a WAV file: exit status $status"
[[ ! -s "$tmp/out" && $(wc -l <"$tmp/err") -eq 1 ]] || fail "not one line: $(cat "$tmp/out" "$tmp/err")"
grep -q "longer than a WAV file holds" "$tmp/err" || fail "the message: $(cat "$tmp/err")"
[[ ! -e "$tmp/work/long.wav" && -z "$(leftovers "$tmp/work")" ]] || fail "something was written: $(ls -A "$tmp/work")"

# SIGTERM while a render is written: the program ends by the signal, the old file stays, nothing
# of the render is left. 1000 bars render for several seconds.
echo "the old sound" >"$tmp/work/song.wav"
lines 1000 'C E G' >"$tmp/song.txt"
(cd "$tmp/work" && exec "$cli" play --output song.wav -) <"$tmp/song.txt" 2>"$tmp/err" &
pid=$!
for _ in $(seq 400); do
  [[ -n "$(leftovers "$tmp/work")" ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
[[ -n "$(leftovers "$tmp/work")" ]] || fail "no temporary file while the render was written"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 143 ]] || fail "the render ended with status $status, not by SIGTERM: $(cat "$tmp/err")"
[[ "$(cat "$tmp/work/song.wav")" == "the old sound" ]] || fail "song.wav was changed"
[[ -z "$(leftovers "$tmp/work")" ]] || fail "left behind: $(leftovers "$tmp/work")"
echo "files: ok"
