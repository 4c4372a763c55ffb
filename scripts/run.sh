#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the launcher.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
exec "${DOVARIS_BUILD_DIR:-$root/build}/suite/DovarisLight"
