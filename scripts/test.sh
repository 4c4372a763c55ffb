#!/usr/bin/env bash
# Installs what is missing, builds the suite with its tests and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" -DDOVARIS_BUILD_TESTS=ON
build="${DOVARIS_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure --parallel "${DOVARIS_JOBS:-$(nproc)}" --timeout 300
