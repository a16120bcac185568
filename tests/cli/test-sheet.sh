#!/usr/bin/env bash
# velmora-cli sheet as a user runs it: pages and names of a PDF (pdfinfo, pdftotext), a PDF page
# against the PNG of the same sheet, golden SVG sheets, left-handed and capo, a batch, errors.
source "$(dirname "$0")/lib.sh"

# sheet ARGS...: runs the command in the working directory, where the files land.
sheet() {
  (cd "$tmp/work" && "$cli" sheet "$@") >"$tmp/out" 2>"$tmp/err" || fail "sheet $* exited with $?: $(cat "$tmp/err")"
  [[ ! -s "$tmp/out" && ! -s "$tmp/err" ]] || fail "sheet $* printed: $(cat "$tmp/out" "$tmp/err")"
}

# words FILE: the words of a PDF's text, one a line (pdftotext may join a row of names).
words() { pdftotext "$@" - | tr -s ' \f' '\n\n' | grep -v '^$'; }

# pages FILE: the page count pdfinfo reads.
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

# The golden SVG of a small sheet; a batch with blank lines and repeats draws the same bytes.
sheet --title "Three & more" --output small.svg "C E G" "A C E" "D F# A" "G B D F"
diff -u "$golden/sheet/small.svg" "$tmp/work/small.svg" || fail "small.svg differs"
printf '\nC E G\n  \nA,C,E\nC E G\nD F# A\n\nG B D F\nA C E\n' >"$tmp/batch"
sheet --output=batch.svg --title="Three & more" - <"$tmp/batch"
cmp "$tmp/work/small.svg" "$tmp/work/batch.svg" || fail "the batch drew another sheet"

# Symbols: each box is titled as the symbol was written, with the easiest fingering and its
# finger numbers below the strings (F's barre is fingered 1 3 4 2 1 1, string 6 first).
sheet --config "$root/resources/chords.cfg" --output symbols.svg F Bbmaj7 C/G
texts="$(grep -o '<text[^>]*>[^<]*</text>' "$tmp/work/symbols.svg" | sed 's/<[^>]*>//g' | tr '\n' ' ')"
[[ "$texts" == "Tuning E A D G B E F 1 3 4 2 1 1 Bbmaj7 "*" C/G "* ]] || fail "symbol sheet texts: $texts"
# Notes are titled by the program's name, the root spelled as written; a chord the configuration
# does not list, and a power chord, are drawn all the same.
sheet --config "$root/resources/chords.cfg" --output flats.svg "Bb D F" "Eb G Bb Db" "A# D F" "C7(b9,#11)" E5
texts="$(grep -o '<text[^>]*>[^<]*</text>' "$tmp/work/flats.svg" | sed 's/<[^>]*>//g' | grep -v '^[0-4]$' | tr '\n' ' ')"
[[ "$texts" == "Tuning E A D G B E Bb Eb7 A# C7(b9,#11) E5 " ]] || fail "flat sheet texts: $texts"

