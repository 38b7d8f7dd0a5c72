#!/usr/bin/env bash
# scripts/add-deb-src.sh on apt folders of the shapes Debian machines have: the deb822 stanzas of
# the cloud and container images, the one-line sources.list of the installer and debootstrap, and
# both mixed with other archives' entries, which it must leave alone.
set -euo pipefail
add_deb_src=$(realpath "$(dirname "$0")/../../scripts/add-deb-src.sh")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# Makes an empty apt folder of apt's usual layout and points apt's configuration at it.
new_apt_folder() {
    rm -rf "$scratch/etc"
    mkdir -p "$scratch/etc/apt/sources.list.d" "$scratch/etc/apt/apt.conf.d"
    printf 'Dir::Etc "%s/etc/apt";\n' "$scratch" >"$scratch/apt.conf"
    export APT_CONFIG=$scratch/apt.conf
}

# FILE of sources.list.d holds EXPECTED, or does not exist when EXPECTED is empty.
expect_added() {
    local file=$scratch/etc/apt/sources.list.d/$1 expected=$2 case=$3
    if [ -z "$expected" ]; then
        [ ! -e "$file" ] && return 0
        echo "FAILED ($case): $1 was written: $(cat "$file")"
    elif [ ! -f "$file" ]; then
        echo "FAILED ($case): $1 is missing"
    elif [ "$(cat "$file")" != "$expected" ]; then
        echo "FAILED ($case): $1 holds"
        diff <(printf '%s\n' "$expected") "$file" || true
    else
        return 0
    fi
    failures=$((failures + 1))
}

# The image's file: the main archive's stanza (with a comment and a slash at its address's end),
# the security archive's, and another archive's; a disabled copy of the main one.
new_apt_folder
cat >"$scratch/etc/apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
# a snapshot
URIs: http://deb.debian.org/debian/
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
EOF
printf 'Types: deb\nURIs: https://example.org/apt\nSuites: stable\nComponents: main\n' \
    >"$scratch/etc/apt/sources.list.d/other.sources"
printf 'Enabled: no\nTypes: deb\nURIs: http://deb.debian.org/debian\nSuites: trixie\nComponents: main' \
    >"$scratch/etc/apt/sources.list.d/old.sources"
"$add_deb_src" http://deb.debian.org/debian
expect_added numora-deb-src.sources 'Types: deb-src
# a snapshot
URIs: http://deb.debian.org/debian/
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' "stanzas"
expect_added numora-deb-src.list '' "stanzas"

# debootstrap's sources.list without a line break at its end, a commented line, another archive
# with options in brackets in a .list file, and a line of the same archive there.
new_apt_folder
printf '# deb-src http://ftp.de.debian.org/debian bookworm main\ndeb http://ftp.de.debian.org/debian bookworm main' \
    >"$scratch/etc/apt/sources.list"
printf 'deb [ arch=amd64 signed-by=/k.gpg ] https://example.org/apt stable main\n  deb\t[arch=amd64] http://ftp.de.debian.org/debian/ bookworm-updates main contrib\n' \
    >"$scratch/etc/apt/sources.list.d/more.list"
"$add_deb_src" http://ftp.de.debian.org/debian/
expect_added numora-deb-src.list 'deb-src http://ftp.de.debian.org/debian bookworm main
deb-src [arch=amd64] http://ftp.de.debian.org/debian/ bookworm-updates main contrib' "one-line entries"
expect_added numora-deb-src.sources '' "one-line entries"

# Both forms: each keeps its own.
printf 'Types: deb\nURIs: http://ftp.de.debian.org/debian\nSuites: bookworm\nComponents: contrib\n' \
    >"$scratch/etc/apt/sources.list.d/contrib.sources"
"$add_deb_src" http://ftp.de.debian.org/debian
expect_added numora-deb-src.sources $'Types: deb-src\nURIs: http://ftp.de.debian.org/debian\nSuites: bookworm\nComponents: contrib' \
    "both forms"

# No entry of the archive: a message naming it, a failure, and nothing written.
new_apt_folder
printf 'deb https://example.org/apt stable main\n' >"$scratch/etc/apt/sources.list"
if message=$("$add_deb_src" http://deb.debian.org/debian 2>&1) ||
    [[ "$message" != *"No entry for http://deb.debian.org/debian"* ]]; then
    echo "FAILED (no entry): \"$message\""
    failures=$((failures + 1))
fi
expect_added numora-deb-src.list '' "no entry"
expect_added numora-deb-src.sources '' "no entry"

[ "$failures" -eq 0 ]
