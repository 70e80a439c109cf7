#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the part recipe examples/plate.json,
# its final solid written to build/plate.step. Tests and benchmarks are not built; every
# option is given on each configuration, so this and test.sh share build/ in either order.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DZOV_BUILD_TESTS=OFF -DZOV_BUILD_BENCH=OFF -DZOV_SANITIZE=OFF
"$root/build/bin/pymhost" run "$root/examples/plate.json" --step "$root/build/plate.step"
echo "main job: $root/build/plate.step written"
