#!/usr/bin/env bash
# velmora-cli song as a user runs it on songs kept in ChordPro: the chord grid as text, PDF
# songbooks read back with pdftotext (a chord standing over its syllable by -bbox, a page a
# song, lyrics in any script), SVG and PNG pictures a song, the ChordPro text transposed down and
# up again, warnings that do not stop the song, and the errors that do.
source "$(dirname "$0")/lib.sh"
songs="$here/songs"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# song ARGS...: runs in the working directory; exit 0 and nothing on standard error.
song() {
  (cd "$tmp/work" && "$cli" song "$@") >"$tmp/out" 2>"$tmp/err" || fail "song $* exited with $?: $(cat "$tmp/err")"
  [[ ! -s "$tmp/err" ]] || fail "song $* warned: $(cat "$tmp/err")"
}

# warned ARGS...: exit 0, the warnings left in $tmp/err.
warned() {
  (cd "$tmp/work" && "$cli" song "$@") >"$tmp/out" 2>"$tmp/err" || fail "song $* exited with $?: $(cat "$tmp/err")"
}

# The chord grid as a chart prints it: the easiest fingerings, string 6 first, and their fingers.
song --chords "$songs/swing-low.cho"
printf 'D\tx x 0 2 3 2\tx x 0 1 3 2\nG\t3 2 0 0 0 3\t2 1 0 0 0 3\nA7\tx 0 2 0 2 0\tx 0 1 0 2 0\n' >"$tmp/want"
diff -u "$tmp/want" "$tmp/out" || fail "the chord grid of Swing Low"
# A whole tone down it is in C: C, F and G7, F as the barre.
song --chords --transpose -2 "$songs/swing-low.cho"
printf 'C\tx 3 2 0 1 0\tx 3 2 0 1 0\nF\t1 3 3 2 1 1\t1 3 4 2 1 1\nG7\t3 2 0 0 0 1\t3 2 0 0 0 1\n' >"$tmp/want"
diff -u "$tmp/want" "$tmp/out" || fail "the chord grid of Swing Low in C"
# A song's own {transpose} adds to the command's; standard input is a song as well.
{ printf '{transpose: 2}\n'; cat "$songs/swing-low.cho"; } >"$tmp/work/up.cho"
song --chords --transpose -4 up.cho
diff -u "$tmp/want" "$tmp/out" || fail "{transpose: 2} and --transpose -4 is not a whole tone down"
(cd "$tmp/work" && "$cli" song --chords - <"$songs/swing-low.cho") >"$tmp/stdin" || fail "song --chords -"
song --chords "$songs/swing-low.cho"
cmp "$tmp/out" "$tmp/stdin" || fail "standard input read another song"
# A shape the song defines is drawn as defined; the song's capo means its chords are shapes.
printf '{capo: 2}\n{define: G base-fret 1 frets 3 2 0 0 3 3 fingers 2 1 0 0 3 4}\n[G]Home, [C]home on the range\n' >"$tmp/work/home.cho"
song --chords home.cho
printf 'G\t3 2 0 0 3 3\t2 1 0 0 3 4\nC\tx 3 2 0 1 0\tx 3 2 0 1 0\n' >"$tmp/want"
diff -u "$tmp/want" "$tmp/out" || fail "a defined shape, or the shape above the song's capo"

# The command's capo: A sounds, played in the G shape above fret 2, titled as a chord sheet's.
printf '[A]Oh, my [D]darling\n' >"$tmp/work/darling.cho"
song --chords --capo 2 darling.cho
printf 'A (G shape)\t3 2 0 0 0 3\t2 1 0 0 0 3\nD (C shape)\tx 3 2 0 1 0\tx 3 2 0 1 0\n' >"$tmp/want"
diff -u "$tmp/want" "$tmp/out" || fail "the shapes above --capo 2"
# A song fingered together keeps ii-V-I in Eb at the first frets; --each takes each alone.
printf '[Fm7]Sing it [Bb7]once, and [Ebmaj7]then\n' >"$tmp/work/eb.cho"
song --chords eb.cho
[[ "$(sed -n 3p "$tmp/out")" == $'Ebmaj7\tx x 1 3 3 3\tx x 1 3 3 3' ]] || fail "Ebmaj7 fingered with the song: $(sed -n 3p "$tmp/out")"
song --chords --each eb.cho
[[ "$(sed -n 3p "$tmp/out")" == $'Ebmaj7\tx 6 8 7 8 6\tx 1 3 2 4 1' ]] || fail "Ebmaj7 alone: $(sed -n 3p "$tmp/out")"

