#!/usr/bin/env bash
# Configures and builds into build/ (the ready-to-run program folder is build/AppDir).
# VANTREL_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_WERROR="${VANTREL_WERROR:-OFF}" >/dev/null
cmake --build "$root/build" -j "$(nproc)"
