#!/usr/bin/env bash
# Installs what is missing, builds, runs every test; then builds everything
# again under the sanitizers and runs every test there; then gives each file
# reader a short fuzzing run from the same sanitizer build. A failed test,
# a sanitizer finding or a fuzzer crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
log=$(mktemp)
sanitized=$(mktemp)
trap 'rm -f "$log" "$sanitized"' EXIT
(cd build && ctest --output-on-failure -j"$(nproc)") | tee "$log"
# CI's fresh machine, where it runs as root, also installs the Debian
# package, runs it and purges it again.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    scripts/package.sh
    scripts/install-check.sh
fi
echo "Running every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/sanitize.sh | tee "$sanitized"
scripts/fuzz.sh "${QUILLORY_FUZZ_SECONDS:-20}"
# The test summaries close the run, after the fuzzers' output.
echo "Sanitizer run: $(grep -E 'tests passed|tests failed' "$sanitized" | tail -n 1)"
grep -E 'tests passed|tests failed' "$log" | tail -n 1