# Written back: only the chords and the key move; down and up again gives the file's bytes, its
# byte order mark and CR LF too.
song --transpose -2 --output down.cho "$songs/amazing-grace.chopro"
grep -q $'^{key: F}\r$' "$tmp/work/down.cho" || fail "the key did not follow the chords"
grep -q $'^A\\[F\\]mazing \\[F7\\]grace, how \\[Bb\\]sweet the \\[F\\]sound\r$' "$tmp/work/down.cho" ||
  fail "Amazing Grace in F: $(sed -n 9p "$tmp/work/down.cho")"
song --transpose 2 --output back.chopro down.cho
cmp "$songs/amazing-grace.chopro" "$tmp/work/back.chopro" || fail "down and up again is not the original"
for n in 1 5 7 11; do
  song --transpose "$n" --output up.pro "$songs/rising-sun.cho"
  song --transpose "-$n" --output again.crd up.pro
  cmp "$songs/rising-sun.cho" "$tmp/work/again.crd" || fail "up and down by $n is not the original"
done
# Files of songs written as one: each after the first starts with {new_song}.
song --output two.cho "$songs/swing-low.cho" "$songs/rising-sun.cho"
[[ "$(grep -c '^{new_song}$' "$tmp/work/two.cho")" == 1 ]] || fail "two songs are not joined by one {new_song}"
song --chords two.cho
[[ "$(cut -f1 "$tmp/out" | tr '\n' ' ')" == "D G A7 Am C F E " ]] || fail "the songs joined: $(cut -f1 "$tmp/out" | tr '\n' ' ')"

# Warnings name the file and the line and do not stop the song.
printf '{title: Oh! Susanna}\n[G]I come from Ala[D]bama\nWith a [Xq7]banjo on my knee\n{comment: unclosed\n' >"$tmp/work/warn.cho"
warned --output warn.svg warn.cho
[[ -s "$tmp/work/warn.svg" ]] || fail "a song with warnings was not written"
grep -q '^warn.cho:3: unknown chord "Xq7"' "$tmp/err" || fail "no warning of Xq7: $(cat "$tmp/err")"
grep -q '^warn.cho:4: directive "{comment" has no closing "}"' "$tmp/err" || fail "no warning of the open directive: $(cat "$tmp/err")"
[[ "$(wc -l <"$tmp/err")" == 2 ]] || fail "warnings: $(cat "$tmp/err")"
grep -q '>Xq7</text>' "$tmp/work/warn.svg" || fail "the chord that cannot be read is not printed as written"
grep -q '>{comment: unclosed</text>' "$tmp/work/warn.svg" || fail "the open directive is not printed as lyrics"
(cd "$tmp/work" && "$cli" song --chords - <warn.cho) >/dev/null 2>"$tmp/err" || fail "song --chords - warned and failed"
grep -q '^-:3: unknown chord "Xq7"' "$tmp/err" || fail "standard input's warnings: $(cat "$tmp/err")"

# SVG: a picture a song, its texts without brackets.
song --output swing.svg "$songs/swing-low.cho"
grep -q '>Swing low, sweet chariot,</text>' "$tmp/work/swing.svg" || fail "the lyric line is not in swing.svg"
if grep -q '<text[^>]*>[^<]*[][]' "$tmp/work/swing.svg"; then fail "brackets printed in swing.svg"; fi
song --output book.svg "$songs/swing-low.cho" "$songs/amazing-grace.chopro" "$songs/rising-sun.cho"
[[ ! -e "$tmp/work/book.svg" ]] || fail "book.svg written for three songs"
for pair in "01:Swing Low, Sweet Chariot" "02:Amazing Grace" "03:The House of the Rising Sun"; do
  grep -q "<title>${pair#*:}</title>" "$tmp/work/book-${pair%%:*}.svg" || fail "book-${pair%%:*}.svg is not ${pair#*:}"
done
grep -q 'font-family="'"'"'Liberation Mono'"'"'[^>]*>e|-----0-----0-----|</text>' "$tmp/work/book-03.svg" ||
  fail "the tab is not fixed-pitch as written"
grep -q '>| Am . C . | D . F . | Am . E . | Am . E . |</text>' "$tmp/work/book-03.svg" || fail "the grid is not as written"
song --transpose 3 --output up.svg "$songs/rising-sun.cho"
grep -q '>| Cm . Eb . | F . Ab . | Cm . G . | Cm . G . |</text>' "$tmp/work/up.svg" || fail "the grid is not transposed"

