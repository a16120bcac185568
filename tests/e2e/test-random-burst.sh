#!/usr/bin/env bash
# Velmora on the shipped chords.cfg under a burst of random presses on its canvas, shortcut keys,
# letters and the Mode menu, sent by xdotool from a fixed seed: the program keeps answering, its
# window keeps its place and size, and after every batch the picture shows the state that
# velmora-cli replay reaches from the same events: the lit keys, the dots, the open strings'
# names and the caption.
# Usage: test-random-burst.sh VELMORA VELMORA_CLI
# VELMORA_BURST_SEED and VELMORA_BURST_EVENTS change the seed and the number of random events.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
[ -x "$VELMORA_CLI" ] || fail "no velmora-cli binary given"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"
seed="${VELMORA_BURST_SEED:-5150}"
count="${VELMORA_BURST_EVENTS:-2000}"
batch_size=100
canvas_width=708
canvas_height=536
note "seed $seed, $count random events in batches of $batch_size"

# Each event twice: as a line for velmora-cli replay and as what xdotool does on the window:
# "click X Y BUTTON" at canvas pixel (X, Y), "key NAME" or "mode", a click on the Mode menu.
replay_events=()
xdotool_events=()
add_event() {
  replay_events+=("$1")
  xdotool_events+=("$2")
}

# The list boxes sit on the canvas as widgets of their own, which replay's clicks do not reach.
on_list_box() {
  local x=$1 y=$2 box left width
  [ "$y" -ge 370 ] && [ "$y" -le 506 ] || return 1
  for box in "30 41" "84 95" "192 95" "300 95"; do
    read -r left width <<<"$box"
    [ "$x" -ge "$left" ] && [ "$x" -lt $((left + width)) ] && return 0
  done
  return 1
}

# Keys by their xdotool names and the names replay knows them by; letters in lower case, so
# that no Shift goes with them. D, A and C work the diagrams, F the filter, the others nothing.
key_names=(Up:Up Down:Down Left:Left Right:Right Insert:Insert Delete:Delete Home:Home End:End
  Prior:PageUp Next:PageDown shift:Shift ctrl:Ctrl d:D f:F c:C q:Q x:X m:M)
button_names=(- left middle right)
RANDOM="$seed"
last_x=-1 last_y=-1 last_button=1 repeats=0
random_event() {
  local r x y button name
  r=$((RANDOM % 1000))
  if [ "$r" -lt 8 ]; then
    add_event "menu Mode" "mode"
    return
  fi
  if [ "$r" -lt 11 ]; then
    add_event "key A" "key a"
    return
  fi
  if [ "$r" -lt 400 ]; then
    name="${key_names[RANDOM % ${#key_names[@]}]}"
    add_event "key ${name#*:}" "key ${name%%:*}"
    return
  fi
  if [ "$r" -lt 460 ] && [ "$last_x" -ge 0 ]; then
    # The same point again, soon enough to make a double click.
    x=$last_x y=$last_y button=$last_button
    repeats=$((repeats + 1))
  else
    r=$((RANDOM % 100))
    if [ "$r" -lt 45 ]; then # the fretboard, its edges, the nut and the tuning column
      x=$((RANDOM % canvas_width)) y=$((25 + RANDOM % 151))
    elif [ "$r" -lt 85 ]; then # the keyboard and its edges
      x=$((25 + RANDOM % 661)) y=$((195 + RANDOM % 151))
    else
      x=$((RANDOM % canvas_width)) y=$((RANDOM % canvas_height))
    fi
    on_list_box "$x" "$y" && y=$((RANDOM % 340))
    r=$((RANDOM % 100))
    if [ "$r" -lt 82 ]; then button=1; elif [ "$r" -lt 92 ]; then button=2; else button=3; fi
  fi
  add_event "click $x $y ${button_names[button]}" "click $x $y $button"
  last_x=$x last_y=$y last_button=$button
}

