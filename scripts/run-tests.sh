#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)"
# The same suite again with the sanitizers, in a build folder of its own.
"$here/scripts/run-sanitized-tests.sh"
