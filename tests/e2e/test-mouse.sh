#!/usr/bin/env bash
# Velmora on the shipped chords.cfg, driven with the mouse: the start-up chord on both
# instruments, presses on the strings, at the nut and on the keys, each changing only the marks
# it concerns and the Chord and Inversion boxes, and the repaint after the window comes back
# from being minimised, which names the fretboard's chord again and keeps the lit keys.
# Usage: test-mouse.sh VELMORA VELMORA_CLI
# shellcheck disable=SC2046  # the boxes are lists of numbers, split on purpose
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
[ -x "$VELMORA_CLI" ] || fail "no velmora-cli binary given"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"

# The first C-major position as velmora-cli lists it, frets of strings 6 to 1 ('x' muted).
listing="$(timeout 20 "$VELMORA_CLI" positions C E G)" || fail "velmora-cli positions C E G failed"
first="$(awk '$1 != "window" && NF == 6 { print; exit }' <<<"$listing")"
[ -n "$first" ] || fail "velmora-cli lists no position of C major"
read -r -a listed <<<"$first"
frets=(unused)
for s in 1 2 3 4 5 6; do
  f="${listed[6 - s]}"
  [ "$f" = x ] && f=-1
  frets+=("$f")
done
note "first C-major position, strings 1 to 6: ${frets[*]:1}"
# The presses below start from this shape: string 6 muted, strings 2 and 5 fretted, 1 open.
if ! [ "${frets[6]}" -eq -1 ] || ! [ "${frets[5]}" -gt 0 ] || ! [ "${frets[2]}" -gt 0 ] || ! [ "${frets[1]}" -eq 0 ]; then
  fail "the first C-major position (${frets[*]:1}) does not have the shape the presses expect"
fi