if [[ "${VELMORA_PNG:-}" == 1 ]]; then
  # bbox FILE: one line a word: page, word, xMin, yMin, xMax, yMax (points).
  bbox() {
    pdftotext -bbox "$1" - | awk '/<page /{ p++ } /<word / {
      split($0, a, "\""); w = $0; sub(/^.*">/, "", w); sub(/<\/word>.*$/, "", w)
      print p, w, a[2], a[4], a[6], a[8] }'
  }
  # over FILE CHORD WORD [SHIFT]: CHORD stands right above WORD, SHIFT points into it.
  over() {
    bbox "$1" | awk -v chord="$2" -v word="$3" -v shift="${4:-0}" '
      { page[NR] = $1; w[NR] = $2; x[NR] = $3; top[NR] = $4; bottom[NR] = $6 }
      END {
        for (i = 1; i <= NR; i++) if (w[i] == word)
          for (j = 1; j <= NR; j++) if (w[j] == chord && page[j] == page[i] && bottom[j] <= top[i] + 1 &&
              top[i] - bottom[j] < 12 && (x[j] - x[i] - shift)^2 < 0.25) exit 0
        exit 1 }'
  }
  width() { bbox "$1" | awk -v word="$2" '$2 == word { print $5 - $3; exit }'; }

  song --output swing.pdf "$songs/swing-low.cho"
  pdftotext "$tmp/work/swing.pdf" - >"$tmp/text"
  grep -qx 'Swing low, sweet chariot,' "$tmp/text" || fail "the lyric is not searchable text: $(head -20 "$tmp/text")"
  if grep -q '[][{}]' "$tmp/text"; then fail "brackets or braces printed: $(grep '[][{}]' "$tmp/text")"; fi
  over "$tmp/work/swing.pdf" G 'chariot,' || fail "G does not stand over 'chariot,'"
  over "$tmp/work/swing.pdf" A7 'home;' || fail "A7 does not stand over 'home;'"
  over "$tmp/work/swing.pdf" D Swing || fail "D does not stand over 'Swing'"
  over "$tmp/work/swing.pdf" G 'Swing' && fail "G stands over 'Swing'"
  # Within a word: D over the "ot" of chariot, as far in as "chari" is wide.
  printf 'Swing low, sweet [G]chari[D]ot,\nchari\n' >"$tmp/work/syllable.cho"
  song --output syllable.pdf syllable.cho
  over "$tmp/work/syllable.pdf" D 'chariot,' "$(width "$tmp/work/syllable.pdf" chari)" || fail "D does not stand over 'ot'"
  # A chord too wide for its syllable opens the line, as printed charts do: the rest of the word
  # moves with the next chord and a hyphen joins the two pieces.
  printf '[Cmaj7]A[G]men, and [D]a[G]men\n' >"$tmp/work/push.cho"
  song --no-diagrams --output push.pdf push.cho
  bbox "$tmp/work/push.pdf" | awk '$2 == "Cmaj7" { c = $5 } $2 == "G" && !g { g = $3 } END { exit !(g > c) }' ||
    fail "G was not pushed clear of Cmaj7"
  over "$tmp/work/push.pdf" Cmaj7 'A' || fail "Cmaj7 does not stand over the A of Amen"
  over "$tmp/work/push.pdf" G 'men,' || fail "the rest of Amen did not move under G"
  pdftotext -layout "$tmp/work/push.pdf" - | grep -q '^ *A  *-  *men, and a *- *men$' ||
    fail "the opened words are not joined by hyphens: $(pdftotext -layout "$tmp/work/push.pdf" - | head -3)"
  over "$tmp/work/push.pdf" D 'a' || fail "D does not stand over the a of amen"
  over "$tmp/work/push.pdf" G 'men' || fail "the rest of amen did not move under G"

  # A songbook: a page a song, in the order given, searchable in every script.
  song --output book.pdf "$songs/swing-low.cho" "$songs/amazing-grace.chopro" "$songs/rising-sun.cho"
  [[ "$(pdfinfo "$tmp/work/book.pdf" | awk '/^Pages:/ { print $2 }')" == 3 ]] || fail "three songs are not three pages"
  for pair in "1:Swing Low, Sweet Chariot" "2:Amazing Grace" "3:The House of the Rising Sun"; do
    pdftotext -f "${pair%%:*}" -l "${pair%%:*}" "$tmp/work/book.pdf" - | grep -qx "${pair#*:}" ||
      fail "page ${pair%%:*} is not ${pair#*:}"
  done
  pdftotext -f 2 -l 2 "$tmp/work/book.pdf" - | grep -qx '’Twas grace that taught my heart to fear,' ||
    fail "the curly apostrophe is not as typed"
  pdffonts "$tmp/work/book.pdf" | grep -q 'LiberationMono' || fail "the tab is not set in the fixed-pitch font"
  song --output scripts.pdf "$songs/scripts.cho"
  pdftotext "$tmp/work/scripts.pdf" - >"$tmp/text"
  for line in 'Alles schläft, einsam wacht.' 'Калинка, калинка, калинка моя!' 'さくら さくら やよいの空は'; do
    grep -qxF "$line" "$tmp/text" || fail "'$line' is not in scripts.pdf: $(cat "$tmp/text")"
  done
  song --paper letter --no-diagrams --output letter.pdf "$songs/swing-low.cho"
  pdfinfo "$tmp/work/letter.pdf" | grep -q '^Page size: *612 x 792 pts (letter)' || fail "letter.pdf is not letter"

  # PNG: a picture a song, as long as the song needs.
  song --output swing.png "$songs/swing-low.cho"
  [[ "$(identify -format '%w %h' "$tmp/work/swing.png")" == "1240 1754" ]] ||
    fail "swing.png is $(identify -format '%w x %h' "$tmp/work/swing.png")"
  song --size 300 --output book.png "$songs/swing-low.cho" "$songs/amazing-grace.chopro"
  [[ "$(identify -format '%w' "$tmp/work/book-02.png")" == 300 ]] || fail "book-02.png is not 300 wide"
