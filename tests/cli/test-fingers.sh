#!/usr/bin/env bash
# velmora-cli fingers as a user runs it: well-known fingerings against a golden file, errors.
source "$(dirname "$0")/lib.sh"

got="$("$cli" fingers x 3 2 0 1 0)" || fail "fingers x 3 2 0 1 0 exited with $?"
[[ "$got" == "x 3 2 0 1 0" ]] || fail "fingers x 3 2 0 1 0: '$got'"
got="$("$cli" fingers x 1 x x x 6)" || fail "fingers x 1 x x x 6 exited with $?"
[[ "$got" == "none" ]] || fail "a six-fret stretch: '$got'"

# Open chords, barres, partial barres, a stretch, shapes no hand holds; commas and X are read too.
"$cli" fingers - >"$tmp/batch" <<'FRETS'
x 3 2 0 1 0
x 0 2 2 2 0
3 2 0 0 0 3
x x 0 2 3 2
1 3 3 2 1 1
x 2 4 4 3 2
x x 3 2 1 1
x 3 5 5 5 3
x 1 x x x 5
x 1 x x x 6
1 2 3 4 5 x
x,x,0,2,1,1
X 3 2 3 1 0
FRETS
diff -u "$golden/fingers-batch.txt" "$tmp/batch" || fail "fingers batch differs from fingers-batch.txt"

"$cli" fingers --help | grep '^usage: velmora-cli fingers' >/dev/null || fail "fingers --help shows no usage"

refuse fingers "'x 3 2' is not six frets" x 3 2
refuse fingers "is not six frets" x 3 2 0 1 25
refuse fingers "is not six frets" x 3 2 0 1 y
refuse fingers "no frets given"
refuse fingers "give none with it" - x 3 2 0 1 0
refuse fingers "unknown option '--capo'" --capo 2 x 3 2 0 1 0

status=0
printf 'x 3 2 0 1 0\nx 3\n' | "$cli" fingers - >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 ]] || fail "batch with a bad line: exit status $status, expected 2"
[[ "$(cat "$tmp/out")" == "x 3 2 0 1 0" ]] || fail "batch with a bad line printed: $(cat "$tmp/out")"
grep -q "line 2: 'x 3' is not six frets" "$tmp/err" || fail "batch error: $(cat "$tmp/err")"

echo "test-fingers: ok"
