#!/usr/bin/env bash
# velmora-cli diagrams --svg and --png: one chord box per diagram of the text, named in its
# order, golden SVG text and a golden PNG, and all or none of the files written.
source "$(dirname "$0")/lib.sh"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# pictures ARGS...: runs diagrams in the working directory; stdout to $tmp/out.
pictures() {
  (cd "$tmp/work" && "$cli" diagrams "$@") >"$tmp/out" || fail "diagrams $* exited with $?"
}

# expect_files FOLDER NAME...: stdout lists FOLDER/NAME in order, and the folder holds exactly them.
expect_files() {
  local folder="$1"
  shift
  printf "$folder/%s\n" "$@" | diff -u - "$tmp/out" || fail "printed paths differ"
  printf '%s\n' "$@" | diff -u - <(ls -A "$tmp/work/$folder") || fail "$folder holds other files"
}

# numbered COUNT NAME EXT: the names 001-NAME.EXT ... COUNT-NAME.EXT.
numbered() {
  local n
  for n in $(seq 1 "$1"); do printf '%03d-%s%s\n' "$n" "$2" "$3"; done
}

# positions_in GOLDEN: how many positions a `positions` golden listing holds.
positions_in() { grep -c '^[x0-9]' "$golden/$1"; }

# SVG: every position of C major in the text's order; the one at the nut and the barre at fret 8
# are golden.
mkdir "$tmp/work/svg"
pictures --svg svg C E G
mapfile -t names < <(numbered "$(positions_in positions-c-major.txt)" C .svg)
expect_files svg "${names[@]}"
diff -u "$golden/svg/c-major-001-nut.svg" "$tmp/work/svg/001-C.svg" || fail "001-C.svg differs"
diff -u "$golden/svg/c-major-026-barre.svg" "$tmp/work/svg/026-C.svg" || fail "026-C.svg differs"

# The tuning reaches the pictures; a second run replaces the files, and DIR/ is DIR.
rm "$tmp/work/svg/"*
pictures --svg svg/ --tuning "Drop D" D F# A
mapfile -t names < <(numbered "$(positions_in positions-d-major-drop-d.txt)" D .svg)
expect_files svg "${names[@]}"

# A batch numbers on across its chords, with the filter; the diminished seventh's name is UTF-8
# inside and spelled out in the file name. The fourth has two muted strings.
rm "$tmp/work/svg/"*
printf 'C D# F# A\nC E\nC D# F\n' >"$tmp/batch"
pictures --filter --svg=svg - <"$tmp/batch"
mapfile -t names < <(numbered 8 Cdim7 .svg; echo 009-Cm-5add11.svg)
expect_files svg "${names[@]}"
diff -u "$golden/svg/c-dim7-004-muted.svg" "$tmp/work/svg/004-Cdim7.svg" || fail "004-Cdim7.svg differs"

# No diagram, no file.
rm "$tmp/work/svg/"*
pictures --svg svg C E
[[ ! -s "$tmp/out" && -z "$(ls -A "$tmp/work/svg")" ]] || fail "a chord without diagrams wrote pictures"

# Left-handed: the same boxes mirrored, string 1 on the left; only pictures are mirrored.
pictures --svg svg --left-handed C E G
diff -u "$golden/svg/c-major-001-nut-left.svg" "$tmp/work/svg/001-C.svg" || fail "left-handed 001-C.svg differs"
rm "$tmp/work/svg/"*
refuse diagrams "--left-handed mirrors the --svg and --png pictures" --left-handed C E G

# PNG: the nut position drawn at 140 pixels, one picture pixel per SVG unit, compared pixel by
# pixel below the name band, so a machine with other fonts still agrees; the band must hold ink.
if [[ "${VELMORA_PNG:-}" == 1 ]]; then
  mkdir "$tmp/work/png"
  pictures --png png --size 140 C E G
  mapfile -t names < <(numbered "$(positions_in positions-c-major.txt)" C .png)
  expect_files png "${names[@]}"
  png="$tmp/work/png/001-C.png"
  [[ "$(identify -format '%w %h' "$png")" == "140 160" ]] || fail "001-C.png is $(identify -format '%w x %h' "$png")"
  compare -metric AE -extract 140x130+0+30 "$golden/png/c-major-001-nut-140.png" "$png" null: 2>"$tmp/ae" ||
    fail "001-C.png differs from the golden PNG below the name in $(cat "$tmp/ae") pixels"
  ink="$(convert "$png" -crop 140x30+0+0 -format '%[fx:minima]' info:)"
  awk -v darkest="$ink" 'BEGIN { exit !(darkest < 0.5) }' || fail "001-C.png shows no chord name (darkest $ink)"
  cp "$png" "$tmp/first.png"
  pictures --png=png --size=101 C E G
  cmp "$tmp/first.png" "$png" >/dev/null && fail "--size 101 drew the same picture as --size 140"
  [[ "$(identify -format '%w %h' "$png")" == "101 115" ]] || fail "--size 101 gives $(identify -format '%w x %h' "$png")"
  pictures --png png C E G
  [[ "$(identify -format '%w %h' "$png")" == "280 320" ]] || fail "the default size is $(identify -format '%w x %h' "$png")"
  cp "$png" "$tmp/first.png"
  pictures --png png C E G
  cmp "$tmp/first.png" "$png" || fail "two runs drew different PNG bytes"
else
  refuse diagrams "built without Qt" --png . C E G
fi

# Wrong usage: exit 2, one line, nothing written.
refuse diagrams "only one of" --svg svg --output x.txt C E G
refuse diagrams "only one of" --svg svg --png svg C E G
refuse diagrams "--size is the width of --png" --svg svg --size 100 C E G
for size in 0 15 4097 12x ""; do
  refuse diagrams "--size needs a width" --png svg --size="$size" C E G
done
refuse diagrams "--svg needs a folder" C E G --svg
refuse diagrams "'H'" --svg svg C H G
rm -f "$tmp/work/svg/"*

# A folder that is missing or a file: one line, exit 2, nothing made.
refuse diagrams "cannot write into 'missing': No such file or directory" --svg missing C E G
[[ ! -e "$tmp/work/missing" ]] || fail "a refused run made the folder"
refuse diagrams "cannot write into 'chords.cfg': Not a directory" --svg chords.cfg C E G
if [[ $(id -u) -ne 0 ]]; then  # the superuser may write anywhere
  mkdir "$tmp/work/locked"
  chmod 555 "$tmp/work/locked"
  refuse diagrams "cannot write into 'locked': Permission denied" --svg locked C E G
fi

# A file that cannot be written midway (a folder in its place): the ones before it are removed
# again, and no temporary file stays.
mkdir "$tmp/work/svg/003-C.svg"
refuse diagrams "cannot write 'svg/003-C.svg'" --svg svg C E G
[[ "$(ls -A "$tmp/work/svg")" == 003-C.svg ]] || fail "a failed run left: $(ls -A "$tmp/work/svg")"
rmdir "$tmp/work/svg/003-C.svg"

# A bad line ends the batch and nothing is written.
printf 'C E G\nC Q G\n' | (cd "$tmp/work" && "$cli" diagrams --svg svg -) >"$tmp/out" 2>"$tmp/err" && fail "a bad batch line passed"
grep -q "line 2: unknown note name 'Q'" "$tmp/err" || fail "batch error: $(cat "$tmp/err")"
[[ ! -s "$tmp/out" && -z "$(ls -A "$tmp/work/svg")" ]] || fail "a bad batch wrote pictures"

echo "test-diagram-pictures: ok"
