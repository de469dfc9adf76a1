#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and starts it with its progress in the player's own
# folder, as the installed game keeps it. Arguments are handed on (./play.sh --help).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-deps.sh" play
# A new build folder leaves the tests out, which need GoogleTest; one ./test.sh configured keeps them.
tests=()
[ -f "$here/build/CMakeCache.txt" ] || tests=(-DBUILD_TESTING=OFF)
cmake -S "$here" -B "$here/build" "${tests[@]}" > /dev/null
cmake --build "$here/build" -j"$(nproc)" --target kruszarka
exec "$here/build/kruszarka" --user-folder "$@"
