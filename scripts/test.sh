#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then gives each file
# reader a short fuzzing run so that a crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd build && ctest --output-on-failure -j"$(nproc)") | tee "$log"
scripts/fuzz.sh "${QUILLORY_FUZZ_SECONDS:-20}"
# The test summary closes the run, after the fuzzers' output.
grep -E 'tests passed|tests failed' "$log" | tail -n 1
