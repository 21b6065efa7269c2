#!/usr/bin/env bash
# Builds the fuzzers of tests/fuzz and runs them all at once, each for a short time and from a corpus of its own
# that starts empty. Fails if any of them finds a crash, a leak, a hang or a report of the sanitizers; what it
# found is kept under build-fuzz/findings/.
#
#   tools/fuzz.sh [SECONDS]    each for that long, 30 by default
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
# One input that takes this long is a hang. The whole run gets this much more than its time before it is ended.
input_seconds=20
grace_seconds=120

[ -f build-fuzz/build.ninja ] || cmake --preset fuzz
cmake --build --preset fuzz

# The sanitizers' options and suppressions are those that the test presets give the tests.
. tools/sanitizer-settings.sh

findings=build-fuzz/findings
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
rm -rf "$findings"
mkdir -p "$findings"

names=()
running=()
for fuzzer in build-fuzz/fuzz/*; do
    name=$(basename "$fuzzer")
    mkdir "$corpus/$name"
    timeout --kill-after=10 $((seconds + grace_seconds)) "$fuzzer" -max_total_time="$seconds" \
        -timeout="$input_seconds" -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus/$name" \
        >"$findings/$name.log" 2>&1 &
    names+=("$name")
    running+=($!)
done

failed=()
for index in "${!names[@]}"; do
    name=${names[$index]}
    if wait "${running[$index]}"; then
        # libFuzzer's last word on the run, with the executions and their rate.
        echo "== $name: $(grep -m1 '^Done' "$findings/$name.log" || echo 'no summary')," \
            "$(grep -m1 '^stat::average_exec_per_sec' "$findings/$name.log" | cut -d: -f4 | tr -d ' ') per second"
    else
        echo "== $name failed; its log is $findings/$name.log" >&2
        tail -n 40 "$findings/$name.log" >&2
        failed+=("$name")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
