#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.  test.sh --sanitize builds the tests
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs them there.
# The tests are always configured on; CTest fails when it finds none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  # Set before the build: test discovery runs the instrumented programs while building. Full
  # allocation stacks (through the modeller's libraries too), so that a suppression names the
  # library a leak comes from.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_odr_violation=0:fast_unwind_on_malloc=0
  export LSAN_OPTIONS=suppressions="$root/.ci/lsan.supp":print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  "$root/scripts/build.sh" "$dir" -DZOV_BUILD_TESTS=ON -DZOV_SANITIZE=ON -DZOV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
else
  dir="$root/build"
  "$root/scripts/build.sh" "$dir" -DZOV_BUILD_TESTS=ON -DZOV_BUILD_BENCH=ON -DZOV_SANITIZE=OFF
fi
ctest --test-dir "$dir" --no-tests=error --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600
