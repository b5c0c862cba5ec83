#!/usr/bin/env bash
# Sets up, builds the app alone (not the tests, tools or benchmarks) and starts
# it, under a virtual display when there is no display. Its options are the
# app's: ./scripts/run-app.sh --self-check starts it offscreen and reports.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" jamlet
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$here/build/bin/jamlet" "$@"
fi
exec "$here/build/bin/jamlet" "$@"
