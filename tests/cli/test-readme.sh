#!/usr/bin/env bash
# The README's examples as a newcomer types them: every command block that runs velmora-cli is
# run line by line from the top of a tree, with velmora-cli on the PATH, and each line must
# succeed. Lines marked as needing a sound device or a printer are passed over.
source "$(dirname "$0")/lib.sh"

# The top of a fresh tree, as far as the examples see it: the shipped configuration.
mkdir -p "$tmp/work/resources"
cp "$root/resources/chords.cfg" "$tmp/work/resources/chords.cfg"
bin="$tmp/bin"
mkdir "$bin"
ln -s "$cli" "$bin/velmora-cli"

# The blocks, each line prefixed with its block's number.
awk '/^```sh$/ { block++; on = 1; next } /^```$/ { on = 0; next } on { print block "\t" $0 }' "$root/README.md" >"$tmp/lines"
blocks="$(awk -F'\t' '$2 ~ /^velmora-cli / { print $1 }' "$tmp/lines" | sort -un)"
[[ -n "$blocks" ]] || fail "no velmora-cli examples in the README"
ran=0
for block in $blocks; do
  while IFS=$'\t' read -r number line; do
    [[ $number == "$block" && -n "$line" ]] || continue
    if [[ $line == *"(needs a sound device)"* || $line == *"(needs a printer)"* ]]; then continue; fi
    # A velmora-cli built without Qt draws no PNG and no PDF.
    if [[ "${VELMORA_PNG:-}" != 1 && $line =~ --png|\.pdf|\.png ]]; then continue; fi
    status=0
    (cd "$tmp/work" && PATH="$bin:$PATH" timeout 60 bash -c "set -o pipefail; $line") >"$tmp/out" 2>"$tmp/err" || status=$?
    [[ $status -eq 0 ]] || fail "README example '$line' exited with $status: $(head -c 400 "$tmp/err")"
    ran=$((ran + 1))
  done <"$tmp/lines"
done
echo "test-readme: ok ($ran lines)"
