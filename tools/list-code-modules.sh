#!/usr/bin/env bash
# Writes the table of libraries and classes that the debug menu shows. An unchanged table is not written, so
# that it is not compiled again.
#   list-code-modules.sh OUTPUT "NAME|FULL NAME|FOLDERS"...      (run in src/)
set -eu
output=$1
shift
table=$(
    printf '#include "app/tables/Tables.h"\n#include "debug/pages/code/CodeModules.h"\n\n'
    printf 'std::vector<zezavedi::CodeModule> zezavedi::app::CodeModuleTable() {\n    return {\n'
    for module in "$@"; do
        IFS='|' read -r name full_name folders <<<"$module"
        printf '        {"%s", "%s", {\n' "$name" "$full_name"
        for folder in $folders; do
            [ ! -d "$folder" ] || find "$folder" \( -name '*.h' -o -name '*.cpp' \) -exec awk -f "${0%/*}/list-classes.awk" {} +
        done | LC_ALL=C sort -u
        printf '        }},\n'
    done
    printf '    };\n}'
)
[ -f "$output" ] && [ "$table" = "$(<"$output")" ] || printf '%s\n' "$table" >"$output"
