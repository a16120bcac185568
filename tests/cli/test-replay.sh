#!/usr/bin/env bash
# velmora-cli replay: golden event scripts per area, the ways of giving the script and the
# configuration, and every kind of bad line or bad start.
source "$(dirname "$0")/lib.sh"
scripts="$here/replay"
config="$root/resources/chords.cfg"

# replay ARGS...: runs the command in the working directory; status, stdout and stderr in $tmp.
replay() {
  status=0
  (cd "$tmp/work" && "$cli" replay "$@") >"$tmp/out" 2>"$tmp/err" || status=$?
}

# golden NAME: replay/NAME.txt gives replay/NAME.out, with nothing on stderr.
golden() {
  replay --config "$config" "$scripts/$1.txt"
  [[ $status -eq 0 ]] || fail "$1: exit status $status: $(cat "$tmp/err")"
  [[ ! -s "$tmp/err" ]] || fail "$1: wrote to stderr: $(cat "$tmp/err")"
  diff -u "$scripts/$1.out" "$tmp/out" || fail "$1: differs from $1.out"
}

for name in start-up lists keys mouse modes diagrams; do golden "$name"; done

# The script from standard input, by '-' or by no argument; chords.cfg from the working
# directory unless --config names one.
cp "$config" "$tmp/work/chords.cfg"
for args in "-" ""; do
  # shellcheck disable=SC2086  # no argument at all is one of the cases
  (cd "$tmp/work" && "$cli" replay $args <"$scripts/keys.txt") >"$tmp/out" || fail "replay '$args' exited with $?"
  diff -u "$scripts/keys.out" "$tmp/out" || fail "replay '$args' from standard input differs from keys.out"
done
replay --config=chords.cfg "$scripts/lists.txt"
diff -u "$scripts/lists.out" "$tmp/out" || fail "--config=FILE differs from lists.out"

# --config FILE with another first chord type: list 2 row 0 is that one.
printf '^sus2,1,3,8,1,3,8\r\n~Major,1,1,3,3,5,6,6,8,8,10,10,12\r\n%%Standard,5,10,3,8,12,5\r\n' >"$tmp/work/other.cfg"
printf 'list 2 0\nstate\n' >"$tmp/work/sus2.txt"
replay --config other.cfg sus2.txt
[[ $status -eq 0 ]] || fail "other.cfg: exit status $status"
grep -qx 'chord Csus2' "$tmp/out" || fail "--config other.cfg was not read: $(grep '^chord' "$tmp/out")"

"$cli" replay --help | grep '^usage: velmora-cli replay' >/dev/null || fail "replay --help shows no usage"

# bad LINE PATTERN: the line, after a state, a comment and a blank line, is line 4; it stops the
# run with status 2 and one stderr line, and the state printed before it stays.
bad() {
  printf 'state\n# a comment\n\n%s\nstate\n' "$1" >"$tmp/work/bad.txt"
  replay --config "$config" bad.txt
  [[ $status -eq 2 ]] || fail "'$1': exit status $status, expected 2"
  diff -u "$scripts/start-up.out" "$tmp/out" || fail "'$1': the output before it differs, or events after it ran"
  [[ $(wc -l <"$tmp/err") -eq 1 ]] || fail "'$1': stderr is not one line: $(cat "$tmp/err")"
  grep -q -- "^velmora-cli replay: line 4: .*$2" "$tmp/err" || fail "'$1': stderr '$(cat "$tmp/err")' lacks '$2'"
}

bad "press 1 2" "unknown event 'press'"
bad "Click 1 2" "unknown event 'Click'"
bad "click 1" "click X Y"
bad "click 1 2 left 3" "click X Y"
bad "click 1x 2" "'1x' is not a number"
bad "click 1 +2" "'+2' is not a number"
bad "click 99999999999 2" "is not a number"
bad "click 708 0" "outside the client area"
bad "click 0 536" "outside the client area"
bad "click -1 0" "outside the client area"
bad "click 1 2 double" "unknown mouse button 'double'"
bad "key" "key NAME"
bad "key Escape" "unknown key 'Escape'"
bad "key 1" "unknown key '1'"
bad "key AB" "unknown key 'AB'"
bad "list 1" "list N ROW"
bad "list x 0" "'x' is not a number"
bad "list 1 y" "'y' is not a number"
bad "list 0 0" "no list 0"
bad "list 5 0" "no list 5"
bad "list 1 12" "row 12 is outside list 1"
bad "list 1 -1" "row -1 is outside list 1"
bad "list 4 11" "row 11 is outside list 4"
bad "list 3 17" "row 17 is outside list 3"
bad "menu Help" "unknown menu item 'Help'"
bad "menu" "menu Mode"
bad "state now" "'state' takes nothing"
bad "paint 1" "'paint' takes nothing"

# A bad line on standard input is numbered the same way.
printf 'state\nkey Home\nkey Nowhere\nstate\n' | (cd "$tmp/work" && "$cli" replay --config "$config") \
  >"$tmp/out" 2>"$tmp/err" && fail "bad line on standard input: exit status 0"
diff -u "$scripts/start-up.out" "$tmp/out" || fail "bad line on standard input: output differs"
grep -qx "velmora-cli replay: line 3: unknown key 'Nowhere'.*" "$tmp/err" || fail "stdin error: $(cat "$tmp/err")"

# A rejected configuration: its own message, in UTF-8, status 1, no output.
# rejected CONFIG MESSAGE
rejected() {
  printf 'state\n' >"$tmp/work/state.txt"
  replay --config "$1" state.txt
  [[ $status -eq 1 ]] || fail "config $1: exit status $status, expected 1"
  [[ ! -s "$tmp/out" ]] || fail "config $1: printed '$(head -3 "$tmp/out")'"
  [[ "$(cat "$tmp/err")" == "$2" ]] || fail "config $1: stderr '$(cat "$tmp/err")', expected '$2'"
}
rejected no-such.cfg "Chords.cfg not found !"
rejected "$root/tests/fixtures/config/five-numbers.cfg" "Invalid amount of data ! Chord: x"
printf '^C\xba,1,4,7,10\r\n' >"$tmp/work/short.cfg"
rejected short.cfg "Invalid amount of data ! Chord: Cº"

# Wrong usage and an unreadable script.
refuse replay "unknown option '--quiet'" --quiet
refuse replay "--config needs a file name" a.txt --config
refuse replay "at most one SCRIPT" a.txt b.txt
replay --config "$config" no-such-script.txt
[[ $status -eq 2 ]] || fail "missing script: exit status $status, expected 2"
grep -q "cannot open 'no-such-script.txt'" "$tmp/err" || fail "missing script: $(cat "$tmp/err")"

echo "test-replay: ok"
