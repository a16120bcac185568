#!/usr/bin/env bash
# The lists under the real pointer: only a left press on a row selects it and runs its
# operation. A press dragged to another row, a right or a middle click, and the wheel leave the
# highlight where the logic's list stands; a double click is two presses. After every action the
# highlighted row of each list in a screenshot must be the one velmora-cli replay gives for the
# same events (only the left presses reach it, as "list N ROW").
# Usage: test-list-selection.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
[ -x "$VELMORA_CLI" ] || fail "no velmora-cli binary given"

shipped="$E2E_SOURCE_DIR/resources/chords.cfg"
events=()
# The lists' selected rows (from 0) replay reports after the events so far.
replay_lists() {
  printf '%s\n' "${events[@]}" state | timeout 20 "$VELMORA_CLI" replay --config "$shipped" - |
    sed -n 's/^lists //p' || fail "velmora-cli replay failed on: ${events[*]}"
}

dir="$(e2e_workdir "$shipped")"
e2e_start_velmora "$dir"
e2e_dismiss_about
main="$(e2e_find_window '^Velmora 32$' 20)"
top="$(e2e_wait_canvas "$main" "$E2E_TMP/first.png")"

step=0
# Waits until the picture settles after an action, then checks every list's highlight against
# replay: the lists start scrolled to their top, and every row used lies in view.
check() {
  local label=$1 shot got expected=() n
  local -a want
  step=$((step + 1))
  shot="$E2E_TMP/step-$step.png"
  e2e_wait_still_picture "$main" "$shot" 10
  read -r -a want <<<"$(replay_lists)"
  for n in 0 1 2 3; do
    if [ "${want[n]}" -ge 0 ] && [ "${want[n]}" -lt "$list_rows" ]; then expected+=("${want[n]}"); else expected+=(-); fi
  done
  got="$(e2e_selected_rows "$shot" "$top")"
  [ "$got" = "${expected[*]}" ] || fail "$label: the highlighted rows are '$got', replay has '${expected[*]}'"
  note "ok: $label: highlighted rows $got"
}
# The point in the middle of row r of list n, in the window.
row_x() { echo $((list_left[$1] + 12)); }
row_y() { echo $((list_top + 15 * $2 + 7 + top)); }
pointer() { timeout 10 xdotool mousemove --window "$main" "$1" "$2" || fail "could not move the pointer"; }
button() { timeout 10 xdotool "$@" || fail "xdotool $* failed"; }

for n in 1 2 4 3; do
  if [ "$n" = 3 ]; then
    # The scale list takes clicks in scale mode.
    button key KP_0
    events+=("key Numpad0")
    check "scale mode"
  fi
  x="$(row_x "$n")"
  pointer "$x" "$(row_y "$n" 2)"
  button click 1
  events+=("list $n 2")
  check "list $n: a left click on row 2"

  pointer "$x" "$(row_y "$n" 3)"
  button mousedown 1
  for r in 4 5 6; do pointer "$x" "$(row_y "$n" "$r")"; done
  button mouseup 1
  events+=("list $n 3")
  check "list $n: a press on row 3 dragged to row 6"

  pointer "$x" "$(row_y "$n" 1)"
  button click 3
  check "list $n: a right click on row 1"
  button click 2
  check "list $n: a middle click on row 1"

  pointer "$x" "$(row_y "$n" 4)"
  button click --repeat 2 --delay 60 1
  events+=("list $n 4" "list $n 4")
  check "list $n: a double click on row 4"

  # The wheel may scroll the view, never the selection: down a notch and back up.
  button click 5
  button click 4
  check "list $n: the wheel down and up"
done
note "passed"
