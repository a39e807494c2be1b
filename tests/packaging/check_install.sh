#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that exactly the expected files land
# there and that each passes its own validator.
# Usage: check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
app=org.numeryx.Numeryx

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expected=(
  bin/numeryx
  bin/numeryx-cli
  lib/numeryx/libnumeryx_manuals.so
  share/applications/$app.desktop
  share/icons/hicolor/128x128/apps/$app.png
  share/icons/hicolor/256x256/apps/$app.png
  share/icons/hicolor/48x48/apps/$app.png
  share/icons/hicolor/scalable/apps/$app.svg
  share/man/man1/numeryx-cli.1
  share/man/man1/numeryx.1
  share/metainfo/$app.metainfo.xml
)
actual=$(cd "$usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [[ "$actual" != "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]]; then
  fail "installed files differ from the expected list:"
  diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(echo "$actual") || true
fi
find "$root" -type f -empty | while read -r empty; do echo "FAIL: empty file $empty"; done
[[ -z $(find "$root" -type f -empty) ]] || failures=$((failures + 1))

for size in 48 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [[ -f "$png" ]] || continue
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size: $(file -b "$png")"
done

for program in numeryx numeryx-cli; do
  [[ -x "$usr/bin/$program" ]] || continue
  out=$("$usr/bin/$program" --version) || fail "$program --version exits with $?"
  [[ "$out" == "$program $version" ]] || fail "$program --version prints '$out'"
done

# 2nd EE fails the screenshot when the installed calculator cannot load its manuals.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root" XDG_CONFIG_HOME="$root/config" \
  "$usr/bin/numeryx" --screenshot "$root/manual.png" --keys "btn_2nd btn_ee" >/dev/null 2>&1 ||
  fail "the installed calculator does not open its manuals"

desktop-file-validate "$usr/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli validate"
grep -q "^Icon=$app$" "$usr/share/applications/$app.desktop" || fail "the launcher's Icon"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo has no release $version"

for page in numeryx numeryx-cli; do
  file="$usr/share/man/man1/$page.1"
  [[ -f "$file" ]] || continue
  if ! text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>"$root/warnings"); then
    fail "man -l $page.1"
  fi
  [[ -s "$root/warnings" ]] && fail "man -l $page.1 warns: $(cat "$root/warnings")"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS; do
    grep -q "^$section" <<<"$text" || fail "$page.1 has no $section section"
  done
  grep -q -- "--version" <<<"$text" || fail "$page.1 does not list --version"
done

((failures == 0)) || exit 1
echo "install tree complete"
