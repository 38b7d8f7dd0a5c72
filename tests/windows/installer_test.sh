#!/usr/bin/env bash
# The installer as Windows users meet it: it installs silently into Program Files, with a Start-menu
# shortcut and an entry in the list of programs; the installed calculator, run by an account for
# which the install folder is read-only, keeps its options and history in that account's own
# application-data folder; the silent uninstaller removes the program and leaves those files.
#
# Run as root, the test makes an account of its own for this and removes it afterwards; run by
# another account, it uses that account and takes the write permission off the install folder.
#
# Usage (from scripts/test-windows.sh): tests/desktop/run-on-desktop.sh tests/windows/installer_test.sh PACKAGE_FOLDER
# Needs NUMORA_WINE.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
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
export WINEPREFIX=$home/wine
"${RUN_AS[@]}" env WINEPREFIX="$WINEPREFIX" "$here/make-prefix.sh"

drive=$WINEPREFIX/drive_c
cp "$1"/Numora-*-setup.exe "$drive/setup.exe"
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

# As an administrator's install would be, the program's folder is closed to the user.
if [ "$(id -u)" -eq 0 ]; then
    chown -R root:root "$installed"
    chmod -R go-w "$installed"
else
    chmod -R a-w "$installed"
fi
userfolder=$drive/users/$account
start_calculator "$userfolder" 'C:\Program Files\Numora\numora.exe'
type_expression '2sin(30)+1'
end_calculator
appdata=$userfolder/AppData/Local/Numora
expect_same_bytes "$appdata/numora.dat" "$here/data/numora.dat"
expect_same_bytes "$appdata/numora.ini" "$here/data/numora.ini"
expect_same_bytes "$appdata/history.txt" "$here/data/history-text.txt"
[ -e "$userfolder/history.txt" ] && fail "the calculator wrote history.txt into the folder it was started in"

# The administrator uninstalls; the uninstaller goes on from a copy of itself.
if [ "$(id -u)" -eq 0 ]; then
    chown -R "$account" "$installed"
else
    chmod -R u+w "$installed"
fi
wine 'C:\Program Files\Numora\uninstall.exe' /S >/dev/null 2>&1 || fail "the uninstaller failed"
for ((tries = 600; tries > 0; tries--)); do
    [ -e "$installed" ] || break
    sleep 0.1
done
[ -e "$installed" ] && fail "the uninstaller left $(ls -R "$installed")"
[ -e "$shortcut" ] && fail "the uninstaller left the Start-menu shortcut"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the entry in the list of programs"
expect_same_bytes "$appdata/numora.dat" "$here/data/numora.dat"
echo "Installed, used by $account from its own folder, uninstalled"
