#!/usr/bin/env bash
# numora-eval.exe from the unpacked zip at a console, as a Windows user types at it: Wine's
# console window on the desktop session that run-on-desktop.sh made. The console hands what is
# typed over as Unicode, so "3²+1" (AltGr+2 on many keyboards) gives 10 there as it does as an
# argument; Ctrl+Z and Enter end the input.
#
# Usage (from scripts/test-windows.sh): tests/desktop/run-on-desktop.sh tests/windows/console_test.sh PACKAGE_FOLDER
# Needs WINEPREFIX and NUMORA_WINE.
set -euo pipefail
here=$(dirname "$0")
source "$here/wine_session.sh"
zip=$(realpath "$1"/Numora-*-windows-x64.zip)

folder="$WINEPREFIX/drive_c/numora-console"
rm -rf "$folder"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
program=$(cd "$folder" && echo Numora-*/numora-eval.exe)
# The answers go to a file; the status follows once the program has ended.
printf '@"%%~dp0%s" > "%%~dp0answers.txt"\r\n@echo %%ERRORLEVEL%%> "%%~dp0status.txt"\r\n' \
    "${program//\//\\}" >"$folder/evaluate.bat"

# ² gets a key of its own, the one left of 1, before the console starts and reads the keyboard's
# layout: xdotool would otherwise map a spare key to it only for the moment of the keystroke, which
# a console busy elsewhere may read after the mapping has gone again, and so lose the character.
tilde_key=$(xmodmap -pke | grep '^keycode  49 =')
xmodmap -e 'keycode 49 = twosuperior'
trap 'xmodmap -e "$tilde_key"' EXIT
wine wineconsole cmd /c 'C:\numora-console\evaluate.bat' &
console_pid=$!
console_window=
for ((tries = 600; tries > 0; tries--)); do
    console_window=$(xdotool search --onlyvisible --name 'cmd\.exe$' 2>/dev/null | head -n 1) &&
        [ -n "$console_window" ] && break
    sleep 0.1
done
[ -n "$console_window" ] || fail "no console window within a minute"
xdotool windowactivate --sync "$console_window" >/dev/null 2>&1 ||
    xdotool windowfocus --sync "$console_window"
sleep 1

for line in '3²+1' '2^10'; do
    xdotool type --delay 40 "$line"
    xdotool key Return
done
xdotool key ctrl+z Return
for ((tries = 300; tries > 0; tries--)); do
    [ -s "$folder/status.txt" ] && break
    sleep 0.1
done
kill "$console_pid" 2>/dev/null || true
[ -s "$folder/status.txt" ] || fail "numora-eval did not end at Ctrl+Z and Enter"
expect_lines "$folder/answers.txt" 10 1024
[ "$(tr -d '\r ' <"$folder/status.txt")" = 0 ] || fail "exit status $(cat "$folder/status.txt")"
echo "numora-eval read what was typed at the console"
