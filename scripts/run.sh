#!/usr/bin/env bash
# Installs what is missing, builds the suite (Release, without the tests),
# installs it into its program folder and starts the launcher from there.
# The program folder keeps Data/ with every document: a new install replaces
# the programs only, and removing the checkout or its build folders loses nothing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${DOVARIS_APP_BUILD_DIR:-$root/build-app}"
prefix="${DOVARIS_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/DovarisLight}"
DOVARIS_BUILD_DIR="$build" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DDOVARIS_BUILD_TESTS=OFF
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "Dovaris light: $prefix"
exec "$prefix/DovarisLight" "$@"
