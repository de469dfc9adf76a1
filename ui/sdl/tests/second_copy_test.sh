#!/usr/bin/env bash
# A second copy on a progress folder, the game or the scenario runner, says so in Polish and ends having
# written nothing: not in the folder, not a recording elsewhere. flock(1) holds the folder as a first copy
# would. Once the folder is free, the same scenario saves, and the start-up clears a killed save's leftover.
# Usage: second_copy_test.sh GAME RUNNER
set -euo pipefail
game="$1"
runner="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$tmp/progress"
cd "$tmp/progress"
printf ' 4 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n' > config.cfg
echo "half a save" > config.cfg.tmp-Ab3xZ9
# The options screen, left with the sound switched off: a save.
printf 'start\nclick "Opcje"\nclick Check1\nclick "Powrót"\n' > "$tmp/saves.script"
listing() { ls -lA --time-style=full-iso && stat -c %y . && md5sum ./*; }
before="$(listing)"

status=0
flock . "$runner" "$tmp/saves.script" > "$tmp/runner.out" 2> "$tmp/runner.err" || status=$?
[ "$status" = 4 ] || fail "the second runner exited $status: $(cat "$tmp/runner.err")"
grep -q "W folderze $tmp/progress działa już inna kopia gry" "$tmp/runner.err" || fail "runner: $(cat "$tmp/runner.err")"
[ ! -s "$tmp/runner.out" ] || fail "the second runner ran: $(cat "$tmp/runner.out")"

status=0
# Offscreen, where the box that tells a player so in the window goes to stderr.
flock . env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --record "$tmp/game.script" 2> "$tmp/game.err" || status=$?
[ "$status" = 1 ] || fail "the second game exited $status"
grep -q "działa już inna kopia gry" "$tmp/game.err" || fail "game: $(cat "$tmp/game.err")"
[ ! -e "$tmp/game.script" ] || fail "the second game began a recording"

[ "$(listing)" = "$before" ] || fail "the folder changed under the first copy"

"$runner" "$tmp/saves.script" > /dev/null || fail "the runner alone did not run"
[ "$(head -c 10 config.cfg | od -An -c | tr -s ' ')" = " 4 \r \n 0 \r \n" ] || fail "no save: $(od -c config.cfg)"
[ ! -e config.cfg.tmp-Ab3xZ9 ] || fail "the leftover of a killed save is still there"
