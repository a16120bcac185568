#!/usr/bin/env bash
# The man page of velmora-cli against the program: every option a command's --help lists is
# described under that command in docs/velmora-cli.1, or among the options every command shares.
source "$(dirname "$0")/lib.sh"
page="$root/docs/velmora-cli.1"

# section COMMAND: the page's text from the command's entry to the next entry, dashes unescaped.
section() {
  awk -v command="$1" '
    /^\.SH / { inside = 0; commands = ($0 ~ /^\.SH COMMANDS/) }
    commands && /^\.TP/ { getline head; inside = (head ~ "^\\.BI? \"?" command "[ \"]"); if (inside) print head; next }
    inside { print }
  ' "$page" | sed 's/\\-/-/g'
}

shared="$(awk '/^\.SH OPTIONS/ { on = 1; next } /^\.SH / { on = 0 } on' "$page" | sed 's/\\-/-/g')"
commands="$("$cli" --help | awk '/^commands:/ { on = 1; next } on && /^  [a-z]/ { print $1 }')"
[[ -n "$commands" ]] || fail "no commands in velmora-cli --help"
for command in $commands; do
  [[ $command == --help ]] && continue
  text="$(section "$command")"
  [[ -n "$text" ]] || fail "the man page has no entry for $command"
  # The options the help lists: at the start of a line, or in the usage's brackets and choices.
  for option in $("$cli" "$command" --help | grep -oE -- '(^ *|[[(|] *)--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+' | sort -u); do
    [[ $option == --help || $option == --verbose ]] && continue
    grep -qF -- "$option" <<<"$text$shared" || fail "the man page does not describe $command $option"
  done
done
echo "test-man-page: ok"
