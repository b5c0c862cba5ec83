#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# The two build folders take about 5 GB; a full disk otherwise shows up
# only as a compiler's write error somewhere in the build.
free_kb=$(df -Pk "$here" | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt $((6 * 1024 * 1024)) ]; then
  echo "warning: $((free_kb / 1024)) MB free under $here; the builds need about 5 GB" >&2
fi
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)"
# The same suite again with the sanitizers, in a build folder of its own.
"$here/scripts/run-sanitized-tests.sh"
