#!/usr/bin/env bash
# Sets up, builds the app and makes its Debian package in build/:
# jamlet_<version>_amd64.deb, which `apt-get install ./build/jamlet_<version>_amd64.deb`
# installs with what it needs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" jamlet
cd "$here/build"
cpack -G DEB
