#!/usr/bin/env bash
# Renders the PNGs of the application icon, which is drawn as SVG: the sizes of the hicolor theme
# and, from those, the Windows icon file. Run it after changing the drawing and commit what it
# made; the build only uses them. Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" icons/org.example.Numora.svg \
        --output "icons/org.example.Numora-$size.png"
done
convert icons/org.example.Numora-{16,24,32,48,64,128,256}.png numora.ico
