#!/usr/bin/env bash
# D on the main window opens "Diagrams" at the screen's corner with the start-up C major and
# gives the keys back to the main window; the diagram window's "Save" opens the "Save As" dialog,
# and the file named there holds exactly the diagram text, every line ended by CR LF.
# Usage: test-save.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"
golden="$E2E_DIR/golden/save-c-major.txt"
white="255,255,255"

dir="$(e2e_workdir "$shipped")"
e2e_start_velmora "$dir"
e2e_dismiss_about
main="$(e2e_find_window '^Velmora 32$' 20)"
[ -z "$(e2e_visible_windows '^Diagrams$')" ] || fail "the diagram window is shown at start-up"

# Bare Xvfb has no window manager: give the main window the focus, then press D as a user would.
timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
timeout 10 xdotool key d || fail "could not press D"
diagrams="$(e2e_find_window '^Diagrams$' 20)"
note "ok: D showed the diagram window $diagrams"

focused="$(e2e_wait_focus "$main" 5)"
[ "$focused" = "$main" ] || fail "the keyboard focus is on window '$focused', not back on the main window $main"
note "ok: the focus is back on the main window"

geometry="$(timeout 5 xdotool getwindowgeometry --shell "$diagrams")"
x="$(sed -n 's/^X=//p' <<<"$geometry")"
y="$(sed -n 's/^Y=//p' <<<"$geometry")"
[ "$x" -eq 0 ] && [ "$y" -eq 0 ] || fail "the diagram window is at ($x, $y), not at the screen's corner"

# The text area is white below the menu bar, 640 x 480, with the header's first letter in black
# in its first cell.
shot="$E2E_TMP/diagrams.png"
top=-1
for _ in $(seq 40); do
  e2e_screenshot "$diagrams" "$shot"
  top="$(e2e_first_row_with "$shot" 600 "$white")"
  [ "$top" -gt 0 ] && break
  sleep 0.25
done
[ "$top" -gt 0 ] || fail "no white text area found below a menu bar in the screenshot"
read -r width height <<<"$(e2e_size "$shot")"
[ "$width" -eq 640 ] && [ $((height - top)) -eq 480 ] ||
  fail "the window is $width x $height with a menu bar of $top rows, not a 640 x 480 text area"
ink="$(timeout 20 convert "$shot" -crop "8x15+0+$top" +repage -depth 8 txt:- | grep -c '(0,0,0)' || true)"
[ "$ink" -gt 0 ] || fail "no black glyph in the first cell of the text"
note "ok: text area 640 x 480 below a menu bar of $top rows, ink in the first cell"

# "Save" is the first item of the menu bar, at its left end.
timeout 10 xdotool mousemove --window "$diagrams" 12 $((top / 2)) click 1 || fail "could not click Save"
dialog="$(e2e_find_window '^Save As$' 20)"
note "ok: Save opened the dialog $dialog"
saved="$dir/diagrams.txt"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the Save As dialog"
timeout 30 xdotool type --delay 20 "$saved" || fail "could not type the file name"
timeout 10 xdotool key Return || fail "could not press Return"

for _ in $(seq 100); do
  [ -f "$saved" ] && [ -z "$(e2e_visible_windows '^Save As$')" ] && break
  sleep 0.1
done
[ -f "$saved" ] || fail "no file was saved at $saved"
[ -z "$(e2e_visible_windows '^Save As$')" ] || fail "the Save As dialog is still shown"
cmp "$golden" "$saved" || fail "the saved file differs from $golden: $(od -c "$saved" | head -n 20)"
note "ok: the saved file is the golden text"

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
