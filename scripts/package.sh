#!/usr/bin/env bash
# Builds the Debian package build/quillory_<version>_amd64.deb: installs
# what is missing, builds, and packs what `cmake --install` would install,
# under /usr. Install it with `apt-get install ./build/quillory_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
cpack -G DEB
