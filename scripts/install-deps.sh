#!/usr/bin/env bash
# Installs the Debian packages a job needs, when any is missing:
#   install-deps.sh [play]   building and playing the game (./play.sh)
#   install-deps.sh test     also the tests: GoogleTest, the menu entry's and metainfo's validators, and what
#                            makes and checks the package (dpkg-dev for cpack's dpkg-shlibdeps, lintian)
#   install-deps.sh fuzz     clang and its sanitizer and libFuzzer runtimes (only recommended by clang, so
#                            named here), for fuzz/run.sh
set -euo pipefail
job="${1:-play}"
play=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-liberation)
case "$job" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" libgtest-dev desktop-file-utils appstream dpkg-dev lintian) ;;
  fuzz) packages=(clang libclang-rt-14-dev) ;;
  *) echo "usage: install-deps.sh [play|test|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
