#!/usr/bin/env bash
# A missing, a faulty, an endless (/dev/zero) and a never-written (a FIFO) chords.cfg: a
# "Velmora" message box at once and never the main window; Enter closes it and the program ends
# with a failure status, leaving no window.
# Usage: test-bad-config.sh VELMORA VELMORA_CLI
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

faulty="$E2E_SOURCE_DIR/tests/fixtures/gui/five-numbers.cfg"

for case in missing faulty zero fifo; do
  case "$case" in
    faulty) dir="$(e2e_workdir "$faulty")" ;;
    zero) dir="$(e2e_workdir)" && ln -s /dev/zero "$dir/chords.cfg" ;;
    fifo) dir="$(e2e_workdir)" && mkfifo "$dir/chords.cfg" ;;
    *) dir="$(e2e_workdir)" ;;
  esac
  e2e_start_velmora "$dir"
  box="$(e2e_find_window '^Velmora$' 20)"
  note "$case: message box $box"
  [ -z "$(e2e_visible_windows '^Velmora 32$')" ] || fail "$case: the main window is shown beside the message"

  # Bare Xvfb has no window manager: give the box the focus, then press Enter as a user would.
  timeout 10 xdotool windowfocus --sync "$box" || fail "$case: could not focus the message box"
  timeout 10 xdotool key Return || fail "$case: could not press Enter"
  e2e_wait_exit "$VELMORA_PID" 10
  [ "$E2E_STATUS" -eq 1 ] || fail "$case: the program ended with status $E2E_STATUS, not 1, after rejecting the file"
  note "ok: $case: ended with status $E2E_STATUS"
  [ -z "$(e2e_visible_windows 'Velmora')" ] || fail "$case: a Velmora window is still shown"
  if grep -q . "$dir/velmora.log"; then note "$case: program output: $(head -c 500 "$dir/velmora.log")"; fi
done
note "passed"
