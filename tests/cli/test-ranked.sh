#!/usr/bin/env bash
# Chord symbols, the ranked fingerings and the capo in velmora-cli positions and diagrams, as a
# user runs them.
source "$(dirname "$0")/lib.sh"

cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# run COMMAND ARGS...: in the working directory; stdout to $tmp/out.
run() {
  (cd "$tmp/work" && "$cli" "$@") >"$tmp/out" || fail "$* exited with $?"
}

# The easiest fingering of each chord, one line a chord: symbols and notes mixed.
(cd "$tmp/work" && "$cli" positions --best - >"$tmp/best") <<'CHORDS'
C
F
G
Bm
Am
D
E7
C7
Bbmaj7
C/G
D#
C E G
A: C E G
CHORDS
diff -u "$golden/positions-best-batch.txt" "$tmp/best" || fail "positions --best differs from positions-best-batch.txt"

# Every fingering, easiest first: the top of the list, the form of every line, the empty line at
# the end, the first line the --best one.
run positions --ranked Bm
cp "$tmp/out" "$tmp/ranked"
diff -u "$golden/positions-ranked-bm-top.txt" <(head -10 "$tmp/ranked") || fail "positions --ranked Bm: top differs"
token='(x|[0-9]|1[0-9]|2[0-4])'
finger='(x|[0-4]|T)'
bad="$(sed '$d' "$tmp/ranked" | grep -Ev "^$token( $token){5}  (none|$finger( $finger){5})$" || true)"
[[ -z "$bad" ]] || fail "positions --ranked Bm: malformed lines: $(head -3 <<<"$bad")"
[[ -z "$(tail -1 "$tmp/ranked")" ]] || fail "positions --ranked Bm does not end with an empty line"
run positions --best Bm
[[ "$(cat "$tmp/out")" == "$(head -1 "$tmp/ranked")" ]] || fail "--best is not the first of --ranked"
# The filter keeps fewer, all of them held by a hand.
run positions --ranked --filter Bm
(($(wc -l <"$tmp/out") < $(wc -l <"$tmp/ranked"))) || fail "--filter kept every fingering"
! grep -q 'none' "$tmp/out" || fail "--filter kept a fingering no hand holds"

# A slash chord: the lowest sounding pitch of every fingering is the bass, whichever string
# sounds it (Am/C's open A string lies below a C on string 6).
for chord in C/G Am/C D/F# G/B; do
  run positions --ranked "$chord"
  bass="$(sed -n 's|.*/||p' <<<"$chord")"
  lowest_notes="$(sed '$d' "$tmp/out" | awk '{
    split("40 45 50 55 59 64", open, " ")    # E2 A2 D3 G3 B3 E4 as MIDI numbers, string 6 first
    low = 1000
    for (s = 1; s <= 6; s++) if ($s != "x" && open[s] + $s < low) low = open[s] + $s
    split("C C# D D# E F F# G G# A A# B", name, " ")
    print name[low % 12 + 1]
  }' | sort -u)"
  [[ "$lowest_notes" == "$bass" ]] || fail "$chord: lowest pitches $(tr '\n' ' ' <<<"$lowest_notes"), not only $bass"
done
run positions C/G
grep -q '^window' "$tmp/out" || fail "positions C/G found no window"

# A symbol gives what its notes give, byte for byte.
run positions C
diff -u "$golden/positions-c-major.txt" "$tmp/out" || fail "positions C differs from positions C E G"
run positions --filter Bb
cp "$tmp/out" "$tmp/bb"
run positions --filter A# D F
diff -u "$tmp/out" "$tmp/bb" || fail "positions Bb differs from positions A# D F"
run positions 'G7(b13)'
cp "$tmp/out" "$tmp/g7b13"
run positions G B D Eb F
diff -u "$tmp/out" "$tmp/g7b13" || fail "positions G7(b13), which the configuration does not list, differs from its notes"
# A single word that is a note name and no symbol stays a note, as before.
run positions c
[[ "$(od -An -c "$tmp/out" | tr -d ' ')" == '\n' ]] || fail "positions c printed: $(cat "$tmp/out")"

