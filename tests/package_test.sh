#!/usr/bin/env bash
# Makes the Debian package from the build and holds it to Debian's rules: lintian may report nothing worse
# than an info, but for the placeholder maintainer address; the game is in games/ and depends on what it
# loads; the changelog and the metainfo speak of the package's version.
# Usage: package_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" > "$tmp/cpack.log" 2>&1 || fail "cpack: $(cat "$tmp/cpack.log")"
deb="$(ls "$tmp"/kruszarka_*.deb)"
# lintian refuses to run as root without saying so on stderr.
lintian -I --pedantic "$deb" 2> /dev/null > "$tmp/lintian.txt" || true
cat "$tmp/lintian.txt"
if grep -v ' bogus-mail-host' "$tmp/lintian.txt" | grep -q '^[EW]:'; then fail "lintian has errors or warnings"; fi

version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb -x "$deb" "$tmp/root"
[ -x "$tmp/root/usr/games/kruszarka" ] || fail "the game is not in /usr/games"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-liberation libfontconfig1 libsdl2-2.0-0; do
  grep -q "$package" <<< "$depends" || fail "no dependency on $package: $depends"
done
zcat "$tmp/root/usr/share/doc/kruszarka/changelog.gz" | head -1 | grep -q "^kruszarka ($version)" ||
  fail "the changelog does not begin with version $version"
grep -q "<release version=\"$version\"" "$tmp/root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no release $version"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
