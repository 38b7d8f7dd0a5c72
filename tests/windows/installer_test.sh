#!/usr/bin/env bash
# The installer as Windows users meet it: it installs silently into Program Files, with a Start-menu
# shortcut and an entry in the list of programs; the installed calculator keeps its options and
# history in the application-data folder of the account that runs it, also when that account may
# write into the install folder, and writes nothing there; while it runs, the uninstaller removes
# nothing and fails; afterwards the silent uninstaller removes the program and leaves those files. Installed by going through its
# pages, the installer starts nothing when it ends: what it started would have its rights.
#
# Run as root, the test makes an account of its own for this and removes it afterwards; run by
# another account, it uses that account and takes the write permission off the install folder.
#
# Usage (from scripts/test-windows.sh): tests/desktop/run-on-desktop.sh tests/windows/installer_test.sh PACKAGE_FOLDER
# Needs NUMORA_WINE.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
package=$(realpath "$1")
source "$here/wine_session.sh"

if [ "$(id -u)" -eq 0 ]; then
    account=numora-w$$
    home=/tmp/$account
    useradd --create-home --home-dir "$home" --shell /bin/sh "$account"
    xhost "+si:localuser:$account" >/dev/null  # the session's display is this account's own
    cleanup() {
        runuser -u "$account" -- env WINEPREFIX="$home/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
        pkill -u "$account" 2>/dev/null || true
        sleep 0.5
        userdel --remove "$account" 2>/dev/null || true
    }
    RUN_AS=(runuser -u "$account" -- env HOME="$home" USER="$account")
else
    account=$(id -un)
    home=$(mktemp -d)
    cleanup() {
        env WINEPREFIX="$home/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
        chmod -R u+w "$home"
        rm -rf "$home"
    }
    RUN_AS=(env HOME="$home")
fi
trap cleanup EXIT
# The account may not reach this clone (as under root's home): it runs from its own folder, and
# reads the script that makes its Wine folder from this one.
cd "$home"
export WINEPREFIX=$home/wine
"${RUN_AS[@]}" env WINEPREFIX="$WINEPREFIX" bash <"$here/make-prefix.sh"

drive=$WINEPREFIX/drive_c
cp "$package"/Numora-*-setup.exe "$drive/setup.exe"
installed=$drive/Program\ Files/Numora
shortcut=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Numora.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numora'

wine 'C:\setup.exe' /S >/dev/null 2>&1 || fail "the installer failed"
for file in numora.exe numora-eval.exe Qt6Core.dll platforms/qwindows.dll uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the installer did not put down $file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q 'uninstall.exe' ||
    fail "no entry in the list of programs"

# As an administrator's install would be, the program's folder is closed to the user; the
# administrator's uninstaller may write there.
close_program_folder() {
    if [ "$(id -u)" -eq 0 ]; then
        chown -R root:root "$installed"
        chmod -R go-w "$installed"
    else
        chmod -R a-w "$installed"
    fi
}
open_program_folder() {
    if [ "$(id -u)" -eq 0 ]; then
        chown -R "$account" "$installed"
    else
        chmod -R u+w "$installed"
    fi
}

# First run by an account that may write into the program's folder, as an administrator may.
open_program_folder
userfolder=$drive/users/$account
start_calculator "$userfolder" 'C:\Program Files\Numora\numora.exe'
type_expression '2sin(30)+1'

# While the calculator runs, the uninstaller removes nothing and fails. Its status is that of the
# uninstaller proper, which a caller that waits for it runs as a copy told the folder at the end
# of a command line without quotes.
open_program_folder
cp "$installed/uninstall.exe" "$drive/uninstall.exe"
wine cmd /c 'C:\uninstall.exe /S _?=C:\Program Files\Numora' >/dev/null 2>&1 &&
    fail "the uninstaller went on while the calculator ran"
for file in numora.exe Qt6Core.dll platforms/qwindows.dll uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the uninstaller removed $file while the calculator ran"
done
[ -f "$shortcut" ] || fail "the uninstaller removed the Start-menu shortcut while the calculator ran"
wine reg query "$uninstall_key" >/dev/null 2>&1 ||
    fail "the uninstaller removed the entry in the list of programs while the calculator ran"
close_program_folder

end_calculator
appdata=$userfolder/AppData/Local/Numora
expect_same_bytes "$appdata/numora.dat" "$here/data/numora.dat"
expect_settings_file "$appdata/numora.ini" "$here/data/numora.ini"
expect_same_bytes "$appdata/history.txt" "$here/data/history-text.txt"
[ -e "$userfolder/history.txt" ] && fail "the calculator wrote history.txt into the folder it was started in"
for file in numora.ini numora.dat history.txt; do
    [ -e "$installed/$file" ] && fail "the installed calculator wrote $file into its own folder"
done

# The administrator uninstalls; the uninstaller goes on from a copy of itself.
open_program_folder
wine 'C:\Program Files\Numora\uninstall.exe' /S >/dev/null 2>&1 || fail "the uninstaller failed"
# The copy goes on after the call returns; the entry in the list of programs is the last it removes.
for ((tries = 240; tries > 0; tries--)); do
    if [ ! -e "$installed" ] && [ ! -e "$shortcut" ] &&
        ! wine reg query "$uninstall_key" >/dev/null 2>&1; then
        break
    fi
    sleep 0.5
done
[ -e "$installed" ] && fail "the uninstaller left $(ls -R "$installed")"
[ -e "$shortcut" ] && fail "the uninstaller left the Start-menu shortcut"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the entry in the list of programs"
expect_same_bytes "$appdata/numora.dat" "$here/data/numora.dat"

# A user goes through the installer's pages with Enter, the default button of each.
wine 'C:\setup.exe' >/dev/null 2>&1 &
setup_pid=$!
for ((tries = 240; tries > 0; tries--)); do
    kill -0 "$setup_pid" 2>/dev/null || break
    setup_window=$(xdotool search --onlyvisible --name '^Numora .* Setup' 2>/dev/null | head -n 1) || true
    [ -z "$setup_window" ] || xdotool windowactivate --sync "$setup_window" key Return 2>/dev/null || true
    sleep 0.5
done
kill -0 "$setup_pid" 2>/dev/null && fail "the installer did not end on Enter"
wait "$setup_pid" || fail "the installer ended with status $?"
[ -f "$installed/numora.exe" ] || fail "the installer did not install"
# Wine runs each Windows program as a process of the account whose command line is the program's.
for pid in $(pgrep -u "$account" -f '^C:.*[\\]numora[.]exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
        fail "the installer started the calculator"
done
echo "Installed, used by $account from its own folder, kept while it ran, uninstalled, installed by hand"
