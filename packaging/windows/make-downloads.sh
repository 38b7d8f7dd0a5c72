#!/usr/bin/env bash
# Makes the two Windows downloads of a Windows build: Numora-<version>-windows-x64.zip, a folder
# that runs where it is unpacked, and Numora-<version>-setup.exe, the installer.
# Usage: packaging/windows/make-downloads.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "$1")
out=$(realpath -m "$2")

setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(setting CMAKE_PROJECT_VERSION)
name=Numora-$version
mkdir -p "$out"
stage=$(mktemp -d "$out/stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/$name" >/dev/null
# Without their debugging information, which users have no use for, the downloads are a third as
# large.
find "$stage/$name" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The zip is the portable copy: without the marker of an installed calculator, it keeps its files
# beside itself.
portable=$stage/portable
mkdir "$portable"
cp -r "$stage/$name" "$portable/$name"
rm "$portable/$name/share/numora/installed"
find "$portable/$name" -mindepth 1 -type d -empty -delete
rm -f "$out/$name-windows-x64.zip"
(cd "$portable" && cmake -E tar cf "$out/$name-windows-x64.zip" --format=zip "$name")

# The uninstaller removes each file the installer put down, then each folder it made, deepest
# first, when it is empty.
(cd "$stage/$name" &&
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' &&
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|') \
    >"$stage/uninstall.nsh"
makensis -V2 -DSTAGE="$stage/$name" -DFILES="$stage/uninstall.nsh" -DICON="$PWD/resources/numora.ico" \
    -DVERSION="$version" -DPUBLISHER="$(setting NUMORA_AUTHOR_NAME)" -DHOMEPAGE="$(setting NUMORA_HOME_PAGE)" \
    -DSIZE_KB="$(du -sk "$stage/$name" | cut -f1)" -DOUTFILE="$out/$name-setup.exe" \
    packaging/windows/numora.nsi
echo "Made $out/$name-windows-x64.zip and $out/$name-setup.exe"
