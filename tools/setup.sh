#!/usr/bin/env bash
# Installs those of the packages in packages.txt that are missing. It needs root only if there are any.
set -euo pipefail

list=$(dirname "$0")/packages.txt
if ! command -v apt-get >/dev/null; then
    echo "This system has no apt; install what corresponds to $list yourself." >&2
    exit 0
fi

wanted=$(grep -vE '^(#|$)' "$list" | sort)
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update --quiet || echo "Some package lists could not be refreshed; trying all the same." >&2
"${as_root[@]}" apt-get install --quiet --yes --no-install-recommends "${missing[@]}"
