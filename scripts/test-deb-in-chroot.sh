#!/usr/bin/env bash
# Installs the .deb made by `cpack -G DEB` into a fresh minimal Debian 12 (debootstrap) and starts the
# installed game there headless, from a terminal in some folder and as the menu starts it: it must find every
# picture, sound and font, open without a box on its first start, and keep its progress in the per-user folder.
# Needs root, debootstrap and the Debian mirror; takes minutes, so CI does not run it.
# Usage: scripts/test-deb-in-chroot.sh [PACKAGE.deb]     (default: the newest kruszarka_*.deb in build/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="${1:-$(ls -t "$here"/build/kruszarka_*.deb 2> /dev/null | head -1)}"
[ -f "$deb" ] || { echo "no package: run cpack -G DEB in build/ first" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap > /dev/null || { echo "needs debootstrap: apt-get install debootstrap" >&2; exit 2; }
mirror="${KRUSZARKA_MIRROR:-http://deb.debian.org/debian}"
# Downloaded packages are kept between runs; the system is made anew each time.
cache="${KRUSZARKA_DEBOOTSTRAP_CACHE:-/var/tmp/kruszarka-debootstrap-cache}"
mkdir -p "$cache"
root="$(mktemp -d /var/tmp/kruszarka-chroot.XXXXXX)"
# mktemp's folder is root's alone; the system inside is run by other users too.
chmod 755 "$root"
cleanup() {
  umount "$root/proc" 2> /dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; exit 1; }
# A failed check of the installed game is reported and the other checks still run.
flaw() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# A user's PATH on Debian, which holds /usr/games.
in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/usr/sbin:/sbin \
  HOME=/home/player "$@"; }

echo "== debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" "$mirror" > "$root.log" 2>&1 ||
  { tail -20 "$root.log"; fail "debootstrap"; }
rm -f "$root.log"
# The game finds its data folder through /proc/self/exe.
mount -t proc proc "$root/proc"

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
  > /dev/null
in_root dpkg-query -W -f='Depends: ${Depends}\n' kruszarka
in_root useradd --create-home player
as_player() { in_root setpriv --reuid=player --regid=player --init-groups env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$@"; }

echo "== kruszarka --check-data"
as_player sh -c "cd / && kruszarka --check-data" || flaw "the installed game lacks the files named above"
[ -f "$root/usr/share/man/man6/kruszarka.6.gz" ] || flaw "no manual page"

# Runs the installed game for three seconds as the player, from FOLDER, with COMMAND; its output in game.out.
run_game() {
  local status=0
  as_player sh -c "cd $1 && timeout 3 $2" > "$root/tmp/game.out" 2>&1 || status=$?
  cat "$root/tmp/game.out"
  [ "$status" = 124 ] || flaw "the game stopped by itself (exit $status)"
  if grep -q 'cannot draw\|no sound\|Nie moge znalezc' "$root/tmp/game.out"; then flaw "the game reported the above"; fi
}
user="$root/home/player/.local/share/kruszarka"

echo "== the first start, from a terminal in a folder of the player's, for three seconds"
in_root install -d -o player -g player /home/player/anywhere
run_game /home/player/anywhere kruszarka
cmp -s "$user/config.cfg" "$root/usr/share/games/kruszarka/assets/starting-progress.cfg" ||
  flaw "the first start did not put the starting progress in the user folder"
[ -z "$(ls -A "$root/home/player/anywhere")" ] || flaw "the game wrote where it was started"

echo "== the game as the menu starts it, for three seconds"
desktop="$(ls "$root"/usr/share/applications/*.desktop)"
run_game / "$(sed -n 's/^Exec=//p' "$desktop")"
cmp -s "$user/config.cfg" "$root/usr/share/games/kruszarka/assets/starting-progress.cfg" ||
  flaw "the menu's start did not keep the progress in the user folder"
[ "$failures" = 0 ] || fail "$failures checks of the installed game failed"
echo "== the installed game starts, finds its pictures, sounds and fonts, and keeps its progress in the user folder"
