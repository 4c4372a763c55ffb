#!/usr/bin/env bash
# Builds the suite and its tests with AddressSanitizer and UBSan into a build
# folder of its own (build-sanitize/) and runs every test there. Fails on any
# sanitizer report, also one of a program a test started.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${DOVARIS_SANITIZE_DIR:-$root/build-sanitize}"
jobs="${DOVARIS_JOBS:-$(nproc)}"
. "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVARIS_BUILD_TESTS=ON -DDOVARIS_SANITIZE=ON \
  "${cache_flags[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "$jobs"

# Every report goes to a file of its own, whichever process writes it.
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Leaks: on, but not those of the caches D-Bus and fontconfig keep until the
# end of a program (scripts/lsan.supp).
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "Sanitizer reports:" >&2
  for f in "$reports"/*; do
    echo "== $f" >&2
    cat "$f" >&2
  done
  status=1
fi
exit $status
