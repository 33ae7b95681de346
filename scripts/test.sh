#!/usr/bin/env bash
# Installs what is missing, builds, runs every test; then builds everything
# again under the sanitizers and runs every test there; then gives each file
# reader a short fuzzing run from the same sanitizer build. A failed test,
# a sanitizer finding or a fuzzer crash fails the run.
#
# The steps overlap where one leaves the processor idle: the normal tests
# and the package checks wait on child processes, dialogs and disks much of
# the time, so the sanitizer tree compiles beside them at a lower priority;
# the fuzzers run beside the sanitized tests the same way.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
log=$(mktemp)
sanitized=$(mktemp)
asan_build_log=$(mktemp)
fuzz_log=$(mktemp)
background=()
cleanup() {
    # Each background step leads its own process group, so its compilers
    # or fuzzers stop with it.
    for pid in "${background[@]}"; do
        kill -- "-$pid" 2> /dev/null || true
    done
    rm -f "$log" "$sanitized" "$asan_build_log" "$fuzz_log"
}
trap cleanup EXIT

setsid nice -n 10 scripts/sanitize.sh build > "$asan_build_log" 2>&1 &
asan_build=$!
background+=("$asan_build")

# CI's fresh machine, where it runs as root, also installs the Debian
# package, runs it and purges it again: the package test keeps the package
# it built and checked for that.
ci_root=false
[ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ci_root=true
keep=()
if $ci_root; then
    rm -f build/quillory_*.deb
    keep=(QUILLORY_KEEP_PACKAGE_IN="$PWD/build")
fi
(cd build && env "${keep[@]}" ctest --output-on-failure -j"$(nproc)") | tee "$log"
if $ci_root; then
    ls build/quillory_*.deb > /dev/null 2>&1 || scripts/package.sh
    scripts/install-check.sh
fi

echo "Building everything again under AddressSanitizer and UndefinedBehaviorSanitizer"
if ! wait "$asan_build"; then
    tail -n 80 "$asan_build_log"
    echo "The sanitizer build failed."
    exit 1
fi
setsid nice -n 10 env QUILLORY_FUZZERS_BUILT=1 scripts/fuzz.sh "${QUILLORY_FUZZ_SECONDS:-20}" \
    > "$fuzz_log" 2>&1 &
fuzzing=$!
background+=("$fuzzing")
echo "Running every test again under the sanitizers, and the fuzzers beside them"
scripts/sanitize.sh test | tee "$sanitized"
fuzz_result=0
wait "$fuzzing" || fuzz_result=$?
cat "$fuzz_log"
[ "$fuzz_result" -eq 0 ] || exit 1
# The test summaries close the run, after the fuzzers' output.
echo "Sanitizer run: $(grep -E 'tests passed|tests failed' "$sanitized" | tail -n 1)"
grep -E 'tests passed|tests failed' "$log" | tail -n 1
