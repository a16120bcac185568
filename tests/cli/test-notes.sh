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
[[ "$(cat "$tmp/out")" == $'Bbmaj7\tA# D F A\nC/G\tC E G\tbass G' ]] || fail "notes Bbmaj7 C/G: $(cat "$tmp/out")"

# Batch: names, aliases, flats, slash chords; blank lines passed over.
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
SYMBOLS
diff -u "$golden/notes-batch.txt" "$tmp/batch" || fail "notes batch differs from notes-batch.txt"

# --config names the file; a chord type of its own reads, the shipped ones it lacks do not.
printf '^maj,1,5,8,1,5,8\r\n^power,1,8,1,8,1,8\r\n~u,1,1,1,1,1,1,1,1,1,1,1,1\r\n%%Standard,5,10,3,8,12,5\r\n' \
  >"$tmp/own.cfg"
notes --config "$tmp/own.cfg" Epower E
[[ "$(cat "$tmp/out")" == $'Epower\tE B\nE\tE G# B' ]] || fail "notes --config: $(cat "$tmp/out")"
refuse notes 'unknown chord "Em"' --config "$tmp/own.cfg" Em

"$cli" notes --help | grep '^usage: velmora-cli notes' >/dev/null || fail "notes --help shows no usage"

# Errors: one line naming the word and the nearest names; nothing printed for the good ones.
refuse notes 'unknown chord "Cmj7"; did you mean Cmaj7, Cm7?' C Cmj7
refuse notes 'unknown chord "Bbmin7"; did you mean Bbm7?' Bbmin7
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
