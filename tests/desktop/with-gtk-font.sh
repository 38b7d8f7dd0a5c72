#!/usr/bin/env bash
# Runs a command under Qt's GTK platform theme with GTK's font set to DejaVu Sans at the given
# point size, as a larger text size in the desktop's settings gives it, from a settings file in a
# configuration folder of its own.
#
# Usage: tests/desktop/with-gtk-font.sh POINTS COMMAND [ARGUMENT...]
set -euo pipefail
points=$1
shift
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir "$config/gtk-3.0"
printf '[Settings]\ngtk-font-name = DejaVu Sans %s\n' "$points" >"$config/gtk-3.0/settings.ini"
QT_QPA_PLATFORMTHEME=gtk3 XDG_CONFIG_HOME="$config" "$@"
