#!/usr/bin/env bash
# Lets apt fetch source packages from the given archives: for each of apt's entries of one of them,
# adds the same entry for source packages (deb-src), in the entry's own form. Entries in deb822
# stanzas (the .sources files of Debian's cloud and container images) go into
# numora-deb-src.sources, one-line entries (sources.list, as Debian's installer and debootstrap
# write it, and .list files) into numora-deb-src.list, both in sources.list.d. apt's configuration
# says where its files are (APT_CONFIG points it elsewhere). Run apt-get update afterwards.
#
# Usage: scripts/add-deb-src.sh ARCHIVE_ADDRESS...   (as apt-cache policy lists them)
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "Usage: $0 ARCHIVE_ADDRESS..." >&2
    exit 2
fi
eval "$(apt-config shell sources_list Dir::Etc::sourcelist/f sources_parts Dir::Etc::sourceparts/d)"
archives="$*"
shopt -s nullglob
deb822_files=("$sources_parts"*.sources)
one_line_files=("$sources_parts"*.list)
[ -f "$sources_list" ] && one_line_files=("$sources_list" "${one_line_files[@]}")

# An address names the same archive with a slash at its end or without.
awk_archives='BEGIN {
    count = split(archives, list, " ")
    for (i = 1; i <= count; i++) {
        address = list[i]
        sub(/\/+$/, "", address)
        wanted[address] = 1
    }
}
function is_wanted(address) {
    sub(/\/+$/, "", address)
    return address in wanted
}'

# Runs an awk PROGRAM over FILES, with the archives' addresses at hand; none gives nothing.
entries() {
    local program=$1
    shift
    [ $# -eq 0 ] || awk -v archives="$archives" "$awk_archives$program" "$@"
}

# A stanza of an enabled entry for binary packages whose URIs name an archive, with its Types set
# to deb-src; comments and other fields as they stand.
stanzas=$(entries '
BEGIN { RS = "" }
{
    count = split($0, lines, "\n")
    types = 0
    served = 0
    enabled = 1
    for (i = 1; i <= count; i++) {
        if (lines[i] ~ /^#/ || lines[i] !~ /^[A-Za-z-]+:/) continue
        name = tolower(lines[i])
        sub(/:.*/, "", name)
        value = lines[i]
        sub(/^[^:]*:[ \t]*/, "", value)
        words = split(value, word, /[ \t]+/)
        for (w = 1; w <= words; w++) {
            if (name == "types" && word[w] == "deb") types = i
            if (name == "uris" && is_wanted(word[w])) served = 1
        }
        if (name == "enabled" && tolower(value) ~ /^no/) enabled = 0
    }
    if (!types || !served || !enabled) next
    lines[types] = "Types: deb-src"
    if (printed++) print ""
    for (i = 1; i <= count; i++) print lines[i]
}' "${deb822_files[@]}")

# A line "deb [OPTIONS] ADDRESS SUITE COMPONENT..." of an archive, as "deb-src" with the rest kept.
lines=$(entries '
{
    line = $0
    sub(/^[ \t]+/, "", line)
    if (line !~ /^deb[ \t]/) next
    rest = substr(line, 4)
    sub(/^[ \t]+/, "", rest)
    options = ""
    if (rest ~ /^\[/) {
        end = index(rest, "]")
        if (!end) next
        options = substr(rest, 1, end) " "
        rest = substr(rest, end + 1)
        sub(/^[ \t]+/, "", rest)
    }
    split(rest, word, /[ \t]+/)
    if (is_wanted(word[1])) print "deb-src " options rest
}' "${one_line_files[@]}")

if [ -z "$stanzas" ] && [ -z "$lines" ]; then
    echo "No entry for $archives in $sources_list or ${sources_parts%/}" >&2
    exit 1
fi
sudo=()
[ -w "$sources_parts" ] || sudo=(sudo)
if [ -n "$stanzas" ]; then
    printf '%s\n' "$stanzas" | "${sudo[@]}" tee "${sources_parts}numora-deb-src.sources" >/dev/null
fi
if [ -n "$lines" ]; then
    printf '%s\n' "$lines" | "${sudo[@]}" tee "${sources_parts}numora-deb-src.list" >/dev/null
fi
