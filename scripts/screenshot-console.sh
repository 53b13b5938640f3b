#!/usr/bin/env bash
# Builds, then draws the console window as a learner first sees it into
# docs/console.png (the picture in the README). Needs no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen "$root/build/tests/console/console_screenshot" "$root/docs/console.png"
echo "Wrote $root/docs/console.png"
