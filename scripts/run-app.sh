#!/usr/bin/env bash
# Sets up, builds and starts the app (under a virtual display when there is no
# display).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$here/build/bin/jamlet"
fi
exec "$here/build/bin/jamlet"
