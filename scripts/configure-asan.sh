#!/usr/bin/env bash
# Configures (once) the sanitizer tree build-asan/, shared by
# scripts/sanitize.sh and scripts/fuzz.sh. ccache, when present, keeps a
# rebuild after a small change short.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-asan/build.ninja ] && exit 0
launcher=()
# Not in CI, whose cache is always empty (see build.sh).
[ "${CI:-}" != true ] && command -v ccache > /dev/null \
    && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CCACHE_BASEDIR="$PWD" cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= -DQUILLORY_SANITIZE=ON "${launcher[@]}"