else
  refuse song "built without Qt" --output x.pdf "$songs/swing-low.cho"
fi

# What stops a song: exit 2 (1 for the configuration), one line, nothing written.
refuse song "cannot read 'missing.cho': No such file or directory" --output x.svg missing.cho
mkdir "$tmp/work/folder.cho"
refuse song "cannot read 'folder.cho': Is a directory" --output x.svg folder.cho
: >"$tmp/work/empty.cho"
refuse song "'empty.cho' holds no song" --output x.svg empty.cho
printf '\177ELF\2\1\1\0\0\0' >"$tmp/work/program.cho"
refuse song "cannot read 'program.cho': not a text file" --output x.svg program.cho
refuse song "give the ChordPro files" --output x.svg
refuse song "give the file to write with --output" "$songs/swing-low.cho"
refuse song "give no --output with it" --chords --output x.svg "$songs/swing-low.cho"
refuse song "cannot tell the file type of 'x.txt'" --output x.txt "$songs/swing-low.cho"
refuse song "--size is the width of a .png" --size 400 --output x.svg "$songs/swing-low.cho"
for n in 25 -25 two 1.5 ""; do refuse song "--transpose needs semitones from -24 to 24" --transpose="$n" --chords "$songs/swing-low.cho"; done
refuse song "--capo needs a fret from 1 to 12" --capo 13 --chords "$songs/swing-low.cho"
refuse song "--diagrams needs top or bottom" --diagrams left --output x.svg "$songs/swing-low.cho"
refuse song "give no --diagrams with it" --no-diagrams --diagrams top --output x.svg "$songs/swing-low.cho"
refuse song "unknown option '--title'" --title x --output x.svg "$songs/swing-low.cho"
refuse song "give - at most once" --chords - -
refuse song "unknown tuning 'Nashville'" --tuning Nashville --chords "$songs/swing-low.cho"
refuse_status 1 song "cannot open the configuration missing.cfg" --config missing.cfg --chords "$songs/swing-low.cho"
refuse song "cannot write 'missing/x.svg'" --output missing/x.svg "$songs/swing-low.cho"
refuse song "cannot write 'missing/x.cho'" --output missing/x.cho "$songs/swing-low.cho"
# A set of pictures is written all or none.
mkdir "$tmp/work/set-02.svg"
refuse song "cannot write" --output set.svg "$songs/swing-low.cho" "$songs/rising-sun.cho"
[[ ! -e "$tmp/work/set-01.svg" ]] || fail "a failed set left set-01.svg"
[[ ! -e "$tmp/work/x.svg" && ! -e "$tmp/work/x.txt" ]] || fail "a refused run wrote a file"
[[ "$(ls -A "$tmp/work" | grep -c '^\.')" == 0 ]] || fail "a failed write left a temporary file: $(ls -A "$tmp/work")"

"$cli" song --help | grep -q '^usage: velmora-cli song' || fail "song --help shows no usage"
"$cli" --help | grep -q '^  song ' || fail "velmora-cli --help does not list song"

echo "test-song: ok"
