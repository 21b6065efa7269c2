#!/usr/bin/env bash
# tools/setup.sh against a package manager of its own, which holds its lock for as many calls as a case says.
set -uo pipefail

setup=$(dirname "$0")/../../tools/setup.sh
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

# Nothing is installed, so every package is missing.
printf '#!/bin/sh\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "$1" >>"$STUBS/calls"
count=$(wc -l <"$STUBS/calls")
if [ "$count" -le "$LOCKED_CALLS" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
if [ -n "${BROKEN:-}" ]; then
    echo "E: Unable to locate package $BROKEN" >&2
    exit 100
fi
STUB
chmod +x "$stubs"/*

passed=0 failed=0
# Each case: its name, the calls for which the lock is held, the longest wait, the package that cannot be found,
# then the exit status, the apt-get calls in their order, and a text that standard error must hold, or - where it
# must say nothing.
check() {
    local name=$1 locked=$2 wait=$3 broken=$4 status=$5 calls=$6 said=$7
    rm -f "$stubs/calls"
    local errors actual
    errors=$(PATH="$stubs:$PATH" STUBS=$stubs LOCKED_CALLS=$locked BROKEN=$broken ZEZAVEDI_LOCK_WAIT=$wait \
        timeout 60 "$setup" 2>&1 >/dev/null)
    actual=$?
    local made
    made=$(tr '\n' ' ' <"$stubs/calls" 2>/dev/null)
    if [ "$actual" -eq "$status" ] && [ "${made% }" = "$calls" ] && { [ "$said" = - ] && [ -z "$errors" ] || grep -qF -- "$said" <<<"$errors"; }; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name: exit $actual (wanted $status), calls '${made% }' (wanted '$calls'); it said:"
        echo "$errors"
    fi
}

check "a free lock is taken at once" 0 900 "" 0 "update install" -
check "a held lock is waited for, and said so once" 1 900 "" 0 "update update install" \
    "Waiting for another program to finish with the package manager, for at most 900 s: Could not get lock"
check "a lock held past the bound stops the set-up" 1000 0 "" 1 "update" \
    "still in use by another program after 0 s: Could not get lock /var/lib/dpkg/lock-frontend"
check "another failure is reported at once" 0 900 "nosuchpackage" 1 "update install" \
    "Unable to locate package nosuchpackage"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
