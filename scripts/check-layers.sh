#!/usr/bin/env bash
# Rejects an include of the project's own headers that points up the layers: each library folder
# may include only the folders listed for it below (its own included). Prints every offending line
# and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [base]="base"
    [engine]="base engine"
    [settings]="base settings"
    [catalog]="base engine catalog"
    [translations]="base translations"
    [tools]="base engine settings translations tools"
    [session]="base engine settings translations session"
    [ui/common]="base translations ui/common"
    [ui/catalog]="base engine catalog ui/common ui/catalog"
    [ui/dialogs]="base settings session ui/common ui/dialogs"
    [ui/main]="base engine settings catalog session translations ui/common ui/catalog ui/dialogs ui/main"
    [app]="base engine settings catalog session translations ui/common ui/catalog ui/dialogs ui/main"
)

status=0
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line text; do
        target=$(sed -E 's/.*#include "(.*)\/[^/]*".*/\1/' <<<"$text")
        ok=no
        for layer in ${allowed[$folder]}; do
            [ "$target" = "$layer" ] && ok=yes
        done
        if [ "$ok" = no ]; then
            echo "$file:$line: $folder may not include $target/ ($text)" >&2
            status=1
        fi
    done < <(grep -Hn '^#include "[^"]*/' "$folder"/*.h "$folder"/*.cpp 2>/dev/null || true)
done
[ "$status" -eq 0 ] && echo "Layers: every include points down or across its own folder"
exit "$status"
