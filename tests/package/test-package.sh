#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked into a scratch root, its velmora-cli accepts the
# installed chords.cfg, the desktop entry and the metainfo validate, and its velmora, started in
# the folder the desktop entry's Path= names, shows its window under Xvfb.
# Usage: test-package.sh PACKAGE.deb
set -euo pipefail
deb="$(readlink -f "${1:?usage: $0 PACKAGE.deb}")"
root="$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX")"
trap 'status=$?; rm -rf -- "$root"; exit $status' EXIT
dpkg-deb -x "$deb" "$root"
note() { echo "package: $*" >&2; }
die() {
  echo "FAIL: $*" >&2
  exit 1
}

for f in usr/bin/velmora usr/bin/velmora-cli usr/share/velmora/chords.cfg usr/share/velmora/Lat15-Fixed15.psf \
  usr/share/applications/velmora.desktop usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml \
  usr/share/mime/packages/velmora.xml \
  usr/share/icons/hicolor/32x32/apps/velmora.png usr/share/icons/hicolor/128x128/apps/velmora.png \
  usr/share/man/man1/velmora.1 usr/share/man/man1/velmora-cli.1; do
  [ -e "$root/$f" ] || die "the package has no /$f"
done
# The window's sound backend, loaded at its first sound.
compgen -G "$root/usr/lib/*velmora/velmora-fluidsynth.so" >/dev/null ||
  compgen -G "$root/usr/lib/*/velmora/velmora-fluidsynth.so" >/dev/null || die "the package has no velmora-fluidsynth.so"
depends="$(dpkg-deb -f "$deb" Depends)"
for dep in libqt6widgets6 qt6-qpa-plugins fonts-liberation2 libfluidsynth3 libpulse0 "timgm6mb-soundfont | sf2-soundfont-gm"; do
  grep -q "$dep" <<<"$depends" || die "the package does not depend on $dep (Depends: $depends)"
done
note "ok: files in place; Depends: $depends"

# Run from an empty folder: the installed default is found beside the program.
empty="$root/empty"
mkdir "$empty"
(cd "$empty" && "$root/usr/bin/velmora-cli" --verbose check-config) >"$root/check.out" 2>"$root/check.err" ||
  die "the unpacked velmora-cli rejects the installed chords.cfg: $(cat "$root/check.err")"
head -n 1 "$root/check.out" | grep -q '^ok ' || die "check-config printed: $(head -n 1 "$root/check.out")"
grep -q "$root/usr/share/velmora/chords.cfg" "$root/check.err" || die "--verbose did not name the installed file: $(cat "$root/check.err")"
note "ok: $(head -n 1 "$root/check.out") from the installed chords.cfg"

# Started where there is no chords.cfg, both programs read the user's own
# (~/.config/velmora/chords.cfg), else the installed one.
home="$root/home"
mkdir -p "$home/.config/velmora"
cp "$root/usr/share/velmora/chords.cfg" "$home/.config/velmora/chords.cfg"
(cd "$empty" && HOME="$home" "$root/usr/bin/velmora-cli" --verbose check-config) >"$root/check.out" 2>"$root/check.err" ||
  die "velmora-cli rejects the user's chords.cfg: $(cat "$root/check.err")"
grep -q "$home/.config/velmora/chords.cfg" "$root/check.err" || die "velmora-cli did not read the user's chords.cfg: $(cat "$root/check.err")"
# opened HOME: the chords.cfg the window opens at its start, run from the empty folder.
opened() {
  (cd "$empty" && HOME="$1" QT_QPA_PLATFORM=offscreen timeout 5 strace -f -qq -e trace=openat -o "$root/trace" \
    "$root/usr/bin/velmora" >/dev/null 2>&1) || true
  grep -o '"[^"]*chords\.cfg"' "$root/trace" | head -n 1 | tr -d '"'
}
[ "$(opened "$home")" = "$home/.config/velmora/chords.cfg" ] || die "the window did not read the user's chords.cfg: $(opened "$home")"
[ "$(opened "$root/nobody")" = "$root/usr/share/velmora/chords.cfg" ] || die "the window did not read the installed chords.cfg: $(opened "$root/nobody")"
note "ok: with no chords.cfg at hand, the user's own, else the installed one"

desktop-file-validate "$root/usr/share/applications/velmora.desktop" || die "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml" >"$root/as.out" 2>&1 ||
  die "the metainfo does not validate: $(cat "$root/as.out")"
path="$(sed -n 's/^Path=//p' "$root/usr/share/applications/velmora.desktop")"
[ "$path" = /usr/share/velmora ] || die "the desktop entry's Path= is '$path'"
grep -qx 'Exec=velmora %F' "$root/usr/share/applications/velmora.desktop" || die "the desktop entry does not pass the files it opens"
grep -qx 'MimeType=text/x-chordpro;' "$root/usr/share/applications/velmora.desktop" || die "the desktop entry opens no ChordPro songs"
# The MIME type, as the system's database reads it: every ending a song has is text/x-chordpro.
mkdir -p "$root/mime/packages"
cp "$root/usr/share/mime/packages/velmora.xml" "$root/mime/packages/"
update-mime-database "$root/mime" || die "update-mime-database refuses the MIME type"
for ending in cho chopro chordpro crd; do
  grep -q "^text/x-chordpro:\*\.$ending$" "$root/mime/globs" || die "*.$ending is not a ChordPro song: $(cat "$root/mime/globs")"
done
note "ok: desktop entry and metainfo validate; Path=$path; ChordPro songs open in Velmora"

# The window, started where Path= points under the scratch root.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
e2e_init "$root/usr/bin/velmora" "$root/usr/bin/velmora-cli"
# e2e_cleanup ends with the script's status, which the removal must not replace.
trap 'status=$?; rm -rf -- "$root"; (exit $status); e2e_cleanup' EXIT
e2e_start_velmora "$root$path"
e2e_dismiss_about
id="$(e2e_find_window '^Velmora 32$' 20)"
top="$(e2e_wait_canvas "$id" "$E2E_TMP/package.png")"
[ "$top" -gt 0 ] || die "no painted canvas"
note "passed"
