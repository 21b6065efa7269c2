#!/usr/bin/env bash
# Installs those of the packages in packages.txt that are missing. It needs root only if there are any.
#
# Another install may hold the package manager's lock, as a new desktop's first updates do: then it waits, for
# at most ZEZAVEDI_LOCK_WAIT seconds (15 minutes unless set), and says what it waits for.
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

as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")

lock_wait_seconds=${ZEZAVEDI_LOCK_WAIT:-900}
lock_poll_seconds=3
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# Runs apt-get, and again while another program holds the lock that it needs. Fails with 2 if the lock is still
# held once the bound has passed.
apt_get() {
    local deadline=$((SECONDS + lock_wait_seconds)) waiting=
    while :; do
        if "${as_root[@]}" apt-get "$@" 2>"$errors"; then
            cat "$errors" >&2
            return 0
        fi
        local holder
        holder=$(grep -m1 -E 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$errors" ||
            true)
        if [ -z "$holder" ]; then
            cat "$errors" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "The package manager was still in use by another program after $lock_wait_seconds s:" \
                "${holder#E: }. Try again once it has finished." >&2
            return 2
        fi
        if [ -z "$waiting" ]; then
            echo "Waiting for another program to finish with the package manager, for at most" \
                "$lock_wait_seconds s: ${holder#E: }" >&2
            waiting=1
        fi
        sleep "$lock_poll_seconds"
    done
}

echo "Installing ${missing[*]}"
apt_get update --quiet || {
    [ $? -ne 2 ] || exit 1
    echo "Some package lists could not be refreshed; trying all the same." >&2
}
apt_get install --quiet --yes --no-install-recommends "${missing[@]}"
