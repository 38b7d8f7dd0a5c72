#!/usr/bin/env bash
# Renders the PNGs that are drawn as SVG: the application icon in the sizes of the hicolor theme
# and, from those, the Windows icon file; and the five button pictures at twice their size, which
# Qt takes on a screen at scale factor 2. Run it after changing a drawing and commit what it made;
# the build only uses them. Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" icons/org.example.Numora.svg \
        --output "icons/org.example.Numora-$size.png"
done
convert icons/org.example.Numora-{16,24,32,48,64,128,256}.png numora.ico
for picture in back left right up down; do
    rsvg-convert --width 48 --height 48 "pictures/$picture.svg" --output "pictures/$picture@2x.png"
done
