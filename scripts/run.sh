#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program a learner starts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" vantrel_lab
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: set DISPLAY (for example start Xvfb :1 and export DISPLAY=:1) to see the lab." >&2
  exit 1
fi
appdir="$root/build/AppDir"
for program in labnavigator sims/desktop sims/adsconsole; do
  if [ -x "$appdir/$program" ]; then
    # Register the simulations, so the desktop can start the console and the
    # tools through the bus (each renews its own registration when it starts).
    for sim in "$appdir"/sims/*; do
      if [ -f "$sim" ] && [ -x "$sim" ]; then
        "$sim" -regserver || echo "Could not register $(basename "$sim")." >&2
      fi
    done
    # A session bus lets the programs find each other; start one when none is running.
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
      exec dbus-run-session -- "$appdir/$program"
    fi
    exec "$appdir/$program"
  fi
done
echo "Nothing to start: the build produced no program." >&2
exit 1
