#!/usr/bin/env bash
# Builds the Qt modules the calculator needs (Core, Gui, Widgets, Network, Test and the Windows,
# offscreen and Windows Vista style plugins) for 64-bit Windows with MinGW-w64, from Debian's
# source of the same Qt as the host's, whose tools (moc, rcc, uic) the build uses.
#
# The result is kept outside the clone, in a folder named by the Qt version, the compiler and the
# options, so a later run on the same machine finds it and builds nothing. Sourced by
# scripts/test-windows.sh, which reads NUMORA_QT_WINDOWS afterwards; run alone it prints the
# folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/install-deps.sh

install_deps cmake ninja-build dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools \
    g++-mingw-w64-x86-64-posix

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=x86_64-w64-mingw32-g++-posix
compiler_version=$("$compiler" -dumpfullversion)

# Left out: modules and features the calculator does not use (OpenGL, D-Bus, SQL, XML, printing,
# Vulkan, SSL, zstd, GIF, Direct2D, HTTP and the other network protocols but local sockets, PDF,
# Markdown and ODF texts, and the widgets and dialogs it never shows), DirectWrite's font list,
# which does not build without Direct2D (the fonts are listed through GDI, as by default), and
# tablets, whose Windows support Debian's source does not carry.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_zstd=OFF -DFEATURE_gif=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_networkinformation=OFF -DFEATURE_system_zlib=OFF -DFEATURE_http=OFF
    -DFEATURE_dnslookup=OFF -DFEATURE_udpsocket=OFF -DFEATURE_networkproxy=OFF -DFEATURE_pdf=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_wizard=OFF
)
options_hash=$(printf '%s\n' "${qt_options[@]}" | sha256sum | cut -c1-12)
cache_root=${NUMORA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/numora}
NUMORA_QT_WINDOWS=$cache_root/qt-${qt_version%%+*}-mingw-gcc$compiler_version-$options_hash

# A run that starts while another builds waits for it, rather than removing its work.
mkdir -p "$cache_root"
exec {qt_lock}>"$NUMORA_QT_WINDOWS.lock"
flock "$qt_lock"
if [ ! -f "$NUMORA_QT_WINDOWS/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "Building Qt ${qt_version} for Windows into $NUMORA_QT_WINDOWS (once on this machine)"
    started=$(date +%s)
    work=$NUMORA_QT_WINDOWS.work
    rm -rf "$work" "$NUMORA_QT_WINDOWS"
    mkdir -p "$work"

    # The source comes from the archive the host's Qt came from, which apt-cache lists under the
    # installed version; a deb-src entry for it is added when the machine has none.
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $qt_version$"; then
        archives=$(apt-cache policy qt6-base-dev | awk -v version="$qt_version" '
            /^ \*\*\* / { listed = ($2 == version); next }
            /^     [^ ]/ { listed = 0; next }
            listed && $2 ~ /:\/\// { print $2 }')
        [ -n "$archives" ] ||
            { echo "No archive that apt knows holds qt6-base-dev $qt_version" >&2; exit 1; }
        scripts/add-deb-src.sh $archives
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get update -q
    fi
    (cd "$work" && apt-get source -q "qt6-base=$qt_version" >/dev/null)
    source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*')

    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64-compilers.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$NUMORA_QT_WINDOWS.partial" "${qt_options[@]}" >"$work/configure.log"
    cmake --build "$work/build"
    rm -rf "$NUMORA_QT_WINDOWS.partial"
    cmake --install "$work/build" >/dev/null
    mv "$NUMORA_QT_WINDOWS.partial" "$NUMORA_QT_WINDOWS"
    rm -rf "$work"
    echo "Qt for Windows built in $(( ($(date +%s) - started) / 60 )) min $(( ($(date +%s) - started) % 60 )) s"
fi
exec {qt_lock}>&-

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    echo "$NUMORA_QT_WINDOWS"
fi
