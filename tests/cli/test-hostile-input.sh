#!/usr/bin/env bash
# velmora-cli against what a hostile user or a broken system gives it: outputs that are links,
# devices, FIFOs and hard links; picture folders that fail part way; configurations that are not
# files, never end or are too large; endless lines; bytes a terminal would obey. Nothing may be
# lost, nothing may hang (every run is bounded by timeout, which must not fire), and every
# failure is one line with the real reason.
source "$(dirname "$0")/lib.sh"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"
cd "$tmp/work"

# run ARGS...: velmora-cli within 20 seconds; status, stdout and stderr in $tmp.
run() {
  status=0
  timeout 20 "$cli" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
  [[ $status -ne 124 ]] || fail "$*: did not end within 20 seconds"
}
expect_status() {
  [[ $status -eq $1 ]] || fail "$2: exit status $status, expected $1 ($(head -c 300 "$tmp/err"))"
}

# --- Outputs: never destroy what was there ------------------------------------------------------
"$cli" diagrams C E G | sed 's/$/\r/' >"$tmp/c-major.txt"

mkdir real
echo old >real/target.txt
ln -s real/target.txt link.txt
run diagrams --output link.txt C E G
expect_status 0 "--output to a symbolic link"
[[ -L link.txt ]] || fail "--output replaced the symbolic link by a file"
cmp -s real/target.txt "$tmp/c-major.txt" || fail "--output did not write the link's target"

echo old >a.txt
ln a.txt b.txt
run diagrams --output a.txt C E G
expect_status 0 "--output to a file with a second hard link"
cmp -s b.txt "$tmp/c-major.txt" || fail "the file's other name kept the old text"

if mknod full c 1 7 2>/dev/null; then
  run diagrams --output full C E G
  expect_status 2 "--output to a full device"
  grep -q "cannot write 'full': No space left on device" "$tmp/err" || fail "--output full: $(cat "$tmp/err")"
  [[ -c full ]] || fail "--output turned the device into a file"
else
  echo "test-hostile-input: skipping the device node: mknod is refused here"
fi

mkfifo fifo
run diagrams --output fifo C E G
expect_status 2 "--output to a FIFO no program reads"
grep -q "cannot write 'fifo': no program is reading from it" "$tmp/err" || fail "--output fifo: $(cat "$tmp/err")"
timeout 20 cat fifo >"$tmp/from-fifo" &
reader=$!
for _ in $(seq 100); do
  run diagrams --output fifo C E G
  [[ $status -ne 0 ]] || break
  sleep 0.05
done
expect_status 0 "--output to a FIFO with a reader"
wait "$reader"
cmp -s "$tmp/from-fifo" "$tmp/c-major.txt" || fail "the FIFO's reader did not get the text"
[[ -p fifo ]] || fail "--output turned the FIFO into a file"

status=0
timeout 20 "$cli" diagrams --output /dev/stdout C E G >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
expect_status 0 "--output /dev/stdout"
cmp -s "$tmp/out" "$tmp/c-major.txt" || fail "--output /dev/stdout did not reach standard output"
[[ -L /dev/stdout ]] || fail "/dev/stdout is no longer a link"

run diagrams --output /proc/version C E G
expect_status 2 "--output /proc/version"
if grep -q "No such file or directory" "$tmp/err"; then fail "--output /proc/version: $(cat "$tmp/err")"; fi

# A picture folder that fails part way is left as it was.
mkdir boxes
echo precious >boxes/001-C.svg
mkdir boxes/005-C.svg
run diagrams --svg boxes C E G
expect_status 2 "--svg into a folder where one name is taken by a folder"
grep -q "cannot write 'boxes/005-C.svg': Is a directory" "$tmp/err" || fail "--svg: $(cat "$tmp/err")"
[[ "$(cat boxes/001-C.svg)" == precious ]] || fail "--svg destroyed an older picture"
[[ "$(ls boxes)" == $'001-C.svg\n005-C.svg' ]] || fail "--svg left files behind: $(ls -a boxes)"
[[ -z "$(ls -A boxes/005-C.svg)" ]] || fail "--svg wrote into the folder in its way"

# Standard output that cannot be written fails as any output does.
for args in "--help" "name --help" "name C E G" "check-config chords.cfg" "positions C E G"; do
  status=0
  # shellcheck disable=SC2086  # the words are separate arguments
  timeout 20 "$cli" $args >/dev/full 2>"$tmp/err" </dev/null || status=$?
  expect_status 2 "$args > /dev/full"
  grep -qx "velmora-cli\( [a-z-]*\)\?: cannot write the output: No space left on device" "$tmp/err" ||
    fail "$args > /dev/full does not say why: $(cat "$tmp/err")"
done

# --- Configurations that are not files, never end, or are too large ---------------------------------
run check-config /dev/zero
expect_status 1 "check-config /dev/zero"
grep -qx "Chords.cfg is not a regular file !" "$tmp/out" || fail "check-config /dev/zero: $(cat "$tmp/out")"
run replay --config /dev/zero /dev/null
expect_status 1 "replay --config /dev/zero"
mkfifo config-fifo
run check-config config-fifo
expect_status 1 "check-config on a FIFO"

# A file that grows without end while it is read: one name that never reaches its comma.
# The writer runs in a process group of its own, so every part of it is stopped, and it stops by
# itself after 100 MB in any case.
setsid bash -c "{ printf '^'; yes xxxx | head -c 100000000 | tr -d '\n'; } >endless.cfg 2>/dev/null" &
writer=$!
sleep 0.05
run check-config endless.cfg
kill -- "-$writer" 2>/dev/null || true
wait "$writer" 2>/dev/null || true
expect_status 1 "check-config on a file that never ends"
# Whichever bound it meets first: the name's length, or the file's size if it grew fast.
grep -Eq "^(Name longer than 64 characters ! Chord: xxxx|Chords.cfg is larger than 1 MB !)" "$tmp/out" ||
  fail "endless name: $(head -c 200 "$tmp/out")"
