#!/usr/bin/env bash
# Configures (once) and builds Quillory and its tests in build/. ccache, when
# present, keeps a rebuild after a small change short.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
# ccache caches compiles that use a precompiled header only when told that
# the header's macros and time stamps may be trusted.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
launcher=()
# CI builds from a fresh clone on a fresh machine, where every lookup misses
# and ccache only adds its own work (a fifth more per compile) to each one.
[ "${CI:-}" != true ] && command -v ccache > /dev/null \
    && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# CI's build is thrown away after the run and nobody debugs in it; its
# package is stripped anyway. So there it is compiled as RelWithDebInfo
# (the same -O2 code) without the debug information: a quarter less work
# for each compile, and lighter links.
flags=()
[ "${CI:-}" = true ] && flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${launcher[@]}" "${flags[@]}"
cmake --build build