# The capo: A on fret 2 is played as G; frets count from the capo and stay on the neck above it.
run positions --best --capo 2 A
[[ "$(cat "$tmp/out")" == "3 2 0 0 0 3  2 1 0 0 0 3" ]] || fail "--capo 2 A: $(cat "$tmp/out")"
run positions --capo 12 C E G
high="$(grep -v '^window' "$tmp/out" | tr ' ' '\n' | grep -E '^[0-9]+$' | sort -n | tail -1)"
((high <= 12)) || fail "--capo 12: fret $high beyond the neck above the capo"
grep -q '^window' "$tmp/out" || fail "--capo 12 C E G found no window"
run positions --capo 3 --ranked C E G
cp "$tmp/out" "$tmp/capo"
run positions --ranked --tuning G,C,F,A#,D,G C E G
diff -u <(grep -Ev '(^| )(2[2-4])( |$)' "$tmp/out") "$tmp/capo" ||
  fail "--capo 3 differs from the strings tuned three semitones up on a neck of 21 frets"

# A song fingered together: ii-V-I in Eb keeps the hand at the first frets for Ebmaj7; --each
# gives every chord's easiest alone, as --best does; blank lines of - are skipped, a chord with
# no fingering is an empty line, the capo counts as for --best.
run positions --song Fm7 Bb7 Ebmaj7
[[ "$(cat "$tmp/out")" == $'1 3 1 1 1 1  1 3 1 1 1 1\nx 1 3 1 3 1  x 1 3 1 4 1\nx x 1 3 3 3  x x 1 3 3 3' ]] ||
  fail "positions --song Fm7 Bb7 Ebmaj7: $(cat "$tmp/out")"
(cd "$tmp/work" && printf 'Fm7\n\nBb7\n  \nEbmaj7\n' | "$cli" positions --song -) >"$tmp/batch" || fail "positions --song - failed"
diff -u "$tmp/out" "$tmp/batch" || fail "positions --song - differs from the arguments"
run positions --song --each Fm7 Bb7 Ebmaj7
cp "$tmp/out" "$tmp/each"
(cd "$tmp/work" && printf 'Fm7\nBb7\nEbmaj7\n' | "$cli" positions --best -) >"$tmp/best-each" || fail "--best - failed"
diff -u "$tmp/best-each" "$tmp/each" || fail "positions --song --each differs from --best"
[[ "$(tail -1 "$tmp/each")" == "x 6 8 7 8 6  x 1 3 2 4 1" ]] || fail "--each Ebmaj7: $(tail -1 "$tmp/each")"
run positions --song "C E G" "D: C E G" Am
[[ "$(cat "$tmp/out")" == $'x 3 2 0 1 0  x 3 2 0 1 0\n\nx 0 2 2 1 0  x 0 2 3 1 0' ]] || fail "a song with no fingering of D:C E G: $(cat "$tmp/out")"
run positions --song --capo 2 A E
[[ "$(cat "$tmp/out")" == $'3 2 0 0 0 3  2 1 0 0 0 3\nx x 0 2 3 2  x x 0 1 3 2' ]] || fail "positions --song --capo 2 A E: $(cat "$tmp/out")"
refuse positions "--each goes with --song" --each C
refuse positions "give only one of --ranked, --best and --song" --song --best C
refuse positions "give the chords of the song" --song
refuse positions 'unknown chord "Cmj7"' --song C Cmj7
status=0
printf 'C\nCmj7\n' | (cd "$tmp/work" && "$cli" positions --song -) >"$tmp/out" 2>"$tmp/err" || status=$?
[[ $status -eq 2 && ! -s "$tmp/out" ]] || fail "a song with a bad line: status $status, printed $(cat "$tmp/out")"
grep -q 'line 2: unknown chord "Cmj7"' "$tmp/err" || fail "song batch error: $(cat "$tmp/err")"

# --config names where the chord types come from.
printf '^maj,1,5,8,1,5,8\r\n^power,1,8,1,8,1,8\r\n~u,1,1,1,1,1,1,1,1,1,1,1,1\r\n%%Standard,5,10,3,8,12,5\r\n' \
  >"$tmp/own.cfg"
