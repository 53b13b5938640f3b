#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest,
# offscreen and on a private session bus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
dbus-run-session --config-file="$root/build/tests/session.conf" -- \
  ctest --output-on-failure -j "$(nproc)" "$@"