# Canvas geometry.
dot_x() { echo $((27 * $1 + 17)); }
string_y() { echo $((23 * $1 + 19)); }
offsets=(0 0 14 27 41 54 81 95 108 122 135 149 162)
kinds=(- R k B k L R k B k B k L) # white key with a black one on its Right, Both sides, Left; blacK
names=(- C C# D D# E F F# G G# A A# B)
key_note() { echo $((($1 - 1) % 12 + 1)); }
key_x() { echo $((30 + 189 * (($1 - 1) / 12) + offsets[$(key_note "$1")])); }
# A point inside a key's figure: the lower part of a white key, the middle of a black one.
key_point() {
  local x kind
  x="$(key_x "$1")"
  kind="${kinds[$(key_note "$1")]}"
  if [ "$kind" = k ]; then echo "$((x + 13)) 250"; else echo "$((x + 14)) 320"; fi
}

top=0 # the canvas's first row in the window's pictures; set once the window is painted
# A box "left top right bottom" of canvas pixels, inclusive, in picture rows.
box() { echo "$1 $(($2 + top)) $3 $(($4 + top))"; }
dot_box() {
  local x y
  x="$(dot_x "$1")"
  y="$(string_y "$2")"
  box $((x - 11)) $((y - 10)) $((x + 10)) $((y + 10))
}
open_note_box() { box 7 $((23 * $1 + 12)) 22 $((23 * $1 + 26)); }
key_boxes() {
  local x n name_x
  x="$(key_x "$1")"
  n="$(key_note "$1")"
  case "${kinds[n]}" in
    R) box "$x" 200 $((x + 19)) 290 && box "$x" 290 $((x + 27)) 339 ;;
    B) box $((x + 8)) 200 $((x + 19)) 290 && box "$x" 290 $((x + 27)) 339 ;;
    L) box $((x + 8)) 200 $((x + 27)) 290 && box "$x" 290 $((x + 27)) 339 ;;
    k) box $((x + 5)) 200 $((x + 21)) 290 ;;
  esac
  if [ "${#names[n]}" -eq 1 ]; then name_x=$((x + 10)); else name_x=$((x + 5)); fi
  box "$name_x" 178 $((name_x + 8 * ${#names[n]} - 1)) 192
}
chord_boxes() { box 408 370 678 400 && box 408 423 678 453; }

# Pixel checks ("x y colour label", picture rows) of the fretboard's marks for frets 1..24: on
# the dot's centre column, above its note name, a pressed fret is window colour; any other has
# its string line at the centre. Then every key's colour.
fret_checks() {
  local s f x y
  for s in 1 2 3 4 5 6; do
    y=$(($(string_y "$s") + top))
    for f in $(seq 24); do
      x="$(dot_x "$f")"
      if [ "${frets[s]}" -eq "$f" ]; then
        echo "$x $((y - 9)) $window_colour dot at fret $f of string $s"
      else
        echo "$x $y $white_colour string line at fret $f of string $s"
      fi
    done
  done
}
key_checks() {
  local k colour px py
  for k in $(seq 41); do
    read -r px py <<<"$(key_point "$k")"
    if [ "${lit[k]:-0}" -eq 1 ]; then
      colour="$lit_colour"
    elif [ "${kinds[$(key_note "$k")]}" = k ]; then
      colour="$black_colour"
    else
      colour="$white_colour"
    fi
    echo "$px $((py + top)) $colour key $k"
  done
}
expect_marks() {
  local file=$1 checks
  mapfile -t checks < <(fret_checks; key_checks)
  e2e_expect_pixels "$file" "${checks[@]}"
}
# Whether an open string's note is written left of the nut: any pixel there not window colour.
open_note_written() {
  [ "$(e2e_count_colour "$1" 7 $((23 * $2 + 12 + top)) 16 15 "$window_colour")" -lt 240 ]
}
# The Chord and Inversion boxes of two pictures alike.
same_chord_boxes() {
  e2e_same_region "$1" 408 $((370 + top)) "$2" 408 $((370 + top)) 271 31 &&
    e2e_same_region "$1" 408 $((423 + top)) "$2" 408 $((423 + top)) 271 31
}

step=0
shot=""
previous=""
# Presses at a canvas point and waits for the picture to change; $previous and $shot are the
# pictures before and after.
press() {
  local x=$1 y=$2 button=$3
  step=$((step + 1))
  previous="$shot"
  shot="$E2E_TMP/step-$step.png"
  e2e_press "$id" "$x" $((y + top)) "$button"
  e2e_wait_new_picture "$id" "$previous" "$shot" 10
}

dir="$(e2e_workdir "$shipped")"
e2e_start_wm
e2e_start_velmora "$dir"
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"
e2e_wait_wm_state "$id" Normal 20
top="$(e2e_wait_canvas "$id" "$E2E_TMP/first.png")"
# The pointer rests on the window, in no zone, before the picture counts as the start-up one.
timeout 10 xdotool mousemove --window "$id" 5 $((5 + top)) || fail "could not move the pointer"
shot="$E2E_TMP/startup.png"
e2e_wait_still_picture "$id" "$shot" 10
startup="$shot"

# Start-up: C major lit on keys 13, 17 and 20 and fingered as listed; a chord name in its box.
lit=()
lit[13]=1 lit[17]=1 lit[20]=1
expect_marks "$shot"
[ "$(e2e_count_colour "$shot" 409 $((371 + top)) 269 29 "$board_colour")" -lt $((269 * 29)) ] ||
  fail "the Chord box is empty after start-up"
for s in 1 2 3 4 5 6; do
  if [ "${frets[s]}" -eq 0 ]; then
    open_note_written "$shot" "$s" || fail "no open note left of the nut on string $s"
  else
    ! open_note_written "$shot" "$s" || fail "an open note stands left of the nut on string $s, which is not open"
  fi
done
note "ok: start-up chord on the fretboard, the keyboard and in the Chord box"

# A muted string pressed at fret 3: the dot appears, the chord is named anew.
press "$(dot_x 3)" "$(string_y 6)" 1
frets[6]=3
expect_marks "$shot"
e2e_expect_changes_within "$previous" "$shot" "fret 3 of the muted string 6" $(dot_box 3 6) $(chord_boxes)

# A fretted string pressed at another fret: the dot moves.
old=${frets[5]}
new=$((old + 2))
press "$(dot_x "$new")" "$(string_y 5)" 1
frets[5]=$new
expect_marks "$shot"
e2e_expect_changes_within "$previous" "$shot" "fret $new of string 5, fretted at $old" \
  $(dot_box "$old" 5) $(dot_box "$new" 5) $(chord_boxes)

# The nut: a fretted string becomes open, an open one muted.
old=${frets[2]}
press 15 "$(string_y 2)" 1
frets[2]=0
expect_marks "$shot"
open_note_written "$shot" 2 || fail "the nut press left no open note on string 2"
e2e_expect_changes_within "$previous" "$shot" "the nut on string 2, fretted at $old" \
  $(dot_box "$old" 2) $(open_note_box 2) $(chord_boxes)

press 15 "$(string_y 1)" 1
frets[1]=-1
expect_marks "$shot"
! open_note_written "$shot" 1 || fail "the nut press left the open note of string 1"
e2e_expect_changes_within "$previous" "$shot" "the nut on the open string 1" $(open_note_box 1) $(chord_boxes)
fretboard_chord="$shot"

# A key pressed twice: lit, then as it was.
unpressed="$shot"
read -r px py <<<"$(key_point 15)"
press "$px" "$py" 1
lit[15]=1
expect_marks "$shot"
e2e_expect_changes_within "$previous" "$shot" "key 15 lit" $(key_boxes 15) $(chord_boxes)
press "$px" "$py" 1
lit[15]=0
expect_marks "$shot"
e2e_expect_changes_within "$unpressed" "$shot" "key 15 pressed twice" $(chord_boxes)

# A black key lit, then the right button on the keyboard unlights every key: no notes, so both
# boxes read as the Inversion box did after start-up.
read -r px py <<<"$(key_point 14)"
press "$px" "$py" 1
lit[14]=1
expect_marks "$shot"
e2e_expect_changes_within "$previous" "$shot" "key 14 lit" $(key_boxes 14) $(chord_boxes)
press "$px" "$py" 3
lit=()
expect_marks "$shot"
e2e_expect_changes_within "$previous" "$shot" "the right button on the keyboard" \
  $(key_boxes 13) $(key_boxes 14) $(key_boxes 17) $(key_boxes 20) $(chord_boxes)
e2e_same_region "$shot" 408 $((370 + top)) "$startup" 408 $((423 + top)) 271 31 ||
  fail "the Chord box after unlighting every key does not read as the start-up Inversion box"
e2e_same_region "$shot" 408 $((423 + top)) "$startup" 408 $((423 + top)) 271 31 ||
  fail "the Inversion box after unlighting every key does not read as at start-up"
note "ok: no keys lit, no chord named"

# D major on the keys: its name replaces the fretboard's chord in the boxes.
for k in 15 19 22; do
  read -r px py <<<"$(key_point "$k")"
  press "$px" "$py" 1
  lit[k]=1
done
expect_marks "$shot"
! same_chord_boxes "$shot" "$fretboard_chord" || fail "the keys' chord is named as the fretboard's"
before_minimise="$shot"

# Minimised and restored: the repaint names the fretboard's chord again and keeps the lit keys;
# the rest of the picture is as it was.
timeout 10 xdotool windowminimize "$id" || fail "could not minimise the window"
e2e_wait_wm_state "$id" Iconic 10
timeout 10 xdotool windowmap "$id" || fail "could not map the window again"
e2e_wait_wm_state "$id" Normal 10
shot="$E2E_TMP/restored.png"
e2e_wait_new_picture "$id" "$before_minimise" "$shot" 10
expect_marks "$shot"
same_chord_boxes "$shot" "$fretboard_chord" ||
  fail "after the restore the boxes do not name the fretboard's chord as its last press did"
e2e_expect_changes_within "$before_minimise" "$shot" "the restore" $(chord_boxes)

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
