#!/usr/bin/env bash
# Velmora started on the shipped chords.cfg: the "Velmora 32" window, its 708 x 536 client area
# below the menu bar, and the colours of the first paint at chosen canvas points.
# Usage: test-startup.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"

dir="$(e2e_workdir "$shipped")"
e2e_start_velmora "$dir"
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"
[ "$(e2e_window_title "$id")" = "Velmora 32" ] || fail "the window is titled '$(e2e_window_title "$id")'"

shot="$E2E_TMP/startup.png"
top="$(e2e_wait_canvas "$id" "$shot")"

read -r width height <<<"$(e2e_size "$shot")"
[ "$width" -eq 708 ] || fail "the window is $width pixels wide, not 708"
[ $((height - top)) -eq 536 ] || fail "the client area below the menu bar ($top rows) is $((height - top)) high, not 536"
note "ok: window $width x $height, menu bar $top rows, client area 708 x 536"

# Centred on the screen (there is no window manager, so no frame moves it).
geometry="$(timeout 5 xdotool getwindowgeometry --shell "$id")"
x="$(sed -n 's/^X=//p' <<<"$geometry")"
y="$(sed -n 's/^Y=//p' <<<"$geometry")"
read -r screen_width screen_height <<<"$(timeout 5 xdotool getdisplaygeometry)"
dx=$((2 * x + width - screen_width))
dy=$((2 * y + height - screen_height))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
  fail "the window at ($x, $y) is not centred on the ${screen_width} x ${screen_height} screen"
fi
note "ok: centred at ($x, $y)"

# Canvas point, colour, what it is.
checks=(
  "5 5 $window_colour window background"
  "30 30 $frame_colour board border"
  "40 50 $board_colour board fill"
  "57 100 $frame_colour fret line"
  "100 42 $white_colour string line"
  "30 250 $frame_colour keyboard outline"
  "40 320 $white_colour white key"
  "57 250 $black_colour black key"
)
# In the chord list: right of the selected first item (highlighted in pure white) and right of
# the second one (the list's own background). These points hold no text for short names only.
second_chord="$(grep -a '^\^' "$shipped" | sed -n '2s/^\^\([^,]*\),.*/\1/p')"
[ "${#second_chord}" -le 4 ] || fail "the second chord's name '$second_chord' reaches the checked point; move it"
checks+=(
  "130 377 $list_white selected list item"
  "130 392 $board_colour list box background"
)

for check in "${checks[@]}"; do
  read -r x y colour label <<<"$check"
  e2e_expect_pixel "$shot" "$x" $((top + y)) "$colour" "$label"
done

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"

# The main window destroyed from outside ends the program, as closing it does.
timeout 5 xdotool windowclose "$id" || fail "xdotool could not destroy the window"
e2e_wait_exit "$VELMORA_PID" 10
[ "$E2E_STATUS" -eq 0 ] || fail "the program ended with status $E2E_STATUS after its window was destroyed"
note "ok: a destroyed main window ends the program"
note "passed"
