#!/usr/bin/env bash
# Configures and builds the suite into build/ (the runnable suite is build/suite).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${DOVARIS_BUILD_DIR:-$root/build}"
. "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cache_flags[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "${DOVARIS_JOBS:-$(nproc)}"
