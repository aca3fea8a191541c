#!/usr/bin/env bash
# Installs what is needed, builds Turvalo and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" -DTURVALO_BUILD_TESTS=OFF
exec "${BUILD_DIR:-$top/build}/src/app/turvalo"
