#!/usr/bin/env bash
# Builds everything (tests and fuzzers included) with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the
# whole test suite there with leak detection on. Any finding fails the run.
#
#     scripts/sanitize.sh          # build, then test
#     scripts/sanitize.sh build    # build only
#     scripts/sanitize.sh test     # test what was built
set -euo pipefail
cd "$(dirname "$0")/.."
step="${1:-all}"
if [ "$step" != test ]; then
    scripts/configure-asan.sh
    CCACHE_BASEDIR="$PWD" CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
        cmake --build build-asan
fi
[ "$step" = build ] && exit 0
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
