#!/usr/bin/env bash
# Builds the Debian package and checks its control fields and contents: the runtime
# dependencies come from the shared-library scan, and every installed file is inside.
# Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/numeryx_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "FAIL: no $deb; cpack wrote: $(ls "$out")"; exit 1; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
depends=$(dpkg-deb -f "$deb" Depends)
# The package names, without versions and alternatives.
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6pdfwidgets6 qt6-qpa-plugins \
  fonts-dejavu-core; do
  grep -qxF "$dependency" <<<"$names" || fail "Depends lacks $dependency: $depends"
done
[[ $(dpkg-deb -f "$deb" Package) == numeryx ]] || fail "the package is not called numeryx"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/numeryx ./usr/bin/numeryx-cli ./usr/lib/numeryx/libnumeryx_manuals.so \
  ./usr/share/applications/org.numeryx.Numeryx.desktop \
  ./usr/share/metainfo/org.numeryx.Numeryx.metainfo.xml ./usr/share/man/man1/numeryx.1; do
  grep -q " $path$" <<<"$contents" || fail "the package lacks $path"
done

((failures == 0)) || exit 1
echo "package $(basename "$deb"): Depends: $depends"
