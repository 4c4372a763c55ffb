#!/usr/bin/env bash
# Installs what is missing, builds the suite with its benchmarks and runs them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DOVARIS_BUILD_DIR="${DOVARIS_BUILD_DIR:-$root/build-bench}" "$root/scripts/build.sh" -DDOVARIS_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
build="${DOVARIS_BUILD_DIR:-$root/build-bench}"
"$build/bench/dvlbench" "$@"
