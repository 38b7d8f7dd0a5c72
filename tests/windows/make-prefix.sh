#!/usr/bin/env bash
# Makes the Wine folder WINEPREFIX, as a fresh Windows install would stand: without asking
# anything (no .NET or browser engine), without a display, and with Wine's own fonts in its
# C:\windows\Fonts, where Windows keeps Tahoma, the face its dialogs' font "MS Shell Dlg" stands
# for. Debian's Wine does not load them from its own folder, and Qt would then fall back to
# whatever face comes first, a serif one where Ghostscript's fonts are installed.
set -euo pipefail
WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' DISPLAY= \
    timeout 300 "${NUMORA_WINE:-/usr/lib/wine/wine64}" wineboot -i </dev/null >/dev/null 2>&1
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# Programs started later on a display must not join the display-less session that made it.
/usr/lib/wine/wineserver -k 2>/dev/null || true
