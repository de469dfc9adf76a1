#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves it, and checks the installed game as a player meets it: the
# layout (the game in games/, its data, manual, documents, menu entry, icons and metainfo), that it finds from
# any folder everything the build folder's game finds and nothing lying in that folder, that its first start in
# a fresh home seeds the progress in the user folder without a box and writes nothing where it was started, and
# its command line. The build folder's own game keeps its progress in the folder it is started from.
# Usage: installed_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" > /dev/null
# A moved prefix must still work: the game finds its data from its own folder.
mv "$tmp/prefix" "$tmp/moved"
prefix="$tmp/moved"
share="$prefix/share"
game="$prefix/games/kruszarka"
data="$share/games/kruszarka"

# The layout Debian expects of a game; the developers' tools stay in the build folder.
[ -x "$game" ] || fail "no game in games/"
[ ! -e "$prefix/bin" ] || fail "something installed in bin/: $(ls "$prefix/bin")"
[ -f "$data/assets/starting-progress.cfg" ] || fail "no starting progress in $data/assets"
[ -d "$data/dzwieki" ] || fail "no sounds in $data"
gzip -t "$share/man/man6/kruszarka.6.gz" || fail "no manual page"
zgrep -q '^\.SH FILES' "$share/man/man6/kruszarka.6.gz" || fail "the manual page names no files"
[ -f "$share/doc/kruszarka/copyright" ] || fail "no copyright file"
gzip -t "$share/doc/kruszarka/changelog.gz" || fail "no changelog"

desktop="$share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no menu entry $desktop"
desktop-file-validate "$desktop" || fail "invalid menu entry"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" > /dev/null ||
  fail "invalid metainfo: $(appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml")"

# The menu icons are the build's, which the host's tests find clear around the grenade.
icon="$(sed -n 's/^Icon=//p' "$desktop")"
svg="$share/icons/hicolor/scalable/apps/$icon.svg"
[ -f "$svg" ] || fail "no scalable icon $icon"
if grep -q 'id="backdrop"' "$svg"; then fail "the scalable menu icon keeps the window's black backdrop"; fi
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size}px icon"
  # The PNG header's width and height, big-endian, at bytes 16..23.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "the ${size}px icon is $w x $h"
  cmp -s "$png" "$build/icons/${size}x${size}/$icon.png" || fail "the ${size}px icon is not the one the build drew"
done

exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
program="${exec_line%% *}"
[ -x "$prefix/games/$program" ] || fail "the menu entry starts $program, which is not in games/"

# What the build folder's game finds is the measure of a complete install.
mkdir "$tmp/start"
expected="$(cd "$tmp/start" && "$build/kruszarka" --check-data || true)"
if grep -q '^missing' <<< "$expected"; then fail "the build itself lacks: $expected"; fi
found="$(cd "$tmp/start" && HOME="$tmp/home" "$game" --check-data || true)"
[ "$found" = "$expected" ] || fail "the installed game finds less than the build's:
$found
--- the build's:
$expected"
[ ! -e "$tmp/home" ] || fail "--check-data made a user folder"

# The faces are found through fontconfig wherever they lie, and a missing one is named.
mkdir -p "$tmp/fonts/elsewhere" "$tmp/fonts/none"
cp /usr/share/fonts/truetype/liberation/Liberation{Mono,Sans,SansNarrow}-{Regular,Bold}.ttf "$tmp/fonts/elsewhere/"
for fonts in elsewhere none; do
  printf '<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$tmp/fonts/$fonts" "$tmp/fonts/cache" > "$tmp/fonts/$fonts.conf"
done
FONTCONFIG_FILE="$tmp/fonts/elsewhere.conf" "$game" --check-data > /dev/null ||
  fail "the fonts are not found in a folder of their own"
status=0
missing="$(FONTCONFIG_FILE="$tmp/fonts/none.conf" "$game" --check-data 2>&1)" || status=$?
[ "$status" = 1 ] || fail "missing fonts did not fail the check (exit $status)"
grep -q 'Liberation [A-Za-z ]* \(Regular\|Bold\): not installed' <<< "$missing" || fail "a missing face is not named: $missing"

