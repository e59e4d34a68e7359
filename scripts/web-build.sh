#!/usr/bin/env bash
# Builds the web build: installs what is missing (Debian's emscripten and the sources' tools),
# builds the libraries once (scripts/web-deps.sh, into build-web/deps), then the game page and
# the layers' test programs into build-web/game. Extra arguments go to the build (a target).
#
#   scripts/web-build.sh                 # everything: build-web/game/cupslide.html and tests
#   scripts/web-build.sh --target cupslide
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-packages.sh" emscripten dpkg-dev make python3 cmake ninja-build \
  libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev libfast-float-dev googletest \
  fonts-dejavu-core
# emcc runs under node; Debian's node modules are where Debian's emscripten expects them.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
"$root/scripts/web-deps.sh" "$root/build-web/deps"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
log=$root/build-web/configure.log
if ! emcmake cmake -S "$root" -B "$root/build-web/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCUPSLIDE_WEB_DEPS="$root/build-web/deps/prefix" > "$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
cmake --build "$root/build-web/game" -j "$jobs" "$@"
