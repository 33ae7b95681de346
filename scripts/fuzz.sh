#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer tree build-asan/ (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, shared with
# scripts/sanitize.sh) and runs each for the given number of seconds
# (default 20) from its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
scripts/configure-asan.sh
CCACHE_BASEDIR="$PWD" cmake --build build-asan --target fuzz_register_document fuzz_prefs_file \
    fuzz_pupil_import fuzz_icalendar fuzz_workbook_reader
for target in fuzz/corpus/*/; do
    name=$(basename "$target")
    work=$(mktemp -d)
    cp "$target"/* "$work"/
    echo "Fuzzing $name for ${seconds}s"
    build-asan/fuzz/"$name" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
        -print_final_stats=0 "$work" 2> "$work.log" || { tail -n 60 "$work.log"; exit 1; }
    rm -rf "$work" "$work.log"
done
echo "Fuzzing found no crash."
