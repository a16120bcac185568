#!/usr/bin/env bash
# velmora-cli diagrams as a user runs it: golden text of a chord and of a batch, tunings, the
# configuration, the saved form, errors.
source "$(dirname "$0")/lib.sh"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# diagrams ARGS...: runs the command in the working directory; stdout to $tmp/out.
diagrams() {
  (cd "$tmp/work" && "$cli" diagrams "$@") >"$tmp/out" || fail "diagrams $* exited with $?"
}

# golden NAME ARGS...: stdout against golden/diagrams-NAME.txt.
golden() {
  local name="$1"
  shift
  diagrams "$@"
  diff -u "$golden/diagrams-$name.txt" "$tmp/out" || fail "diagrams $*: differs from diagrams-$name.txt"
}

# The golden file as Save writes it: Windows-1252, CR LF after every line.
saved_form() {
  iconv -f UTF-8 -t WINDOWS-1252 "$golden/diagrams-$1.txt" | sed 's/$/\r/'
}

# C major: the tuning, two empty lines, then every position that positions lists, seven a block.
golden c-major C E G
golden c-major --tuning E,A,D,G,B,E --config chords.cfg C,E,G
golden c-major --root=C E G C

# One window for the whole batch: C dim7 in two blocks, two chords without a diagram, one more.
batch='C D# F# A
C E
D: C E G
C D# F'
golden batch --filter - <<<"$batch"

# --output writes exactly what Save writes and prints nothing; an old file is replaced whole.
printf 'an older and much longer file than the diagrams, %.0s' {1..200} >"$tmp/work/saved.txt"
diagrams --filter --output saved.txt - <<<"$batch"
[[ ! -s "$tmp/out" ]] || fail "--output printed: $(head -3 "$tmp/out")"
saved_form batch >"$tmp/want"
cmp "$tmp/want" "$tmp/work/saved.txt" || fail "--output saved.txt differs from diagrams-batch.txt in Windows-1252 with CR LF"
diagrams --output="$tmp/c-major.txt" C E G
saved_form c-major | cmp - "$tmp/c-major.txt" || fail "--output=FILE differs from diagrams-c-major.txt"

# A chord without a diagram leaves the cleared window: the header and two empty lines.
for chord in "C E" "--root D C E G"; do
  # shellcheck disable=SC2086  # the options and notes are separate words
  diagrams $chord
  [[ "$(cat "$tmp/out"; echo .)" == $'E, A, D, G, B, E\n\n\n.' ]] || fail "diagrams $chord printed: $(cat "$tmp/out")"
done

# A tuning by its notes or by its name in the configuration, exactly or in another case; the
# header names it.
diagrams --tuning D,A,D,G,B,E D F# A
cp "$tmp/out" "$tmp/by-notes"
[[ "$(head -1 "$tmp/out")" == "D, A, D, G, B, E" ]] || fail "drop D header: $(head -1 "$tmp/out")"
[[ $(wc -l <"$tmp/out") -gt 3 ]] || fail "D major in drop D has no diagram"
for name in "Drop D" "drop d"; do
  diagrams --tuning "$name" D F# A
  diff -u "$tmp/by-notes" "$tmp/out" || fail "--tuning '$name' differs from --tuning D,A,D,G,B,E"
done

# The configuration named by --config, not the one in the working directory.
mv "$tmp/work/chords.cfg" "$tmp/other.cfg"
golden c-major --config ../other.cfg C E G
diagrams --config ../other.cfg --tuning "Drop D" D F# A
diff -u "$tmp/by-notes" "$tmp/out" || fail "--config ../other.cfg: a tuning name is not looked up there"

# Run from its build tree with no chords.cfg in the working directory, velmora-cli takes the
# source tree's, as a newcomer's first commands expect, and --verbose says so.
(cd "$tmp/work" && "$cli" --verbose diagrams C E G) >"$tmp/out" 2>"$tmp/err" || fail "diagrams from the build tree: $(cat "$tmp/err")"
diff -u "$golden/diagrams-c-major.txt" "$tmp/out" || fail "diagrams from the build tree differs"
grep -q "reading the configuration $root/resources/chords.cfg (the source tree's" "$tmp/err" ||
  fail "--verbose does not name the source tree's file: $(cat "$tmp/err")"

"$cli" diagrams --help | grep '^usage: velmora-cli diagrams' >/dev/null || fail "diagrams --help shows no usage"

# A configuration Velmora would not start with: its message, exit status 1.
refuse_status 1 diagrams "cannot open the configuration missing.cfg: No such file or directory" --config missing.cfg C E G
printf 'no entries here\r\n' >"$tmp/work/bad.cfg"
refuse_status 1 diagrams "bad.cfg: No chords in chords.cfg" --config bad.cfg C E G
cp "$tmp/other.cfg" "$tmp/work/chords.cfg"

# Wrong usage: exit status 2 and one line that names the fault.
refuse diagrams "'H'" C H G
refuse diagrams "more than six" C C# D D# E F F#
refuse diagrams "no notes"
refuse diagrams "unknown option '--frets'" --frets 2 C E G
refuse diagrams "--tuning needs" C E G --tuning
refuse diagrams "--config needs" C E G --config
refuse diagrams "--output needs" C E G --output
refuse diagrams "unknown tuning 'Drop Q'" --tuning "Drop Q" C E G
refuse diagrams "give no notes" - C E G
refuse diagrams "cannot write 'missing/d.txt'" --output missing/d.txt C E G
mkdir "$tmp/work/folder"
refuse diagrams "cannot write 'folder'" --output folder C E G

# No partial file: an error leaves the output file as it was, or makes none.
cp "$tmp/work/saved.txt" "$tmp/before"
refuse diagrams "'H'" --output saved.txt C H G
refuse diagrams "unknown tuning" --output saved.txt --tuning "Drop Q" C E G
refuse diagrams "cannot write" --output missing/d.txt C E G
cmp "$tmp/before" "$tmp/work/saved.txt" || fail "a refused run changed the output file"
[[ ! -e "$tmp/work/missing" ]] || fail "a refused run made a folder"

# A bad line ends the batch; nothing is written, to stdout or to the file.
for output in "" "--output=batch.txt"; do
  status=0
  # shellcheck disable=SC2086  # no option at all when empty
  printf 'C E G\nC Q G\nA C E\n' | (cd "$tmp/work" && "$cli" diagrams $output -) >"$tmp/out" 2>"$tmp/err" || status=$?
  [[ $status -eq 2 ]] || fail "batch with a bad line ($output): exit status $status, expected 2"
  [[ ! -s "$tmp/out" ]] || fail "batch with a bad line ($output) printed: $(head -3 "$tmp/out")"
  grep -q "line 2: unknown note name 'Q'" "$tmp/err" || fail "batch error: $(cat "$tmp/err")"
done
[[ ! -e "$tmp/work/batch.txt" ]] || fail "a batch with a bad line left batch.txt"

echo "test-diagrams: ok"