# The first start from a terminal in any folder, with a fresh home: the progress is seeded in the user folder it
# makes, before the start-up reads it, so no box, and nothing is written where the game was started.
run_game() { # SECONDS PROGRAM [ARGS...]: runs the game that long; its stderr in $tmp/stderr
  local seconds="$1"
  shift
  local status=0
  (cd "$tmp/start" && HOME="$tmp/home" timeout "$seconds" "$@" 2> "$tmp/stderr") || status=$?
  [ "$status" = 124 ] || fail "$* stopped by itself (exit $status): $(cat "$tmp/stderr")"
}
mkdir "$tmp/home"
run_game 3 "$game"
user="$tmp/home/.local/share/kruszarka"
# Headless, a box and anything else the game has to tell is said on stderr.
if grep -qi '^kruszarka: ' "$tmp/stderr"; then fail "the first start said: $(cat "$tmp/stderr")"; fi
cmp -s "$user/config.cfg" "$data/assets/starting-progress.cfg" || fail "the first start did not seed the progress"
[ "$(stat -c %a "$user")" = 700 ] || fail "the user folder is open to others"
[ -z "$(ls -A "$tmp/start")" ] || fail "the game wrote where it was started: $(ls -A "$tmp/start")"

# The menu's start is the same; a user folder left open to others is closed, and the player's file kept.
printf ' 3 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n' > "$user/config.cfg"
chmod 777 "$user"
# shellcheck disable=SC2086 # the entry's arguments are words
run_game 2 "$prefix/games/$program" ${exec_line#"$program"}
[ "$(stat -c %a "$user")" = 700 ] || fail "a user folder open to others was left open"
grep -q '^ 3 ' "$user/config.cfg" || fail "the player's progress was replaced"

# A file gone missing after the first start is a missing file, as in any folder: said, and not seeded anew.
rm "$user/config.cfg"
run_game 2 "$game"
grep -q 'Nie moge znalezc pliku konfiguracyjnego!' "$tmp/stderr" || fail "a file gone missing later was not missed"
[ ! -e "$user/config.cfg" ] || fail "a file gone missing later was seeded anew"

# A link at the user folder's name is refused and named.
mv "$user" "$tmp/moved-away"
ln -s "$tmp/moved-away" "$user"
status=0
(cd "$tmp/start" && HOME="$tmp/home" "$game" 2> "$tmp/stderr") || status=$?
[ "$status" = 1 ] || fail "a link at the user folder's name was accepted (exit $status)"
grep -q 'dowiązanie symboliczne' "$tmp/stderr" || fail "the link was not named: $(cat "$tmp/stderr")"

# The build folder's game keeps the working folder's progress: without one it says so, and makes no user folder.
rm -rf "$tmp/home" && mkdir "$tmp/home"
run_game 2 "$build/kruszarka"
grep -q 'Nie moge znalezc pliku konfiguracyjnego!' "$tmp/stderr" || fail "the build's game did not look in its folder"
[ -z "$(ls -A "$tmp/home")" ] || fail "the build's game made a user folder"

# The command line.
help="$(HOME="$tmp/home" "$game" --help)" || fail "--help failed"
for word in --user-folder --check-data --record --version KRUSZARKA_SCALE XDG_DATA_HOME "$tmp/home/.local/share/kruszarka"; do
  grep -qF -- "$word" <<< "$help" || fail "--help does not mention $word"
done
"$game" --version | grep -qx "kruszarka [0-9.]*" || fail "--version does not give the version"
status=0
"$game" --frobnicate 2> "$tmp/stderr" || status=$?
[ "$status" = 2 ] && grep -q -- "'--frobnicate'" "$tmp/stderr" || fail "an unknown option is not named (exit $status)"
status=0
(cd "$tmp/start" && "$game" --record a1 --record a2 2> "$tmp/stderr") || status=$?
[ "$status" = 2 ] && grep -q -- "--record given twice" "$tmp/stderr" || fail "a second --record was taken (exit $status)"
[ -z "$(ls -A "$tmp/start")" ] || fail "a refused command line made $(ls -A "$tmp/start")"

# A picture lying in the working folder is not the game's: with its installed copy gone it is missing.
rm "$data/assets/pictures/hero.svg"
mkdir -p "$tmp/start/assets/pictures"
cp "$build/assets/pictures/hero.svg" "$tmp/start/assets/pictures/"
status=0
found="$(cd "$tmp/start" && "$game" --check-data 2> /dev/null)" || status=$?
[ "$status" = 1 ] || fail "a missing picture did not fail the check (exit $status)"
grep -qx 'missing picture: assets/pictures/hero.svg' <<< "$found" || fail "hero.svg was taken from the working folder"
echo "installed tree: complete"
