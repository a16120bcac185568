#!/usr/bin/env bash
# Velmora at twice the size (QT_SCALE_FACTOR=2) under Xvfb: every canvas pixel a 2 x 2 square,
# and a press on a device pixel acts on the canvas pixel drawn there. The right half of a
# boundary pixel stays in it: device column 61 is the nut line (logical 30.5) and 1357 the
# board's right edge (678.5), where a press does nothing; one column further on, 62 puts a dot
# on fret 1 and 1358 retunes the string.
# Usage: test-scale.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
E2E_SCREEN=1920x1440x24  # room for the doubled window
e2e_init "$@"

dir="$(e2e_workdir "$E2E_SOURCE_DIR/resources/chords.cfg")"
(cd "$dir" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 QT_AUTO_SCREEN_SCALE_FACTOR=0 exec "$VELMORA") \
  >"$dir/velmora.log" 2>&1 &
VELMORA_PID=$!
E2E_PIDS+=("$VELMORA_PID")
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"

# The canvas starts below the menu bar, at the first window-coloured row of column 5; it is
# painted once the board's corner (canvas pixel 30, 30) is in place.
shot="$E2E_TMP/start.png"
top=-1
for _ in $(seq 40); do
  e2e_screenshot "$id" "$shot"
  top="$(e2e_first_row_with "$shot" 5 "$window_colour")"
  [ "$top" -gt 0 ] && [ "$(e2e_pixel "$shot" 60 $((top + 60)))" = "$frame_colour" ] && break
  sleep 0.25
done
[ "$top" -gt 0 ] || fail "no painted canvas in the window"
read -r width height <<<"$(e2e_size "$shot")"
if [ "$width" -ne 1416 ] || [ $((height - top)) -ne 1072 ]; then
  fail "the window is $width x $height with the canvas from row $top: not 1416 wide and 1072 high below the menu bar"
fi
note "ok: the canvas is 1416 x 1072 device pixels from row $top"

# Whole squares: both device pixels of each canvas pixel across the board's corner and the
# first fret line show it.
e2e_expect_pixels "$shot" \
  "59 $((top + 80)) $window_colour left of the board" \
  "60 $((top + 80)) $frame_colour nut line, first half" \
  "61 $((top + 80)) $frame_colour nut line, second half" \
  "62 $((top + 80)) $board_colour fret 1, first device column" \
  "113 $((top + 100)) $board_colour left of the first fret line" \
  "114 $((top + 100)) $frame_colour first fret line, first half" \
  "115 $((top + 100)) $frame_colour first fret line, second half" \
  "116 $((top + 100)) $board_colour right of the first fret line" \
  "1355 $((top + 100)) $board_colour fret 24" \
  "1356 $((top + 100)) $frame_colour right edge, first half" \
  "1357 $((top + 100)) $frame_colour right edge, second half" \
  "1358 $((top + 100)) $window_colour tuning column"

# Presses in the band of string 1, between its line and the next (canvas row 53).
row=$((top + 107))
press_and_expect() {
  local x=$1 what=$2 before=$3 after=$4 changes=$5
  e2e_press "$id" "$x" "$row" 1
  if [ "$changes" = none ]; then
    sleep 1
    e2e_screenshot "$id" "$after"
    e2e_same_picture "$before" "$after" || fail "a press at device column $x ($what) changed the picture"
    note "ok: a press at device column $x ($what) does nothing"
  else
    e2e_wait_new_picture "$id" "$before" "$after" 20
    note "ok: a press at device column $x ($what) changed the picture"
  fi
}
press_and_expect 61 "the nut line's right half" "$shot" "$E2E_TMP/1.png" none
press_and_expect 1357 "the right edge's right half" "$shot" "$E2E_TMP/2.png" none

press_and_expect 62 "fret 1" "$shot" "$E2E_TMP/3.png" some
# The dot of fret 1 on string 1 (canvas 50, 42, beside its note name) is drawn.
e2e_expect_pixel "$E2E_TMP/3.png" 100 $((top + 84)) "$window_colour" "the dot on fret 1 of string 1"
e2e_expect_pixel "$E2E_TMP/3.png" 101 $((top + 85)) "$window_colour" "the dot on fret 1 of string 1"

# The tuning column: only string 1's tuning note (canvas 685.., rows 35..49; string 2's begins
# at 58) and what follows
# from the new tuning (marks, boxes, keys) change; nothing changes in the nut's column.
press_and_expect 1358 "the tuning column" "$E2E_TMP/3.png" "$E2E_TMP/4.png" some
e2e_same_region "$E2E_TMP/3.png" 0 "$top" "$E2E_TMP/4.png" 0 "$top" 60 1072 ||
  fail "retuning string 1 changed the nut's column"
e2e_same_region "$E2E_TMP/3.png" 1370 $((top + 110)) "$E2E_TMP/4.png" 1370 $((top + 110)) 46 240 ||
  fail "retuning string 1 changed another string's tuning note"
e2e_same_region "$E2E_TMP/3.png" 1370 $((top + 70)) "$E2E_TMP/4.png" 1370 $((top + 70)) 46 30 &&
  fail "a press at device column 1358 did not retune string 1"
note "ok: the press at device column 1358 retuned string 1"

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
