#!/usr/bin/env bash
# Builds and runs the programs of tests/soak, each on all cores.
#
#   tools/soak.sh full     their full counts, as `make soak` does
#   tools/soak.sh short    a sample of each, all under sanitizers, as continuous integration does
set -euo pipefail
cd "$(dirname "$0")/.."

failed=()

# soak PRESET PROGRAM [OPTION...]
soak() {
    local preset=$1 program=$2 folder=build
    shift 2
    [ "$preset" = default ] || folder=build-$preset
    echo "== $program ($preset)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "soak-$program"
    "$folder/soak/$program" "$@" || failed+=("$program")
}

# The sanitizers' options and suppressions are those that the test presets give the tests.
. tools/sanitizer-settings.sh

case ${1-} in
full)
    soak default Matches
    soak default Kills
    soak default Damage
    soak asan Monkey
    soak tsan Journey
    ;;
short)
    soak asan Matches --count 3
    soak asan Kills --count 6
    soak asan Damage --count 16
    soak asan Monkey --count 4000
    soak tsan Journey --count 1
    ;;
*)
    echo "Usage: $0 full|short" >&2
    exit 2
    ;;
esac

if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
