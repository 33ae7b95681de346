#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer tree build-asan/ (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, shared with
# scripts/sanitize.sh) and runs each for the given number of seconds
# (default 20) from its corpus. A fuzzer uses one core, so as many run at
# once as there are cores: every reader still gets its full time, and on a
# two-core machine the step takes half as long.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
# The full test run builds the fuzzers with the rest of the sanitizer tree
# and says so, because tests that run the build tool in that tree may be
# running beside the fuzzers.
if [ -z "${QUILLORY_FUZZERS_BUILT:-}" ]; then
    scripts/configure-asan.sh
    CCACHE_BASEDIR="$PWD" CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
        cmake --build build-asan --target fuzz_register_document fuzz_prefs_file \
        fuzz_pupil_import fuzz_icalendar fuzz_workbook_reader
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one fuzzer on a copy of its corpus; on a crash its log's tail is
# shown and the run fails.
fuzz_one() {
    local name=$1
    mkdir "$work/$name"
    cp fuzz/corpus/"$name"/* "$work/$name"/
    echo "Fuzzing $name for ${seconds}s"
    build-asan/fuzz/"$name" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
        -print_final_stats=0 "$work/$name" 2> "$work/$name.log" \
        || { echo "Fuzzer $name failed:"; tail -n 60 "$work/$name.log"; return 1; }
}

names=()
for corpus in fuzz/corpus/*/; do
    names+=("$(basename "$corpus")")
done
# One lane per core, each running its share of the fuzzers one after another.
lanes=$(nproc)
pids=()
for ((lane = 0; lane < lanes && lane < ${#names[@]}; lane++)); do
    (
        for ((i = lane; i < ${#names[@]}; i += lanes)); do
            fuzz_one "${names[$i]}"
        done
    ) &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "Fuzzing found no crash."
