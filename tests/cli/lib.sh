# Shared setup of the velmora-cli tests: the binary ($1), the golden files, a scratch folder
# with an empty working directory, and the checks every command's test makes.
# shellcheck shell=bash disable=SC2034  # the variables are read by the scripts that source this
set -euo pipefail

cli="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
golden="$here/golden"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
mkdir "$tmp/work"  # the working directory, where a tuning name looks for chords.cfg

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# refuse COMMAND PATTERN ARGS...: exit status 2, nothing on stdout, one stderr line matching
# PATTERN.
refuse() {
  refuse_status 2 "$@"
}

# refuse_status STATUS COMMAND PATTERN ARGS...: the same with another exit status.
refuse_status() {
  local want="$1" command="$2" pattern="$3" status=0
  shift 3
  (cd "$tmp/work" && "$cli" "$command" "$@") >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
  [[ $status -eq $want ]] || fail "$command $*: exit status $status, expected $want"
  [[ ! -s "$tmp/out" ]] || fail "$command $*: printed '$(head -3 "$tmp/out")' on stdout"
  [[ $(wc -l <"$tmp/err") -eq 1 ]] || fail "$command $*: stderr is not one line: $(cat "$tmp/err")"
  grep -q -- "$pattern" "$tmp/err" || fail "$command $*: stderr '$(cat "$tmp/err")' does not mention '$pattern'"
}
