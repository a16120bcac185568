#!/usr/bin/env bash
# velmora-cli positions as a user runs it: golden chords, the filter, tunings, a batch, errors.
source "$(dirname "$0")/lib.sh"

# positions ARGS...: runs the command in the working directory; stdout to $tmp/out.
positions() {
  (cd "$tmp/work" && "$cli" positions "$@") >"$tmp/out" || fail "positions $* exited with $?"
}

# golden NAME ARGS...: stdout against golden/positions-NAME.txt.
golden() {
  local name="$1"
  shift
  positions "$@"
  diff -u "$golden/positions-$name.txt" "$tmp/out" || fail "positions $*: differs from positions-$name.txt"
}

# C major in standard tuning, every window from (3, 5) round the neck; the filter drops stretches.
golden c-major C E G
golden c-major --tuning E,A,D,G,B,E C E G
golden c-major C,E,G
golden c-major-filter --filter C E G
golden c-major-filter --tuning=E,A,D,G,B,E C E G --filter
golden d-major-drop-d --tuning D,A,D,G,B,E D F# A

# A tuning name comes from chords.cfg in the working directory, exactly or in another case.
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"
positions --tuning D,A,D,G,B,E D F# A
cp "$tmp/out" "$tmp/by-notes"
positions --tuning "Drop D" D F# A
diff -u "$tmp/by-notes" "$tmp/out" || fail "--tuning 'Drop D' differs from --tuning D,A,D,G,B,E"
positions --tuning "drop d" D F# A
diff -u "$tmp/by-notes" "$tmp/out" || fail "--tuning 'drop d' differs from --tuning D,A,D,G,B,E"

# No fingering at all: only the empty line that ends the chord.
positions --root D C E G
[[ "$(od -An -c "$tmp/out" | tr -d ' ')" == '\n' ]] || fail "root outside the chord printed: $(cat "$tmp/out")"
positions C E
[[ "$(od -An -c "$tmp/out" | tr -d ' ')" == '\n' ]] || fail "two notes printed: $(cat "$tmp/out")"

# Batch: each line's chord as if given alone, one after the other.
(cd "$tmp/work" && "$cli" positions --filter - >"$tmp/batch") <<'CHORDS'
C E G
D: C E G
c e g
CHORDS
{ cat "$golden/positions-c-major-filter.txt"; echo; cat "$golden/positions-c-major-filter.txt"; } >"$tmp/want"
diff -u "$tmp/want" "$tmp/batch" || fail "batch differs from three single runs"

"$cli" positions --help | grep '^usage: velmora-cli positions' >/dev/null || fail "positions --help shows no usage"

# Errors: exit status 2 and one line that names the fault.
refuse positions "'H'" C H G
refuse positions "more than six" C C# D D# E F F#
refuse positions "no notes"
refuse positions "unknown option '--frets'" --frets 2 C E G
refuse positions "--tuning needs" C E G --tuning
refuse positions "unknown tuning 'Drop Q'" --tuning "Drop Q" C E G
refuse positions "unknown tuning 'E,A,D,G,B'" --tuning E,A,D,G,B C E G
refuse positions "give no notes" - C E G
rm "$tmp/work/chords.cfg"
# With none here, a velmora-cli in its build tree takes the tuning names from the source tree's.
(cd "$tmp/work" && "$cli" positions --tuning "Drop D" C E G) >/dev/null || fail "no chords.cfg here: Drop D is not found"
printf 'no entries here\r\n' >"$tmp/work/chords.cfg"
refuse_status 1 positions "No chords in chords.cfg" --tuning "Drop D" C E G

# A bad line ends the batch; the chords before it are answered.
status=0
printf 'C E G\nC Q G\nA C E\n' | (cd "$tmp/work" && "$cli" positions -) >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 ]] || fail "batch with a bad line: exit status $status, expected 2"
diff -u "$golden/positions-c-major.txt" "$tmp/out" || fail "batch with a bad line: the first chord differs"
grep -q "line 2: unknown note name 'Q'" "$tmp/err" || fail "batch error: $(cat "$tmp/err")"

echo "test-positions: ok"