# Left-handed with a capo: the golden boxes are mirrored and show the fingering above the capo,
# titled as the chords sound with the shapes played (A from the G shape, E from the D shape);
# the heading names the capo.
sheet --left-handed --capo 2 --output left-capo.svg "A C# E" "E G# B"
diff -u "$golden/sheet/left-capo.svg" "$tmp/work/left-capo.svg" || fail "left-capo.svg differs"
grep -q '>Tuning E A D G B E, capo 2<' "$tmp/work/left-capo.svg" || fail "no capo in the heading"
(cd "$tmp/work" && "$cli" positions --tuning F#,B,E,A,C#,F# A C# E) | sed -n 2p >"$tmp/capo-first"
[[ "$(cat "$tmp/capo-first")" == "x x x 0 0 10" ]] || fail "the finder's first A above a capo at 2 is $(cat "$tmp/capo-first")"
grep -q '>A (G shape)<' "$tmp/work/left-capo.svg" || fail "no 'A (G shape)' title under the capo"
sheet --capo 2 --output capo.svg "A C# E" "E G# B"
sheet --tuning F#,B,E,A,C#,F# --output raised.svg "A C# E" "E G# B"
diff <(grep -v '>Tuning' "$tmp/work/capo.svg" | sed 's/ ([^<]* shape)</</') \
  <(grep -v '>Tuning' "$tmp/work/raised.svg") >/dev/null ||
  fail "with a capo at 2 the boxes differ from those on strings tuned two semitones up"
cmp -s "$tmp/work/capo.svg" "$tmp/work/left-capo.svg" && fail "--left-handed changed nothing"

# The chords are fingered as a song: in ii-V-I in Eb, Ebmaj7 stays at the first frets by Fm7 and
# Bb7, the small D shape x x 1 3 3 3 (fingers 1 3 3 3); --each draws it as it is easiest alone,
# the A-shape barre at fret 6, x 6 8 7 8 6 (its box from fret 6, fingers 1 3 2 4 1). A chord
# given again is drawn once, as where it first appears.
# box_fingers FILE NAME: the texts after NAME's title up to the next title: a start fret, then
# the finger numbers.
box_fingers() {
  grep -o '<text[^>]*>[^<]*</text>' "$1" | sed 's/<[^>]*>//g' | awk -v name="$2" '
    $0 == name { on = 1; next } on && /^[0-9T]$/ { printf "%s ", $0; next } on { exit }'
}
sheet --config "$root/resources/chords.cfg" --output song.svg Fm7 Bb7 Ebmaj7 Fm7 Ebmaj7
[[ "$(box_fingers "$tmp/work/song.svg" Ebmaj7)" == "1 3 3 3 " ]] ||
  fail "song Ebmaj7 fingers: $(box_fingers "$tmp/work/song.svg" Ebmaj7)"
[[ "$(grep -c '>Ebmaj7<' "$tmp/work/song.svg")" == 1 ]] || fail "Ebmaj7 is not drawn once in the song"
sheet --config "$root/resources/chords.cfg" --each --output each.svg Fm7 Bb7 Ebmaj7 Fm7 Ebmaj7
[[ "$(box_fingers "$tmp/work/each.svg" Ebmaj7)" == "6 1 3 2 4 1 " ]] ||
  fail "--each Ebmaj7 fingers: $(box_fingers "$tmp/work/each.svg" Ebmaj7)"
# The thumb over the top is drawn T: D/F# with the thumb on the F#, string 5 damped by it.
sheet --config "$root/resources/chords.cfg" --output thumb.svg D/F#
[[ "$(box_fingers "$tmp/work/thumb.svg" D/F#)" == "T 1 3 2 " ]] || fail "D/F# fingers: $(box_fingers "$tmp/work/thumb.svg" D/F#)"

# A tuning name comes from the configuration and is named in the heading.
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"
sheet --tuning "drop d" --output drop.svg "D F# A"
grep -q '>Tuning Drop D: D A D G B E<' "$tmp/work/drop.svg" || fail "the tuning's name is not in the heading"
rm "$tmp/work/chords.cfg"

if [[ "${VELMORA_PNG:-}" == 1 ]]; then
  # A small song: every name once, repeats drawn once, the title and the tuning at the top.
  song=("A C E" "D F# A" "G B D" "C E G" "A C E" "E G# B" "D,F#,A" "F A C")
  sheet --title "Autumn Song" --output song.pdf "${song[@]}"
  [[ "$(pages "$tmp/work/song.pdf")" == 1 ]] || fail "song.pdf has $(pages "$tmp/work/song.pdf") pages"
  pdfinfo "$tmp/work/song.pdf" | grep '^Page size: *595 x 842 pts (A4)' >/dev/null || fail "song.pdf is not A4: $(pdfinfo "$tmp/work/song.pdf")"
  pdfinfo "$tmp/work/song.pdf" | grep '^Title: *Autumn Song$' >/dev/null || fail "song.pdf has no title"
  pdftotext "$tmp/work/song.pdf" - | grep 'Autumn Song' >/dev/null || fail "the title is not in the PDF's text"
  pdftotext "$tmp/work/song.pdf" - | grep 'Tuning E A D G B E' >/dev/null || fail "the tuning is not in the PDF's text"
  pdftotext "$tmp/work/song.pdf" - | grep -v '^Tuning ' | tr -s ' \f' '\n\n' >"$tmp/box-words"
  for name in Am D G C E F; do
    [[ "$(grep -cFx "$name" "$tmp/box-words")" == 1 ]] || fail "'$name' is not in song.pdf once: $(tr '\n' ' ' <"$tmp/box-words")"
  done

  # Sixty chords: twelve roots, five chord types, named as velmora-cli name names them, fill three
  # A4 pages of five rows of five, each name on its page; six columns fit them on two pages, and
  # letter paper is letter.
  notes=(C C# D D# E F F# G G# A A# B)
  chords=()
  for tonic in $(seq 0 11); do
    for shape in "0 4 7" "0 3 7" "0 4 7 10" "0 4 7 11" "0 3 7 10"; do
      chord=""
      for step in $shape; do chord+="${notes[$(((tonic + step) % 12))]} "; done
      chords+=("${chord% }")
    done
  done
  printf '%s\n' "${chords[@]}" >"$tmp/sixty.txt"
  mapfile -t names < <("$cli" name - <"$tmp/sixty.txt" | cut -f1)
  [[ ${#names[@]} -eq 60 ]] || fail "name gave ${#names[@]} names for the sixty chords"
  sheet --title Sixty --output sixty.pdf "${chords[@]}"
  [[ "$(pages "$tmp/work/sixty.pdf")" == 3 ]] || fail "sixty chords take $(pages "$tmp/work/sixty.pdf") pages, not 3"
  for page in 1 2 3; do
    words -f "$page" -l "$page" "$tmp/work/sixty.pdf" >"$tmp/page-words"
    first=$(((page - 1) * 25))
    for i in $(seq "$first" $((first + 24))); do
      [[ $i -lt 60 ]] || break
      grep -qFx -- "${names[$i]}" "$tmp/page-words" || fail "'${names[$i]}' is not on page $page of sixty.pdf"
    done
    grep -qFx Tuning "$tmp/page-words" || fail "page $page has no heading"
  done
  sheet --title Sixty --columns 6 --output sixty-6.pdf - <"$tmp/sixty.txt"
  [[ "$(pages "$tmp/work/sixty-6.pdf")" == 2 ]] || fail "six columns take $(pages "$tmp/work/sixty-6.pdf") pages, not 2"
  # Titles in any script: Greek, Cyrillic, Japanese, Hebrew and a chord symbol with signs that
  # Windows-1252 lacks come out of the PDF as typed, in fonts embedded with it.
  sheet --config "$root/resources/chords.cfg" --title "Οδός Песня 歌の日 שיר" --output scripts.pdf CΔ7 "D F# A"
  pdftotext "$tmp/work/scripts.pdf" - >"$tmp/scripts.txt"
  for typed in Οδός Песня 歌の日 שיר CΔ7; do
    grep -qF -- "$typed" "$tmp/scripts.txt" || fail "'$typed' is not in the PDF's text: $(tr '\n' ' ' <"$tmp/scripts.txt")"
  done
  pdfinfo "$tmp/work/scripts.pdf" | grep -qx 'Title: *Οδός Песня 歌の日 שיר' || fail "the PDF's title is not as typed"
  [[ "$(pdffonts "$tmp/work/scripts.pdf" | awk 'NR > 2 && $(NF - 4) != "yes"' | wc -l)" == 0 ]] ||
    fail "a font of scripts.pdf is not embedded: $(pdffonts "$tmp/work/scripts.pdf")"
  sheet --paper Letter --output=letter.pdf "${chords[@]:0:3}"
  pdfinfo "$tmp/work/letter.pdf" | grep '^Page size: *612 x 792 pts (letter)' >/dev/null || fail "letter.pdf is not letter"

  # The PNG of a sheet is the PDF's page drawn by another renderer: blurred a little (Poppler
  # draws hairlines solid, Qt antialiases them) no pixel may differ by 45% or more. Another box,
  # a missing box and name, a mirrored box, or one letter less in the title, does.
  sheet --title "Autumn Song" --output song.png "${song[@]}"
  [[ "$(identify -format '%w %h' "$tmp/work/song.png")" == "1240 1754" ]] || fail "song.png is $(identify -format '%w x %h' "$tmp/work/song.png")"
  pdftoppm -png -singlefile -scale-to-x 1240 -scale-to-y -1 "$tmp/work/song.pdf" "$tmp/pdf-page"
  convert "$tmp/pdf-page.png" -crop 1240x1754+0+0 +repage -blur 0x1.5 "$tmp/pdf-blurred.png"
  # agrees PNG: whether the PNG, blurred the same way, matches the PDF's page.
  agrees() {
    convert "$1" -blur 0x1.5 "$tmp/png-blurred.png"
    [[ "$(compare -metric AE -fuzz 45% "$tmp/pdf-blurred.png" "$tmp/png-blurred.png" null: 2>&1)" == 0 ]]
  }
  agrees "$tmp/work/song.png" || fail "song.png differs from page 1 of song.pdf"
  sheet --title "Autumn Song" --output other-box.png "A C E" "D F# A" "G B D" "C E G" "E G B" "F A C"
  agrees "$tmp/work/other-box.png" && fail "a sheet with another box agreed with song.pdf"
  sheet --title "Autumn Son" --output other-title.png "${song[@]}"
  agrees "$tmp/work/other-title.png" && fail "a sheet with another title agreed with song.pdf"
  sheet --title "Autumn Song" --output one-less.png "${song[@]:0:7}"
  agrees "$tmp/work/one-less.png" && fail "a sheet without its last chord agreed with song.pdf"
  sheet --left-handed --title "Autumn Song" --output left.png "${song[@]}"
  agrees "$tmp/work/left.png" && fail "a left-handed sheet agreed with song.pdf"

  sheet --size 300 --paper letter --output small.png "C E G"
  [[ "$(identify -format '%w %h' "$tmp/work/small.png")" == "300 388" ]] || fail "a letter PNG 300 wide is $(identify -format '%w x %h' "$tmp/work/small.png")"
  # One page as long as the boxes need: sixty chords in one picture.
  sheet --size 200 --output sixty.png "${chords[@]}"
  height="$(identify -format '%h' "$tmp/work/sixty.png")"
  [[ $height -gt 400 ]] || fail "sixty chords in a PNG 200 wide are only $height high"
  refuse sheet "too large" --size 4096 --columns 1 --output big.png "${chords[@]}"
else
  refuse sheet "built without Qt and writes .svg sheets only" --output song.pdf "C E G"
  refuse sheet "built without Qt and writes .svg sheets only" --output song.png "C E G"
fi

# Wrong usage and bad chords: exit 2, one line, no file.
refuse sheet "give the file to write with --output" "C E G"
refuse sheet "give the chords" --output x.svg
refuse sheet "cannot tell the file type of 'x.txt'" --output x.txt "C E G"
refuse sheet "--size is the width of a .png" --size 500 --output x.svg "C E G"
for capo in 0 13 x 2.5 ""; do refuse sheet "--capo needs a fret from 1 to 12" --capo="$capo" --output x.svg "C E G"; done
for columns in 0 11 two; do refuse sheet "--columns needs a number from 1 to 10" --columns "$columns" --output x.svg "C E G"; done
for size in 99 4097 12x; do refuse sheet "--size needs a width" --size "$size" --output x.png "C E G"; done
refuse sheet "--paper needs a4 or letter" --paper a5 --output x.svg "C E G"
refuse sheet "--title needs a text" --output x.svg "C E G" --title
refuse sheet "unknown option '--filter'" --filter --output x.svg "C E G"
refuse sheet "'-' reads the chords from standard input" --output x.svg - "C E G"
refuse sheet "unknown note name 'H'" --output x.svg "C E G" "C H G"
refuse sheet 'unknown chord "Cmj7"; did you mean Cmaj7' --config "$root/resources/chords.cfg" --output x.svg Cmj7
refuse sheet "no fingering of 'D:C E G'" --output x.svg "D:C E G"
refuse sheet "standard input holds no chord" --output x.svg -
refuse sheet "unknown tuning 'Nashville'" --config "$root/resources/chords.cfg" --tuning Nashville --output x.svg "C E G"
refuse_status 1 sheet "cannot open the configuration missing.cfg: No such file or directory" --config missing.cfg --output x.svg "C E G"
printf 'no entries here\r\n' >"$tmp/work/chords.cfg"
refuse_status 1 sheet "chords.cfg: No chords in chords.cfg" --tuning "Drop D" --output x.svg "C E G"
rm "$tmp/work/chords.cfg"
[[ ! -e "$tmp/work/x.svg" && ! -e "$tmp/work/x.txt" && ! -e "$tmp/work/x.png" ]] || fail "a refused run wrote a file"

# A bad line ends the batch: its number is named, and the sheet there before stays whole.
cp "$tmp/work/small.svg" "$tmp/kept.svg"
printf 'C E G\nC Q G\n' | (cd "$tmp/work" && "$cli" sheet --output small.svg -) >"$tmp/out" 2>"$tmp/err" && fail "a bad batch line passed"
grep -q "^velmora-cli sheet: line 2: unknown note name 'Q'" "$tmp/err" || fail "batch error: $(cat "$tmp/err")"
cmp "$tmp/kept.svg" "$tmp/work/small.svg" || fail "a failed run changed the sheet there before"

# Written as an editor writes: through a symbolic link, which stays a link.
mkdir "$tmp/work/real"
ln -s real/linked.svg "$tmp/work/link.svg"
sheet --output link.svg "C E G"
sheet --output direct.svg "C E G"
[[ -L "$tmp/work/link.svg" ]] || fail "the sheet replaced the symbolic link"
cmp "$tmp/work/direct.svg" "$tmp/work/real/linked.svg" || fail "the sheet did not reach the link's target"

# A file that cannot be written: one line, exit 2, nothing left behind.
refuse sheet "cannot write 'missing/x.svg'" --output missing/x.svg "C E G"
mkdir "$tmp/work/folder.svg"
refuse sheet "cannot write 'folder.svg'" --output folder.svg "C E G"
[[ -z "$(ls -A "$tmp/work/folder.svg")" ]] || fail "a failed write left files"
[[ "$(ls -A "$tmp/work" | grep -c '^\.')" == 0 ]] || fail "a failed write left a temporary file: $(ls -A "$tmp/work")"

"$cli" sheet --help | grep '^usage: velmora-cli sheet' >/dev/null || fail "sheet --help shows no usage"
"$cli" --help | grep '^  sheet ' >/dev/null || fail "velmora-cli --help does not list sheet"

echo "test-sheet: ok"
