#!/usr/bin/env bash
# One user's path through Velmora on the shipped chords.cfg, under a window manager: About
# closed with Enter, a chord type and a tuning picked in the lists with the mouse, positions
# browsed with the arrow keys, scale mode and back with keypad 0, then D and A into the diagram
# window and its text saved through Save As. After each step the picture is checked against
# velmora-cli replay fed the same events: the lit keys, the fretboard's marks, which boxes hold
# text, the selected row of each list, and that no list moved but the one clicked.
# Usage: test-user-path.sh VELMORA VELMORA_CLI
# shellcheck disable=SC2046  # the boxes are lists of numbers, split on purpose
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
[ -x "$VELMORA_CLI" ] || fail "no velmora-cli binary given"
command -v iconv >/dev/null || fail "'iconv' is not installed"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"

# The replay's events so far, in its script language, and the state it reports after them, item
# by item and as printed.
events=()
declare -A want
state_text=""
replay_state() {
  local out line
  out="$(printf '%s\n' "${events[@]}" state | timeout 20 "$VELMORA_CLI" replay --config "$shipped" -)" ||
    fail "velmora-cli replay failed on: ${events[*]}"
  state_text="$out"
  want=()
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    if [[ "$line" == *" "* ]]; then want["${line%% *}"]="${line#* }"; else want["$line"]=""; fi
  done <<<"$out"
}
# The diagram text replay reports after the events, one line each.
replay_text() {
  printf '%s\n' "${events[@]}" text | timeout 20 "$VELMORA_CLI" replay --config "$shipped" - |
    sed -n 's/^|//p'
}

# Canvas geometry.
dot_x() { echo $((27 * $1 + 17)); }
string_y() { echo $((23 * $1 + 19)); }
offsets=(0 0 14 27 41 54 81 95 108 122 135 149 162)
black=(- 0 1 0 1 0 0 1 0 1 0 1 0)
key_note() { echo $((($1 - 1) % 12 + 1)); }
# A point inside a key's figure: the lower part of a white key, the middle of a black one.
key_point() {
  local n x
  n="$(key_note "$1")"
  x=$((30 + 189 * (($1 - 1) / 12) + offsets[n]))
  if [ "${black[n]}" -eq 1 ]; then echo "$((x + 13)) 250"; else echo "$((x + 14)) 320"; fi
}

top=0 # the canvas's first row in the window's pictures
box() { echo "$1 $(($2 + top)) $3 $(($4 + top))"; }

# Whether note n (1..12) is among the words of a list.
has_note() { [[ " $2 " == *" $1 "* ]]; }

# The marks the state asks for, as "x y colour label" checks in picture rows: on a dot's centre
# column above its note name a marked fret is window colour, an unmarked one shows its string
# line at the centre; then the colour of every key. Scale mode marks every fret whose note is in
# the scale, chord mode the frets of the fingering.
mark_checks() {
  local s f x y note marked fret k colour px py
  local -a frets tuning
  read -r -a frets <<<"${want[frets]}"
  read -r -a tuning <<<"${want[tuning]}"
  for s in 1 2 3 4 5 6; do
    y=$(($(string_y "$s") + top))
    fret="${frets[s - 1]}"
    for f in $(seq 24); do
      x="$(dot_x "$f")"
      note=$(((tuning[s - 1] + f - 1) % 12 + 1))
      if [ "${want[mode]}" = 2 ]; then has_note "$note" "${want[scale-notes]}" && marked=1 || marked=0
      else [ "$fret" -eq "$f" ] && marked=1 || marked=0; fi
      if [ "$marked" = 1 ]; then
        echo "$x $((y - 9)) $window_colour dot at fret $f of string $s"
      else
        echo "$x $y $white_colour string line at fret $f of string $s"
      fi
    done
  done
  for k in $(seq 41); do
    read -r px py <<<"$(key_point "$k")"
    if has_note "$k" "${want[keys]}"; then
      colour="$lit_colour"
    elif [ "${black[$(key_note "$k")]}" -eq 1 ]; then
      colour="$black_colour"
    else
      colour="$white_colour"
    fi
    echo "$px $((py + top)) $colour key $k"
  done
}

# Whether a region of canvas pixels holds anything but the given colour.
written() { [ "$(e2e_count_colour "$1" "$2" $(($3 + top)) "$4" "$5" "$6")" -lt $(($4 * $5)) ]; }

selected_rows() { e2e_selected_rows "$1" "$top"; }

