#!/usr/bin/env bash
# velmora-cli notes as a user runs it: symbols read against the configuration, a batch against
# its golden file, and the errors with their suggestions.
source "$(dirname "$0")/lib.sh"

cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# notes ARGS...: runs the command in the working directory; stdout to $tmp/out.
notes() {
  (cd "$tmp/work" && "$cli" notes "$@") >"$tmp/out" || fail "notes $* exited with $?"
}

notes Bbmaj7 C/G
[[ "$(cat "$tmp/out")" == $'Bbmaj7\tBb D F A\nC/G\tC E G\tbass G' ]] || fail "notes Bbmaj7 C/G: $(cat "$tmp/out")"

# Batch: the forms of lead sheets, real books and songbooks, flats and sharps spelled by degree,
# slash chords; blank lines passed over, a line with spaces one symbol.
(cd "$tmp/work" && "$cli" notes - >"$tmp/batch") <<'SYMBOLS'
C
Bbmaj7
A#maj7
F#m7b5
G7sus4
Dº
Ddim7
Cmaj7
CM7
CΔ
C-7
C6/9
Cm(maj7)
Csus
C/G
Am7/G
C6/9/E

Ebm11
B♭m7
CMI7
Cmi add9
C7(b9,#11)
G7(b13)
C7-5
Bb5
C7alt
C7(9+)
Am  
SYMBOLS
diff -u "$golden/notes-batch.txt" "$tmp/batch" || fail "notes batch differs from notes-batch.txt"

# --config names the file; a chord type of its own reads, and so does a chord it does not list.
printf '^maj,1,5,8,1,5,8\r\n^power,1,8,1,8,1,8\r\n^11,1,8,11,3,6,1\r\n~u,1,1,1,1,1,1,1,1,1,1,1,1\r\n%%Standard,5,10,3,8,12,5\r\n' \
  >"$tmp/own.cfg"
notes --config "$tmp/own.cfg" Epower E Em C11
[[ "$(cat "$tmp/out")" == $'Epower\tE B\nE\tE G# B\nEm\tE G B\nC11\tC D F G Bb' ]] || fail "notes --config: $(cat "$tmp/out")"

"$cli" notes --help | grep '^usage: velmora-cli notes' >/dev/null || fail "notes --help shows no usage"
"$cli" notes --help | grep 'half-diminished' >/dev/null || fail "notes --help does not tell how symbols are read"

# Errors: one line naming the word and the nearest names; nothing printed for the good ones.
refuse notes 'unknown chord "Cmj7"; did you mean Cmaj7, Cm7?' C Cmj7
refuse notes 'unknown chord "Bbmj7"; did you mean Bbmaj7, Bbm7?' Bbmj7
refuse notes 'unknown chord "Am7 G"; did you mean Am7/G, Am7?' 'Am7 G'
refuse notes 'unknown bass note "H" in "C/H"' C/H
refuse notes 'starts with a root' H7
refuse notes "no chord symbol given"
refuse notes "give none with it" - C
refuse notes "unknown option '--frets'" --frets C
refuse notes "--config needs" C --config
refuse_status 1 notes "cannot open the configuration missing.cfg: No such file or directory" --config missing.cfg C

# A bad line ends the batch; the lines before it are answered.
status=0
printf 'C\nCmj7\nD\n' | (cd "$tmp/work" && "$cli" notes -) >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 ]] || fail "batch with a bad line: exit status $status, expected 2"
[[ "$(cat "$tmp/out")" == $'C\tC E G' ]] || fail "batch with a bad line printed: $(cat "$tmp/out")"
grep -q 'line 2: unknown chord "Cmj7"' "$tmp/err" || fail "batch error: $(cat "$tmp/err")"

echo "test-notes: ok"
