#!/usr/bin/env bash
# Renders the committed PNG icons from the two SVG drawings. Run it again after
# changing a drawing; building and packaging use the committed PNGs and need no
# renderer. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

id=fr.vertiso.vertiso
for size in 16 22 24 32 48 64 128 256; do
  # Below 48 px the letters would be a blur: the small drawing leaves them out.
  drawing=$id.svg
  [ "$size" -lt 48 ] && drawing=$id-small.svg
  rsvg-convert --width "$size" --height "$size" "$drawing" --output "$id-$size.png"
done