# Checks a picture against the replay's state: marks and keys, open notes left of the nut, text
# in the Chord, Inversion and Scale boxes or none, and the selected rows of the lists, given the
# first row in view of each.
expect_state() {
  local file=$1 label=$2 checks s got wanted rows expected=() n name x y
  local -a frets tuning selected in_view
  read -r -a in_view <<<"$3"
  mapfile -t checks < <(mark_checks)
  e2e_expect_pixels "$file" "${checks[@]}"
  read -r -a frets <<<"${want[frets]}"
  read -r -a tuning <<<"${want[tuning]}"
  for s in 1 2 3 4 5 6; do
    if [ "${want[mode]}" = 2 ]; then has_note "${tuning[s - 1]}" "${want[scale-notes]}" && wanted=1 || wanted=0
    else [ "${frets[s - 1]}" -eq 0 ] && wanted=1 || wanted=0; fi
    if written "$file" 7 $((23 * s + 12)) 16 15 "$window_colour"; then got=1; else got=0; fi
    [ "$got" = "$wanted" ] || fail "$label: string $s's open note is $([ "$got" = 1 ] || echo "not ")written left of the nut"
  done
  for s in "chord 409 371" "inversion 409 424" "scale 409 477"; do
    read -r name x y <<<"$s"
    if written "$file" "$x" "$y" 269 29 "$board_colour"; then got=1; else got=0; fi
    [ -n "${want[$name]}" ] && wanted=1 || wanted=0
    [ "$got" = "$wanted" ] || fail "$label: the $name box is $([ "$got" = 1 ] && echo "written" || echo "empty"), replay has '${want[$name]}'"
  done
  read -r -a selected <<<"${want[lists]}"
  for n in 0 1 2 3; do
    rows=$((selected[n] - in_view[n]))
    if [ "${selected[n]}" -ge 0 ] && [ "$rows" -ge 0 ] && [ "$rows" -lt "$list_rows" ]; then expected+=("$rows"); else expected+=(-); fi
  done
  rows="$(selected_rows "$file")"
  [ "$rows" = "${expected[*]}" ] || fail "$label: the lists' selected rows in view are '$rows', not '${expected[*]}'"
  note "ok: $label: marks, keys, open notes, boxes and list selections as replay has them"
}

# Fails unless each named list (1..4) looks the same in both pictures.
lists_unmoved() {
  local before=$1 after=$2 label=$3 n
  shift 3
  for n in "$@"; do
    e2e_same_region "$before" "${list_left[n]}" $((list_top + top)) "$after" "${list_left[n]}" $((list_top + top)) \
      "${list_width[n]}" 137 || fail "$label: list $n changed"
  done
  note "ok: $label: lists $* unchanged"
}

step=0
shot=""
previous=""
# Where the pointer waits between steps: the main window's corner, in no zone, away from the
# diagram window (which opens at the screen's corner and would take the focus under it).
rest() { timeout 10 xdotool mousemove --window "$main" 700 $((530 + top)) || fail "could not move the pointer"; }
# Waits for the picture to change after an action; $previous and $shot are the pictures before
# and after.
changed() {
  step=$((step + 1))
  previous="$shot"
  shot="$E2E_TMP/step-$step.png"
  e2e_wait_new_picture "$main" "$previous" "$shot" 10
}
click() {
  e2e_press "$main" "$1" $(($2 + top)) 1
  rest
  changed
}
key() {
  timeout 10 xdotool key "$1" || fail "could not press $1"
  changed
}
wait_focus() {
  local focus
  focus="$(e2e_wait_focus "$1" 5)"
  [ "$focus" = "$1" ] || fail "the focus is on window '$focus', not on $1"
}

dir="$(e2e_workdir "$shipped")"
e2e_start_wm
e2e_start_velmora "$dir"
e2e_dismiss_about
main="$(e2e_find_window '^Velmora 32$' 20)"
e2e_wait_wm_state "$main" Normal 20
top="$(e2e_wait_canvas "$main" "$E2E_TMP/first.png")"
rest
shot="$E2E_TMP/startup.png"
e2e_wait_still_picture "$main" "$shot" 10
startup="$shot"
replay_state
startup_state="$state_text"
expect_state "$shot" "start-up" "0 0 0 0"

# The chord list scrolled with the wheel: Qt moves three rows a notch, so five bring row 15 to
# the top and row 17 (m7) into view; then a click on it.
chord_row=17
scrolled=15
timeout 10 xdotool mousemove --window "$main" 130 $((440 + top)) click --repeat 5 --delay 100 5 ||
  fail "could not turn the wheel"
rest
changed
lists_unmoved "$previous" "$shot" "the wheel on the chord list" 1 3 4
[ "$(selected_rows "$shot")" = "0 - 0 0" ] || fail "the wheel left the selected chord row in view"
click 130 $((list_top + 15 * (chord_row - scrolled) + 7))
events+=("list 2 $chord_row")
replay_state
expect_state "$shot" "chord row $chord_row" "0 $scrolled 0 0"
lists_unmoved "$startup" "$shot" "chord row $chord_row" 1 3 4

# Tuning row 1 (Drop D).
click 330 $((list_top + 15 + 7))
events+=("list 4 1")
replay_state
expect_state "$shot" "tuning row 1" "0 $scrolled 0 0"
lists_unmoved "$previous" "$shot" "tuning row 1" 1 2 3

