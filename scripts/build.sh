#!/usr/bin/env bash
# Configures and builds into build/ (the ready-to-run program folder is build/AppDir).
# With arguments, builds only those targets (the run command builds vantrel_lab:
# the programs, the course and its movies, without tests and benchmarks).
# VANTREL_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_WERROR="${VANTREL_WERROR:-OFF}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build" -j "$(nproc)" "${targets[@]}"
