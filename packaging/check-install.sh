#!/usr/bin/env bash
# Installs a build into a folder inside it and checks what a desktop and a package manager will
# read: the desktop entry, the AppStream metadata, the icons and the manual pages; then makes the
# Debian package and checks its dependencies and contents, and lets lintian check it.
# Usage: packaging/check-install.sh BUILD_DIR   (a build with the windows, built in full)
set -euo pipefail
build=$(realpath "$1")
prefix=$build/install-check
id=org.example.Numora

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() {
    echo "check-install: $*" >&2
    failed=1
}

for file in bin/numora bin/numora-eval share/numora/installed share/man/man1/numora.1.gz \
    share/man/man1/numora-eval.1.gz share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    file "$icon" | grep -q "PNG image data, $size x $size," ||
        fail "missing or not $size pixels square: $icon"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --strict --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "AppStream metadata"
appstreamcli validate-tree --strict --no-net "$prefix" || fail "installed tree"

for page in numora numora-eval; do
    warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done

[ "$("$prefix/bin/numora-eval" '2sin(30)+1')" = 2 ] || fail "the installed numora-eval"

# The package: its dependencies come from dpkg-shlibdeps, so the Qt libraries must be among them.
rm -rf "$build/package-check"
(cd "$build" && cpack -G DEB -B "$build/package-check" >/dev/null)
deb=$(find "$build/package-check" -maxdepth 1 -name 'numora_*.deb')
if [ -z "$deb" ]; then
    fail "cpack made no package"
else
    depends=$(dpkg-deb --field "$deb" Depends)
    for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
        grep -Eq "(^|, )$library( |,|\$)" <<<"$depends" ||
            fail "package does not depend on $library: $depends"
    done
    contents=$(dpkg-deb --contents "$deb")
    for file in ./usr/bin/numora ./usr/bin/numora-eval ./usr/share/applications/$id.desktop \
        ./usr/share/metainfo/$id.metainfo.xml ./usr/share/doc/numora/copyright \
        ./usr/share/doc/numora/changelog.gz ./usr/share/numora/installed; do
        grep -q " $file\$" <<<"$contents" || fail "not in the package: $file"
    done
    # Debian's own checks: any error or warning fails. Its remark on running as root is left out.
    lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
        fail "lintian"
fi

[ "$failed" -eq 0 ] && echo "Install and package checks passed: $deb"
exit "$failed"
