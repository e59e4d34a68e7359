#!/usr/bin/env bash
# Builds the web build from nothing if need be (scripts/web-build.sh), runs the layers' tests
# under node, then plays the page in headless Chromium (scripts/web-smoke.py), which leaves its
# screenshot in build-web/web-smoke.png. Called by .ci/run after ./test.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/web-build.sh"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
(cd "$root/build-web/game" && ctest --output-on-failure -j "$jobs")
"$root/scripts/install-packages.sh" chromium
"$root/scripts/web-smoke.py" "$root/build-web/game" --screenshot "$root/build-web/web-smoke.png"