[[ $(wc -c <"$tmp/out") -lt 200 ]] || fail "the message quotes more than a short prefix of the name"

head -c 2000000 /dev/zero | tr '\0' ' ' >large.cfg
cat chords.cfg large.cfg >huge.cfg
run check-config huge.cfg
expect_status 1 "check-config on a 2 MB file"
grep -qx "Chords.cfg is larger than 1 MB !" "$tmp/out" || fail "large file: $(cat "$tmp/out")"

# --- Endless lines: bounded memory, the line number named ------------------------------------------
# 400 MB of address space holds the program but not 19 bytes per byte of the line; the
# sanitizers reserve far more address space than that, so there only the time bounds it.
limit=400000
if ldd "$cli" | grep -q libasan; then limit=unlimited; fi
for command in name positions diagrams; do
  status=0
  (ulimit -v "$limit"; head -c 50000000 /dev/zero | tr '\0' 'C' | timeout 20 "$cli" "$command" -) \
    >"$tmp/out" 2>"$tmp/err" || status=$?
  expect_status 2 "$command - with a 50 MB line"
  grep -q "line 1: longer than 4096 bytes" "$tmp/err" || fail "$command - with a 50 MB line: $(head -c 300 "$tmp/err")"
done
run replay /dev/zero
expect_status 2 "replay of /dev/zero"
grep -q "line 1: longer than 4096 bytes" "$tmp/err" || fail "replay /dev/zero: $(cat "$tmp/err")"

# --- Bytes a terminal would obey are written as text ------------------------------------------------
for args in $'name C\e[31mX' $'positions --tuning \e]0;x\a E G B' $'check-config --\x9bx' $'replay --x\xff' $'bogus\e[2J'; do
  # shellcheck disable=SC2086
  run $args
  expect_status 2 "$(printf %q "$args")"
  if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$tmp/err"; then fail "$(printf %q "$args"): raw control bytes on stderr"; fi
  if ! iconv -f UTF-8 -t UTF-8 "$tmp/err" >/dev/null 2>&1; then fail "$(printf %q "$args"): stderr is not UTF-8"; fi
  grep -q '\\x' "$tmp/err" || fail "$(printf %q "$args"): no escape in '$(cat "$tmp/err")'"
done
run name "$(printf 'C%.0s' $(seq 500))"
expect_status 2 "a 500-byte word"
[[ $(head -1 "$tmp/err" | wc -c) -lt 300 ]] || fail "the message quotes the whole of a 500-byte word"

# Every message quotes at most 64 bytes of a word, on one line, and shows valid UTF-8 as typed.
long="$(printf 'x%.0s' $(seq 4000))"
for args in "notes C$long" "fingers $long 0 2 2 1 0" "play --root A --scale $long" "play --output $long.ogg C E G" \
  "diagrams --svg $long C E G" "positions --tuning $long C E G" "replay $long"; do
  # shellcheck disable=SC2086
  run $args
  expect_status 2 "${args:0:30}... (a 4000-byte word)"
  [[ $(wc -l <"$tmp/err") -eq 1 && $(wc -c <"$tmp/err") -lt 300 ]] ||
    fail "${args:0:30}...: the message is not one short line: $(head -c 300 "$tmp/err")"
  grep -q "x\.\.\." "$tmp/err" || fail "${args:0:30}...: the word is not cut with '...': $(cat "$tmp/err")"
done
run fingers é 0 2 2 1 0
expect_status 2 "fingers é"
grep -q "'é 0 2 2 1 0' is not six frets" "$tmp/err" || fail "fingers é: $(cat "$tmp/err")"

# Each --help names the exit statuses of its own command; only play's speak of sound.
for command in check-config name positions diagrams sheet chart replay notes fingers play; do
  run "$command" --help
  expect_status 0 "$command --help"
  help="$(tr '\n' ' ' <"$tmp/out")"
  [[ "$help" == *"Exit status: 0 done;"* ]] || fail "$command --help has no exit statuses"
  [[ "$help" != *"(play)"* ]] || fail "$command --help speaks of another command's statuses"
  if [[ $command == play ]]; then want=yes; else want=no; fi
  if [[ "$help" == *"sound server"* ]]; then got=yes; else got=no; fi
  [[ $want == "$got" ]] || fail "$command --help: sound in its exit statuses: $got"
done

# A configuration named with --config is read by every command that takes one, also where the
# notes alone would need none of it.
for args in "positions C E G" "positions Am" "notes Am" "diagrams C E G" "sheet --output x.svg C E G" \
  "chart --root C --scale Major" "replay /dev/null" "play --output x.wav C E G"; do
  # shellcheck disable=SC2086
  run ${args%% *} --config missing.cfg ${args#* }
  expect_status 1 "$args with --config missing.cfg"
  grep -q "missing.cfg\|Chords.cfg not found" "$tmp/err" || fail "$args --config missing.cfg: $(cat "$tmp/err")"
done
[[ ! -e x.svg && ! -e x.wav ]] || fail "a command with a missing configuration wrote its file"

# A byte-order mark before the first line of standard input is passed over.
printf '\xEF\xBB\xBFC E G\nA C E\n' | "$cli" name - >"$tmp/out" || fail "name - with a byte-order mark failed"
[[ "$(cut -f1 "$tmp/out" | tr '\n' ' ')" == "C Am " ]] || fail "name - with a byte-order mark: $(cat "$tmp/out")"

echo "test-hostile-input: ok"
