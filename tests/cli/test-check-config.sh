#!/usr/bin/env bash
# velmora-cli check-config against golden output: accepted, rejected and wrong-usage runs.
# Usage: test-check-config.sh PATH/TO/velmora-cli
source "$(dirname "$0")/lib.sh"
fixtures="$root/tests/fixtures/config"
failures=0

# Counts the failures so one run reports them all.
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs check-config with ARGS in the temporary folder; leaves stdout, stderr and the status there.
run() {
  status=0
  (cd "$tmp/work" && "$cli" check-config "$@") >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
}

# expect NAME STATUS ARGS...: the exit status, and stdout against golden/check-config-NAME.txt.
expect() {
  local name="$1" want="$2"
  shift 2
  run "$@"
  [[ "$status" -eq "$want" ]] || { fail "$name: exit $status, expected $want"; cat "$tmp/err.txt"; }
  diff -u "$golden/check-config-$name.txt" "$tmp/out.txt" || fail "$name: output differs (diff above)"
}

# expect_usage NAME STATUS ARGS...: a usage run prints nothing on stdout but the help text.
expect_usage() {
  local name="$1" want="$2"
  shift 2
  run "$@"
  [[ "$status" -eq "$want" ]] || fail "$name: exit $status, expected $want"
  grep -q '^usage: velmora-cli check-config' "$tmp/out.txt" "$tmp/err.txt" || fail "$name: no usage text"
  if [[ "$want" -ne 0 && -s "$tmp/out.txt" ]]; then fail "$name: wrong usage wrote to standard output"; fi
}

expect shipped 0 "$root/resources/chords.cfg"
expect rejected 1 "$fixtures/five-numbers.cfg"
expect missing 1 "$tmp/work/no-such.cfg"
# Without FILE, chords.cfg in the working directory; names are Windows-1252, shown as UTF-8.
cp "$fixtures/cp1252-names.cfg" "$tmp/work/chords.cfg"
expect cp1252 0

expect_usage help 0 --help
expect_usage two-files 2 a.cfg b.cfg
expect_usage unknown-option 2 --quiet

# --verbose, anywhere on the line, names the file read: ./chords.cfg when there is one.
(cd "$tmp/work" && cp "$root/resources/chords.cfg" . && "$cli" check-config --verbose) >"$tmp/out" 2>"$tmp/err" ||
  fail "check-config --verbose: exit status $?"
[[ "$(cat "$tmp/err")" == "velmora-cli: reading the configuration chords.cfg" ]] ||
  fail "check-config --verbose said '$(cat "$tmp/err")'"
rm -f "$tmp/work/chords.cfg"

if [[ "$failures" -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "check-config: all checks passed"