# Browsing with the arrow keys changes the fretboard only.
wait_focus "$main"
for k in Up Right; do
  key "$k"
  events+=("key $k")
  replay_state
  expect_state "$shot" "$k" "0 $scrolled 0 0"
  e2e_expect_changes_within "$previous" "$shot" "$k" $(box 0 0 707 176)
done

# Keypad 0 switches to scale mode. With Num Lock off the key is KP_Insert, which the program
# takes for Insert (root list up); xdotool locks Num Lock for the press when it is off, and when
# it is on, unlocks it only after the press, so each press arrives as KP_0 with the keypad
# modifier: Numpad0. The program acts on presses only, and ignores Num Lock itself.
key KP_0
events+=("key Numpad0")
replay_state
[ "${want[mode]}" = 2 ] || fail "replay is not in scale mode after Numpad0"
# The lists go back to their first rows, each scrolled to show it.
expect_state "$shot" "scale mode" "0 0 0 0"

key KP_0
events+=("key Numpad0")
replay_state
# Only the remembered scale, which nothing shows in chord mode, may differ from start-up.
[ "$(grep -v '^scale-notes ' <<<"$state_text")" = "$(grep -v '^scale-notes ' <<<"$startup_state")" ] ||
  fail "replay does not report the start-up state after the second Numpad0"
e2e_same_region "$shot" 0 "$top" "$startup" 0 "$top" 708 536 ||
  fail "back in chord mode the canvas is not as at start-up"
note "ok: back in chord mode the canvas is as at start-up"

# D shows the diagram window with the text replay has, cell for cell: a cell holds ink exactly
# where the text has a character other than a space; the keys stay with the main window.
timeout 10 xdotool key d || fail "could not press D"
events+=("key D")
d_lines="$(replay_text | wc -l)"
diagrams="$(e2e_find_window '^Diagrams$' 20)"
wait_focus "$main"
text_top=-1
page="$E2E_TMP/diagrams.png"
for _ in $(seq 40); do
  e2e_screenshot "$diagrams" "$page"
  text_top="$(e2e_first_row_with "$page" 600 "255,255,255")"
  [ "$text_top" -gt 0 ] && break
  sleep 0.25
done
[ "$text_top" -gt 0 ] || fail "no white text area below a menu bar in the diagram window"
e2e_wait_still_picture "$diagrams" "$page" 10
shown="$(e2e_rgb_lines "$page" -crop "640x480+0+$text_top" +repage |
  awk '$1 "," $2 "," $3 != "255,255,255" { i = NR - 1; cell[int(i / 640 / 15), int(i % 640 / 8)] = 1 }
       END { for (l = 0; l < 32; l++) { s = ""; for (c = 0; c < 80; c++) s = s (((l, c) in cell) ? "#" : "."); print s } }')"
wanted="$(replay_text | head -n 32 |
  awk '{ s = ""; for (c = 1; c <= 80; c++) { ch = substr($0, c, 1); s = s ((ch != "" && ch != " ") ? "#" : ".") } print s }
       END { for (l = NR; l < 32; l++) { s = ""; for (c = 0; c < 80; c++) s = s "."; print s } }')"
[ "$shown" = "$wanted" ] || fail "the diagram window's cells with ink differ from replay's text:
$(diff <(echo "$wanted") <(echo "$shown") | head -n 20)"
note "ok: the diagram window shows replay's text, cell for cell"

# A adds every fingering; Save writes the window's text, which is replay's with CR LF line ends.
timeout 10 xdotool key a || fail "could not press A"
events+=("key A")
e2e_wait_new_picture "$diagrams" "$page" "$E2E_TMP/diagrams-all.png" 10
timeout 10 xdotool mousemove --window "$diagrams" 12 $((text_top / 2)) click 1 || fail "could not click Save"
dialog="$(e2e_find_window '^Save As$' 20)"
saved="$dir/diagrams.txt"
expected_file="$E2E_TMP/expected.txt"
replay_text | sed 's/$/\r/' | iconv -f UTF-8 -t CP1252 >"$expected_file" || fail "could not convert replay's text"
[ "$(wc -l <"$expected_file")" -gt "$d_lines" ] || fail "replay's text gained no lines from A"
timeout 10 xdotool mousemove --window "$dialog" 20 20 || fail "could not move the pointer onto the dialog"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the Save As dialog"
timeout 30 xdotool type --delay 20 "$saved" || fail "could not type the file name"
timeout 10 xdotool key Return || fail "could not press Return"
# Until the dialog is gone and the file complete.
for _ in $(seq 100); do
  [ -z "$(e2e_visible_windows '^Save As$')" ] && cmp -s "$expected_file" "$saved" && break
  sleep 0.1
done
[ -f "$saved" ] || fail "no file was saved at $saved"
[ -z "$(e2e_visible_windows '^Save As$')" ] || fail "the Save As dialog is still shown"
cmp "$expected_file" "$saved" || fail "the saved text differs from replay's: $(diff "$expected_file" "$saved" | head -n 10)"
note "ok: the saved text is replay's after D and A"

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