run positions --ranked --config "$tmp/own.cfg" Epower
cp "$tmp/out" "$tmp/power"
run positions --ranked E B
diff -u "$tmp/out" "$tmp/power" || fail "--config: Epower differs from E B"
# A chord the configuration does not list is fingered all the same.
run positions --ranked --config "$tmp/own.cfg" 'Em7(b9)'
cp "$tmp/out" "$tmp/em7b9"
run positions --ranked E G B D F
diff -u "$tmp/out" "$tmp/em7b9" || fail "--config: Em7(b9) differs from E G B D F"

# Diagrams take symbols and the capo.
run diagrams C
diff -u "$golden/diagrams-c-major.txt" "$tmp/out" || fail "diagrams C differs from diagrams C E G"
run diagrams --capo 2 G
[[ "$(head -1 "$tmp/out")" == "F#, B, E, A, C#, F#" ]] || fail "diagrams --capo 2: header $(head -1 "$tmp/out")"
# With a capo, the diagrams are the positions on the neck above it, no more.
mkdir "$tmp/boxes"
run diagrams --capo 12 --svg "$tmp/boxes" E
boxes=$(wc -l <"$tmp/out")
run positions --capo 12 E
(($(grep -cv -e '^window' -e '^$' "$tmp/out") == boxes)) || fail "diagrams --capo 12: $boxes diagrams, positions differ"
# Their pictures are titled as the chord sounds, with the shape played above the capo.
rm "$tmp/boxes/"*
run diagrams --capo 2 --svg "$tmp/boxes" A
grep -q '>A (G shape)</text>' "$tmp/boxes/001-A.svg" || fail "diagrams --capo 2 A: no 'A (G shape)' title"
# A symbol names its diagrams as typed.
run diagrams C/G
[[ "$(sed -n 4p "$tmp/out" | tr -s ' ')" == " C/G C/G C/G C/G C/G C/G C/G " ]] || fail "diagrams C/G: $(sed -n 4p "$tmp/out")"
run diagrams - <<<$'Bbmaj7\nA# D F A'
grep -q 'Bbmaj7' "$tmp/out" || fail "diagrams Bbmaj7 is not named Bbmaj7"
grep -q 'A#maj7' "$tmp/out" || fail "diagrams A# D F A is not named as the window names it"

# Errors: one line; 2 for a bad symbol or option, 1 for a configuration that cannot be read.
refuse positions 'unknown chord "Cmj7"; did you mean Cmaj7, Cm7?' Cmj7
refuse positions 'unknown chord "Cmj7"; did you mean Cmaj7, Cm7?' --ranked Cmj7
refuse diagrams 'unknown chord "Cmj7"; did you mean Cmaj7, Cm7?' Cmj7
refuse positions "--capo needs a fret from 1 to 12" --capo 13 C
refuse positions "--capo needs a fret from 1 to 12" --capo 0 C
refuse positions "--capo needs a fret from 1 to 12" --capo x C
refuse diagrams "--capo needs a fret from 1 to 12" --capo 13 C
refuse positions "only one of --ranked and --best" --ranked --best C
refuse positions "--config needs" C --config
refuse positions "more than six different notes" C13#11/G
# More than six notes: the plain fifth is left out, as players do.
run positions --best C13#11
cp "$tmp/out" "$tmp/wide"
run positions --best C D E F# A Bb
diff -u "$tmp/out" "$tmp/wide" || fail "positions C13#11 differs from its notes without the fifth"
refuse_status 1 positions "cannot open the configuration missing.cfg: No such file or directory" --config missing.cfg Am
status=0
printf 'C E G\nAm\n' | (cd "$tmp/work" && "$cli" positions --best --config missing.cfg -) >"$tmp/out" 2>"$tmp/err" ||
  status=$?
[[ $status -eq 1 ]] || fail "batch with a symbol and no configuration: exit status $status, expected 1"
# A configuration named but missing is refused before the first line is read.
[[ ! -s "$tmp/out" ]] || fail "lines were answered with a missing configuration: $(cat "$tmp/out")"
grep -qx "velmora-cli positions: cannot open the configuration missing.cfg: No such file or directory" "$tmp/err" ||
  fail "batch error: $(cat "$tmp/err")"

"$cli" positions --help | grep -- '--ranked' >/dev/null || fail "positions --help does not tell of --ranked"
"$cli" diagrams --help | grep -- '--capo' >/dev/null || fail "diagrams --help does not tell of --capo"

echo "test-ranked: ok"
