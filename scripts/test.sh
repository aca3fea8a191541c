#!/usr/bin/env bash
# Installs what is needed, builds Turvalo with its tests and runs every test through CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/scripts/build.sh" -DTURVALO_BUILD_TESTS=ON -DTURVALO_WERROR=ON
cd "$build"
ctest --output-on-failure --timeout 600
