#!/usr/bin/env bash
# Configures and builds into build/ (the ready-to-run program folder is build/AppDir).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=$werror >/dev/null
cmake --build "$root/build" -j "$(nproc)"
