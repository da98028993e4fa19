#!/usr/bin/env bash
# Builds the Debian package of the app: build-deb/zelvory_<version>_<arch>.deb
# Usage: scripts/build-deb.sh   (then: sudo apt install ./build-deb/zelvory_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-deb --target zelvory
(cd build-deb && cpack -G DEB)
ls build-deb/*.deb
