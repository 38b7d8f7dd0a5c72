# Sourced by run.sh and test.sh: installs the Debian packages the build needs, when any is missing.
# Usage: install_deps PACKAGE...

install_deps() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building and running the calculator needs; Qt's translation tools and Qt's own
# translations, gettext's tools, which compile numora-eval's translations into it, GNU readline for
# numora-eval's line editing, and Python for the test that types at it through a pseudo-terminal.
NUMORA_BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev fonts-dejavu-core
    gettext libreadline-dev
    libgtest-dev libgmock-dev libbenchmark-dev python3
)

# What the tests need besides: the sources from which localedef makes de_DE.UTF-8 for the tests
# of a comma locale, and the desktop session of the tests that need a real window manager: a
# virtual X server, openbox, a session bus with the accessibility bus and its Python client, the
# X tools that look at the windows, GNOME's palette through the GTK platform theme, and the
# screen reader Orca, with pgrep, by which it and its test find an Orca already running; and the
# CJK font in which the Chinese and Japanese windows are laid out.
NUMORA_TEST_PACKAGES=(locales xvfb openbox dbus x11-utils xdotool python3 qt6-gtk-platformtheme
    at-spi2-core python3-pyatspi orca procps fonts-noto-cjk)

# What the test script's checks need besides: clang-format for the sources' layout, and for the
# sanitizer and fuzzing stage clang with its sanitizer and libFuzzer runtimes, and llvm-symbolizer
# for readable reports.
NUMORA_CHECK_PACKAGES=(clang-format-14 clang libclang-rt-14-dev llvm)

# What the test script's install and package checks need besides: the validators of the desktop
# entry and of the AppStream metadata, groff for the manual pages, dpkg-dev and file, with
# which cpack works out the package's dependencies, and lintian, which checks the package.
NUMORA_PACKAGING_PACKAGES=(desktop-file-utils appstream groff-base dpkg-dev file lintian)

# What scripts/test-windows.sh needs besides what Qt for Windows is built with: the translation
# tools of Qt and gettext, with which the build makes both programs' translations, Wine with its own
# fonts to run what it builds, GoogleTest's sources to build the tests with, NSIS for the installer,
# the desktop session in which the calculator is tried, which xhost opens to the account that
# tries the installed program, and the locales' sources, from which numora-eval's console check
# makes a Russian locale.
NUMORA_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-l10n-tools gettext
    wine64 fonts-wine googletest
    nsis xvfb openbox dbus x11-utils x11-xserver-utils xdotool imagemagick locales)
