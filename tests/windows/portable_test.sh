#!/usr/bin/env bash
# The calculator from the unpacked zip, as a Windows user starts it: in a folder with a non-ASCII
# name, with Windows' own platform plugin, on the desktop session that run-on-desktop.sh made. An
# expression typed and Enter puts its result into the history; Alt+X ends the program, which leaves
# its options, the same history record as on Linux and history.txt beside the executable; the next
# start shows the history again. data/ holds the files the calculator
# on Linux leaves after the same expression, with the line ends of Windows in the options.
#
# Usage (from scripts/test-windows.sh): tests/desktop/run-on-desktop.sh tests/windows/portable_test.sh PACKAGE_FOLDER
# Needs WINEPREFIX and NUMORA_WINE. SCREENSHOT=FILE keeps a picture of the second start.
set -euo pipefail
here=$(dirname "$0")
source "$here/wine_session.sh"
zip=$(realpath "$1"/Numora-*-windows-x64.zip)

folder="$WINEPREFIX/drive_c/Rechner Zürich"
rm -rf "$folder"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
app=$(echo "$folder"/Numora-*)

start_calculator "$app" numora.exe
type_expression '2sin(30)+1'
end_calculator

expect_same_bytes "$app/numora.dat" "$here/data/numora.dat"
expect_settings_file "$app/numora.ini" "$here/data/numora.ini"
expect_same_bytes "$app/history.txt" "$here/data/history-text.txt"

# history.txt is written from the list the window shows: what the next start restored.
rm "$app/history.txt"
start_calculator "$app" numora.exe
type_expression '(1+2)^3/4'
[ -z "${SCREENSHOT:-}" ] || import -frame -window "$calculator_window" "$SCREENSHOT"
end_calculator
expect_lines "$app/history.txt" '2sin(30)+1' '   2' '(1+2)^3/4' '   6.75'
# Qt's own translations, which give its dialogs' buttons the user's language, lie where the
# calculator looks for them.
[ -s "$app/translations/qtbase_de.qm" ] && [ -s "$app/translations/qtbase_zh_CN.qm" ]
echo "The calculator ran, saved and restored its history in $(basename "$folder")"