# The events in batches, each ended by a check: the diagram window opens first, so that it can
# be moved off the main window before the burst; the last batch turns the filter over.
add_event "key D" "key d"
batch_ends=(1)
for _ in $(seq "$count"); do
  random_event
  [ $(((${#replay_events[@]} - 1) % batch_size)) -eq 0 ] && batch_ends+=("${#replay_events[@]}")
done
[ "${batch_ends[-1]}" -eq "${#replay_events[@]}" ] || batch_ends+=("${#replay_events[@]}")

# Runs the replay of the events with a state block after every batch, into the file.
replay_states() {
  local out=$1 i b=0
  {
    for ((i = 0; i < ${#replay_events[@]}; i++)); do
      echo "${replay_events[i]}"
      if [ $((i + 1)) -eq "${batch_ends[b]}" ]; then
        echo state
        b=$((b + 1))
      fi
    done
  } >"$E2E_TMP/events.txt"
  timeout 60 "$VELMORA_CLI" replay --config "$shipped" "$E2E_TMP/events.txt" >"$out" ||
    fail "velmora-cli replay failed on the events"
  [ "$(awk 'BEGIN { RS = "" } END { print NR }' "$out")" -eq "${#batch_ends[@]}" ] ||
    fail "velmora-cli replay did not print a state after every batch"
}

# One item of the Nth state block (1 first) of a replay output.
state_item() {
  awk -v want="$2" -v name="$3" 'BEGIN { RS = ""; FS = "\n" }
    NR == want { for (i = 1; i <= NF; i++) if ($i == name || index($i, name " ") == 1) { print substr($i, length(name) + 2); exit } }' "$1"
}

# F toggles the filter and with it the caption, in chord mode only.
replay_states "$E2E_TMP/states.txt"
before="$(state_item "$E2E_TMP/states.txt" "${#batch_ends[@]}" caption)"
if [ "$(state_item "$E2E_TMP/states.txt" "${#batch_ends[@]}" mode)" != 1 ]; then add_event "menu Mode" "mode"; fi
add_event "key F" "key f"
batch_ends+=("${#replay_events[@]}")
replay_states "$E2E_TMP/states.txt"
batches=${#batch_ends[@]}
after="$(state_item "$E2E_TMP/states.txt" "$batches" caption)"
[ "$before" != "$after" ] || fail "replay's caption '$after' does not change with the last F"
note "$(printf '%s\n' "${xdotool_events[@]}" | awk '{ n[$1]++ } END { printf "%d clicks, %d keys, %d Mode clicks", n["click"], n["key"], n["mode"] }'),\
 $repeats of the clicks again at the same point; $(grep -c '^mode 2' "$E2E_TMP/states.txt" || true) checks in scale mode"

# What the canvas should show in a state: the lit keys, the dots as string:fret and the strings
# with their open note written. In chord mode the dots are the frets; in scale mode every note of
# the scale on every string.
expected_marks() {
  local states=$1 n=$2 mode frets tuning keys scale
  mode="$(state_item "$states" "$n" mode)"
  frets="$(state_item "$states" "$n" frets)"
  tuning="$(state_item "$states" "$n" tuning)"
  keys="$(state_item "$states" "$n" keys)"
  scale="$(state_item "$states" "$n" scale-notes)"
  awk -v mode="$mode" -v frets="$frets" -v tuning="$tuning" -v keys="$keys" -v scale="$scale" 'BEGIN {
    split(frets, fr, " "); split(tuning, tu, " "); n = split(scale, sc, " ")
    for (i = 1; i <= n; i++) in_scale[sc[i]] = 1
    print "keys" (keys == "-" ? "" : " " keys)
    dots = ""; open = ""
    for (s = 1; s <= 6; s++) {
      if (mode == 1) {
        if (fr[s] >= 1) dots = dots " " s ":" fr[s]
        if (fr[s] == 0) open = open " " s
      } else {
        for (f = 1; f <= 24; f++) if (((tu[s] + f - 1) % 12 + 1) in in_scale) dots = dots " " s ":" f
        if (tu[s] in in_scale) open = open " " s
      }
    }
    print "dots" dots
    print "open" open
  }'
}

# The same read from a screenshot: a key is lit when its inside is the lit colour, a fret has a
# dot when the dot's centre column just above its note is the window colour, a string's open
# note is written when its cell left of the nut holds anything but the window colour. A point
# of another colour than the two it may have is written with a '?'.
offsets=(0 14 27 41 54 81 95 108 122 135 149 162)
black_notes=" 1 3 6 8 10 "
points=""
for k in $(seq 41); do
  n=$(((k - 1) % 12))
  x=$((30 + 189 * ((k - 1) / 12) + offsets[n]))
  if [[ "$black_notes" == *" $n "* ]]; then
    points+=" key $k $((x + 13)) 250 0,0,0"
  else
    points+=" key $k $((x + 14)) 320 248,248,248"
  fi
done
for s in 1 2 3 4 5 6; do
  for f in $(seq 24); do points+=" dot $s:$f $((27 * f + 17)) $((23 * s + 10)) 128,120,112"; done
done
read_marks() {
  timeout 20 convert "$1" -crop "${canvas_width}x341+0+$top" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk -v points="$points" -v width="$canvas_width" '
      BEGIN { n = split(points, p, " ")
              for (i = 1; i + 4 <= n; i += 5) at[p[i + 3] * width + p[i + 2] + 1] = i
              for (s = 1; s <= 6; s++) for (y = 23 * s + 12; y <= 23 * s + 26; y++) for (x = 7; x <= 22; x++) cell[y * width + x + 1] = s }
      { c = $1 "," $2 "," $3 }
      NR in at { i = at[NR]
                 mark = p[i] == "key" ? "240,0,0" : "56,52,48"
                 if (c == mark) got[i] = p[i + 1]; else if (c != p[i + 4]) got[i] = p[i + 1] "?" }
      NR in cell && c != "56,52,48" { written[cell[NR]] = 1 }
      END { keys = ""; dots = ""; open = ""
            for (i = 1; i + 4 <= n; i += 5) if (i in got) { if (p[i] == "key") keys = keys " " got[i]; else dots = dots " " got[i] }
            for (s = 1; s <= 6; s++) if (s in written) open = open " " s
            print "keys" keys; print "dots" dots; print "open" open }'
}

dir="$(e2e_workdir "$shipped")"
e2e_start_velmora "$dir"
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"
# Bare Xvfb has no window manager: the keys go to the main window once it has the focus.
timeout 10 xdotool windowfocus --sync "$id" || fail "could not focus the main window"
top="$(e2e_wait_canvas "$id" "$E2E_TMP/first.png")"
geometry="$(timeout 5 xdotool getwindowgeometry --shell "$id")" || fail "no geometry of the main window"
size="$(e2e_size "$E2E_TMP/first.png")"

# Sends the events FROM..TO-1 in one run of xdotool; a press goes to the canvas pixel it names,
# below the menu bar, and the keys to the window with the focus.
send_events() {
  local from=$1 to=$2 i kind a b c args=()
  for ((i = from; i < to; i++)); do
    read -r kind a b c <<<"${xdotool_events[i]}"
    case "$kind" in
      click) args+=(mousemove --window "$id" "$a" $((b + top)) click --delay 0 "$c") ;;
      key) args+=(key --delay 2 "$a") ;;
      mode) args+=(mousemove --window "$id" 20 $((top / 2)) click --delay 0 1) ;;
    esac
  done
  timeout 30 xdotool "${args[@]}" || fail "xdotool could not send the events $from to $((to - 1))"
}

# Waits until the picture and the caption show the state of block N; the events may still be on
# their way, so a mismatch counts only once the wait is over.
expect_state() {
  local n=$1 label=$2 want got want_caption caption shot="$E2E_TMP/check.png"
  want="$(expected_marks "$E2E_TMP/states.txt" "$n")"
  want_caption="$(state_item "$E2E_TMP/states.txt" "$n" caption)"
  for _ in $(seq 60); do
    kill -0 "$VELMORA_PID" 2>/dev/null || fail "$label: the program ended"
    caption="$(e2e_window_title "$id")" || fail "$label: the main window does not answer"
    e2e_screenshot "$id" "$shot"
    got="$(read_marks "$shot")"
    [ "$got" = "$want" ] && [ "$caption" = "$want_caption" ] && return 0
    sleep 0.25
  done
  diff <(echo "$want"; echo "caption $want_caption") <(echo "$got"; echo "caption $caption") >&2 || true
  fail "$label: the window does not show the state velmora-cli replay reaches (seed $seed; replay's lines first)"
}

# The first event opens the diagram window at the screen's corner, over the main window: it goes
# below it, where no press reaches it.
send_events 0 1
diagrams="$(e2e_find_window '^Diagrams$' 20)"
timeout 10 xdotool windowmove --sync "$diagrams" 0 $(($(sed -n 's/^Y=//p' <<<"$geometry") + ${size#* } + 10)) ||
  fail "could not move the diagram window"
for _ in $(seq 50); do
  [ "$(timeout 5 xdotool getwindowfocus || true)" = "$id" ] && break
  sleep 0.1
done
expect_state 1 "after the diagram window opened"

for ((b = 1; b < batches; b++)); do
  [ "$(timeout 5 xdotool getwindowfocus || true)" = "$id" ] || fail "before batch $b: the focus is not on the main window"
  send_events "${batch_ends[b - 1]}" "${batch_ends[b]}"
  expect_state $((b + 1)) "after ${batch_ends[b]} events"
done
note "ok: the window showed replay's state after each of $batches batches"
note "ok: the program still answers: the last F turned the caption from '$before' to '$after'"

[ "$(timeout 5 xdotool getwindowgeometry --shell "$id")" = "$geometry" ] || fail "the main window moved or changed its size"
e2e_screenshot "$id" "$E2E_TMP/last.png"
[ "$(e2e_size "$E2E_TMP/last.png")" = "$size" ] || fail "the main window's picture is $(e2e_size "$E2E_TMP/last.png"), not $size"
[ "$(e2e_pixel "$E2E_TMP/last.png" 30 $((top + 30)))" = "200,192,184" ] || fail "the board's corner is not painted"
shown="$(e2e_visible_windows '.' | sort)"
[ "$shown" = "$(printf '%s\n' "$id" "$diagrams" | sort)" ] ||
  fail "the visible windows are $(tr '\n' ' ' <<<"$shown"), not the main window and the diagram window only"
note "ok: window in place, same size, painted; no other window opened"

kill -0 "$VELMORA_PID" 2>/dev/null || fail "the program ended by itself"
note "passed"
