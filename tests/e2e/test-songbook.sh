#!/usr/bin/env bash
# The Songbook window as a player meets it: `velmora song.cho` shows the song beside the main
# window; Alt+Right puts its chords on the main window's fretboard; Ctrl+E writes the sheet as a
# PDF through the "Export PDF" dialog; Ctrl+P prints it on Qt's PDF printer through the print
# dialog; Ctrl+W hides the window and B shows it again.
# Usage: test-songbook.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

dir="$(e2e_workdir "$E2E_SOURCE_DIR/resources/chords.cfg")"
cat >"$dir/swing-low.cho" <<'SONG'
{title: Swing Low, Sweet Chariot}
{artist: Traditional}
{key: D}

{start_of_chorus}
Swing [D]low, sweet [G]chari[D]ot,
Comin' for to carry me [A7]home.
{end_of_chorus}
SONG

# At home in the scratch folder: the print dialog's file goes there.
HOME="$dir" e2e_start_velmora "$dir" swing-low.cho
# About comes up in front with the keys, as at every start; the song waits beside it.
e2e_dismiss_about
main="$(e2e_find_window '^Velmora 32$' 20)"
songbook="$(e2e_find_window '^Songbook — Swing Low, Sweet Chariot$' 20)"
note "ok: the song opened in the Songbook window $songbook"
recent="$dir/state/velmora/recent-songs"
for _ in $(seq 50); do [ -s "$recent" ] && break; sleep 0.1; done
[ "$(cat "$recent" 2>/dev/null)" = "$dir/swing-low.cho" ] ||
  fail "Open Recent was not kept in $recent: $(cat "$recent" 2>&1)"
note "ok: Open Recent kept the song in the state folder"

# Beside the main window, clear of its drawing area (the canvas below its menu bar).
shot="$E2E_TMP/main.png"
top="$(e2e_wait_canvas "$main" "$shot")"
geometry() { timeout 5 xdotool getwindowgeometry --shell "$1"; }
read -r mx my mw mh < <(geometry "$main" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
read -r sx sy sw sh < <(geometry "$songbook" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
canvas_top=$((my + top))
if [ "$sx" -lt $((mx + mw)) ] && [ $((sx + sw)) -gt "$mx" ] && [ "$sy" -lt $((canvas_top + 536)) ] && [ $((sy + sh)) -gt "$canvas_top" ]; then
  fail "the Songbook window (${sw}x$sh+$sx+$sy) lies over the main window's canvas (708x536+$mx+$canvas_top)"
fi
[ "$sx" -ge $((mx + mw)) ] || [ "$sy" -ge $((my + mh)) ] || fail "the Songbook window is neither right of the main window nor below it"
note "ok: the Songbook window (${sw}x$sh+$sx+$sy) stands beside the main window (${mw}x$mh+$mx+$my)"

# Opening the song left the main window as it was: the start-up C major.
before="$E2E_TMP/before.png"
e2e_screenshot "$main" "$before"

# fret_checks FRETS...: the marks of a fingering (strings 6 to 1, x muted) on the picture: a
# pressed fret's dot is window colour above its note name, every other fret shows its string.
fret_checks() {
  local frets=("$@") s f x y
  for s in 1 2 3 4 5 6; do
    local fret="${frets[$((6 - s))]}"
    y=$((23 * s + 19 + top))
    for f in 1 2 3 4 5; do
      x=$((27 * f + 17))
      if [ "$fret" = "$f" ]; then
        echo "$x $((y - 9)) $window_colour dot at fret $f of string $s"
      else
        echo "$x $y $white_colour string line at fret $f of string $s"
      fi
    done
  done
}

# Alt+Right twice in the Songbook window: D, then G, on the main window's strings.
timeout 10 xdotool windowfocus --sync "$songbook" || fail "could not focus the Songbook window"
timeout 5 xdotool key alt+Right alt+Right || fail "could not press Alt+Right"
after="$E2E_TMP/after.png"
for _ in $(seq 40); do
  e2e_screenshot "$main" "$after"
  [ "$(e2e_pixel "$after" $((27 * 3 + 17)) $((23 * 6 + 19 - 9 + top)))" = "$window_colour" ] && break
  sleep 0.25
done
while read -r x y colour label; do e2e_expect_pixel "$after" "$x" "$y" "$colour" "G: $label"; done < <(fret_checks 3 2 0 0 0 3)
e2e_same_picture "$before" "$after" && fail "the main window did not change"
note "ok: Alt+Right twice put G (3 2 0 0 0 3) on the main window's fretboard"

# Ctrl+E: the "Export PDF" dialog, and the PDF written where it was told, holding the song.
timeout 10 xdotool windowfocus --sync "$songbook" || fail "could not focus the Songbook window"
timeout 5 xdotool key ctrl+e || fail "could not press Ctrl+E"
dialog="$(e2e_find_window '^Export PDF$' 20)"
pdf="$dir/swing-low-sheet.pdf"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the Export PDF dialog"
timeout 5 xdotool key ctrl+a || true
timeout 30 xdotool type --delay 20 "$pdf" || fail "could not type the file name"
timeout 5 xdotool key Return || fail "could not press Return"
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "no PDF at $pdf"
text="$(pdftotext "$pdf" - | tr -s ' \n' '  ')"
for words in "Swing Low, Sweet Chariot" "Swing low, sweet" "Comin' for to carry me" "A7"; do
  [[ "$text" == *"$words"* ]] || fail "the PDF's text lacks '$words': $text"
done
note "ok: Ctrl+E wrote the sheet as a PDF holding the song"

# Ctrl+P: Qt's print dialog, whose printer here is its own PDF writer (no print server runs);
# Print sends the pages to it, and the file holds the song.
timeout 10 xdotool windowfocus --sync "$songbook" || fail "could not focus the Songbook window"
timeout 5 xdotool key ctrl+p || fail "could not press Ctrl+P"
dialog="$(e2e_find_window '^Print$' 20)"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "could not focus the print dialog"
timeout 5 xdotool key Return || fail "could not press Return"
printed="$dir/Swing Low, Sweet Chariot.pdf"
for _ in $(seq 100); do [ -s "$printed" ] && break; sleep 0.1; done
[ -s "$printed" ] || fail "nothing printed to '$printed': $(ls "$dir")"
pdftotext "$printed" - | grep -q "Comin' for to carry me" || fail "the printed pages lack the song"
note "ok: Ctrl+P printed the song through the print dialog"

# Ctrl+W hides the window; B in the main window shows it again.
timeout 10 xdotool windowfocus --sync "$songbook" || fail "could not focus the Songbook window"
timeout 5 xdotool key ctrl+w || fail "could not press Ctrl+W"
for _ in $(seq 100); do [ -z "$(e2e_visible_windows '^Songbook')" ] && break; sleep 0.1; done
[ -z "$(e2e_visible_windows '^Songbook')" ] || fail "Ctrl+W did not hide the Songbook window"
timeout 10 xdotool windowfocus --sync "$main" || fail "could not focus the main window"
timeout 5 xdotool key b || fail "could not press B"
e2e_find_window '^Songbook — Swing Low, Sweet Chariot$' 20 >/dev/null
note "ok: Ctrl+W hid the window and B showed it again"

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
