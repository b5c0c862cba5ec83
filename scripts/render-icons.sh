#!/usr/bin/env bash
# Renders the app icon's PNG sizes from packaging/icons/jamlet.svg (needs
# rsvg-convert: apt-get install librsvg2-bin). The PNGs are committed, so a
# build needs neither the tool nor this script; run it after changing the SVG.
set -euo pipefail
icons="$(cd "$(dirname "$0")/.." && pwd)/packaging/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/jamlet.svg" --output "$icons/jamlet-$size.png"
done
