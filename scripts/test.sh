#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest offscreen.
# Tests that need a session bus start a private one of their own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" "$@"
