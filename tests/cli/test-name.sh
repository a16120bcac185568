#!/usr/bin/env bash
# velmora-cli name as a user runs it: single chords, a batch against its golden file, errors.
source "$(dirname "$0")/lib.sh"

# expect OUTPUT ARGS...: the command succeeds and prints exactly OUTPUT.
expect() {
  local expected="$1" got
  shift
  got="$("$cli" name "$@")" || fail "name $* exited with $?"
  [[ "$got" == "$expected" ]] || fail "name $*: printed '$got', expected '$expected'"
}

# Single chords: names are UTF-8, flats are read as sharps, the first note is the root.
expect $'Cmaj7\tEm/C' C E G B
expect $'C\xc2\xba\tD#dim/C' C D# F# A
expect $'A#m7\tC#/A#' bb,db,f,ab
expect $'Em#5\tNone' E G C
# A root from --root or "NOTE:" wins over the first note.
expect $'C\tNone' --root C E G C
expect $'C\tNone' --root=C E G C
expect $'C\tNone' 'C:' E G C
expect $'None\tEmadd9/C' --root C E G B F#
expect $'None\tNone' C E
"$cli" name --help | grep '^usage: velmora-cli name' >/dev/null || fail "name --help shows no usage"

# Batch: one answer a line, in order, whatever the spacing and separators.
"$cli" name - >"$tmp/batch.txt" <<'CHORDS'
C E G B
c e g b
C,E,G,A#
Db F Ab
C D# F# A
C E G A# C#
Bb D F A
B D F A
E G C
C: E G C
  C   E	G  
C: E G B F#
A: C E G
F# A# C# E
G B D F
C E G A# D F
C E G A# D F#
C E G C# D
C E
C
CHORDS
diff -u "$golden/name-batch.txt" "$tmp/batch.txt" || fail "batch output differs from golden/name-batch.txt"

# Thousands of chords stream through one process; --root applies to every line without "NOTE:".
for _ in $(seq 5000); do echo "E G C"; done >"$tmp/many.txt"
"$cli" name --root C - <"$tmp/many.txt" >"$tmp/many-out.txt"
[[ $(wc -l <"$tmp/many-out.txt") -eq 5000 ]] || fail "batch of 5000 chords gave $(wc -l <"$tmp/many-out.txt") lines"
[[ $(sort -u "$tmp/many-out.txt") == $'C\tNone' ]] || fail "batch with --root: $(sort -u "$tmp/many-out.txt" | head -3)"

# Errors: exit status 2 and one line that names the fault.
refuse name "'H'" C H
refuse name "'Cb#'" C Cb# G
refuse name "no notes"
refuse name "no notes" --root C
refuse name "unknown option '--frobnicate'" --frobnicate C E G
refuse name "--root needs a note name" C E G --root
refuse name "unknown note name 'X'" --root X C E G
refuse name "root before ':'" 'X:' C E G
refuse name "give no notes" - C E G

# A bad line ends the batch; the lines before it are answered, nothing after it.
status=0
printf 'C E G\nC E G B\nC Q G\nA C E G\n' | "$cli" name - >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 ]] || fail "batch with a bad line: exit status $status, expected 2"
[[ "$(cat "$tmp/out")" == $'C\tNone\nCmaj7\tEm/C' ]] || fail "batch with a bad line printed: $(cat "$tmp/out")"
grep -q "line 3: unknown note name 'Q'" "$tmp/err" || fail "batch error: $(cat "$tmp/err")"

# An empty line is an error too, not a silent skip.
status=0
printf 'C E G\n\nC E G B\n' | "$cli" name - >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 && "$(cat "$tmp/out")" == $'C\tNone' ]] || fail "batch with an empty line: $status, $(cat "$tmp/out")"
grep -q "line 2: no notes given" "$tmp/err" || fail "empty line error: $(cat "$tmp/err")"

echo "test-name: ok"
