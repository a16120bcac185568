#!/usr/bin/env bash
# velmora-cli chart as a user runs it: golden charts of a listed and a user scale, scale names,
# the configuration, the saved form, errors.
source "$(dirname "$0")/lib.sh"
cp "$root/resources/chords.cfg" "$tmp/work/chords.cfg"

# chart ARGS...: runs the command in the working directory; stdout to $tmp/out.
chart() {
  (cd "$tmp/work" && "$cli" chart "$@") >"$tmp/out" || fail "chart $* exited with $?"
}

# golden NAME ARGS...: stdout against golden/chart-NAME.txt.
golden() {
  local name="$1"
  shift
  chart "$@"
  diff -u "$golden/chart-$name.txt" "$tmp/out" || fail "chart $*: differs from chart-$name.txt"
}

# The user scale C D E F G A B on C, and a listed scale in a tuning of the configuration.
golden c-user --root C --user C D E F G A B
golden c-user --user c,d,e,f,g,a,b --root=C --tuning E,A,D,G,B,E
golden a-min-pent-drop-d --root A --scale "Min. pent" --tuning "Drop D"
golden a-min-pent-drop-d --root A --scale "min. PENT" --tuning D,A,D,G,B,E --config chords.cfg

# The root always belongs to the user scale.
chart --root D --user D E F#
cp "$tmp/out" "$tmp/with-root"
chart --root D --user E F#
diff -u "$tmp/with-root" "$tmp/out" || fail "a user scale without its root differs from one with it"
[[ "$(sed -n 4p "$tmp/out")" == "  D user" ]] || fail "user scale title: $(sed -n 4p "$tmp/out")"
octave='E |  |F#|  |  |  |  |  |  |  |D |  |'
[[ "$(sed -n 8p "$tmp/out")" == "  $octave${octave}E |" ]] || fail "D E F# on string 1: $(sed -n 8p "$tmp/out")"

# An exact scale name wins over one that differs only in case; else the first in any case.
awk '{ print } /^~Major,/ { print "~major,1,2,3,4,5,6,7,8,9,10,11,12\r" }' "$tmp/work/chords.cfg" >"$tmp/work/cased.cfg"
for name in Major major MAJOR; do
  chart --config cased.cfg --root C --scale "$name"
  want="  C Major"
  [[ $name == major ]] && want="  C major"
  [[ "$(sed -n 4p "$tmp/out")" == "$want" ]] || fail "--scale $name chose: $(sed -n 4p "$tmp/out")"
done

# --output writes exactly what Save writes and prints nothing.
chart --root C --user C D E F G A B --output saved.txt
[[ ! -s "$tmp/out" ]] || fail "--output printed: $(head -3 "$tmp/out")"
sed 's/$/\r/' "$golden/chart-c-user.txt" | cmp - "$tmp/work/saved.txt" || fail "--output differs from chart-c-user.txt with CR LF"

"$cli" chart --help | grep '^usage: velmora-cli chart' >/dev/null || fail "chart --help shows no usage"

# A configuration Velmora would not start with: its message, exit status 1.
printf 'no entries here\r\n' >"$tmp/work/bad.cfg"
refuse_status 1 chart "bad.cfg: No chords in chords.cfg" --config bad.cfg --root C --scale Major
refuse_status 1 chart "cannot open the configuration missing.cfg: No such file or directory" --config missing.cfg --root C --scale Major

# Wrong usage: exit status 2 and one line that names the fault.
refuse chart "unknown scale 'Majr'" --root C --scale Majr
refuse chart "give the root" --scale Major
refuse chart "--root: unknown note name 'H'" --root H --scale Major
refuse chart "give either" --root C
refuse chart "give either" --root C --scale Major --user C D
refuse chart "only with --user: 'D E'" --root C --scale Major D E
refuse chart "unknown note name 'H'" --root C --user C H
refuse chart "--scale needs" --root C --scale
refuse chart "unknown option '--mode'" --mode 2 --root C --scale Major
refuse chart "standard input" --root C --scale Major -
refuse chart "unknown tuning 'Drop Q'" --root C --scale Major --tuning "Drop Q"
refuse chart "cannot write 'missing/c.txt'" --root C --scale Major --output missing/c.txt

# No partial file: a refused run leaves the output file as it was.
cp "$tmp/work/saved.txt" "$tmp/before"
refuse chart "unknown scale" --root C --scale Majr --output saved.txt
refuse chart "unknown tuning" --root C --scale Major --tuning "Drop Q" --output saved.txt
cmp "$tmp/before" "$tmp/work/saved.txt" || fail "a refused run changed the output file"
[[ ! -e "$tmp/work/missing" ]] || fail "a refused run made a folder"

echo "test-chart: ok"
