#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the part recipe examples/plate.json,
# its final solid written to build/plate.step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DZOV_BUILD_TESTS=OFF
"$root/build/bin/pymhost" run "$root/examples/plate.json" --step "$root/build/plate.step"
echo "main job: $root/build/plate.step written"
