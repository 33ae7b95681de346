#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then gives each file
# reader a short fuzzing run so that a crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/fuzz.sh "${QUILLORY_FUZZ_SECONDS:-20}"
