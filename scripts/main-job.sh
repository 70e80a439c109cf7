#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: a part recipe, written out as STEP.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DZOV_BUILD_TESTS=OFF
if [ -f "$root/examples/plate.json" ] && "$root/build/bin/pymhost" run --help >/dev/null 2>&1; then
  "$root/build/bin/pymhost" run "$root/examples/plate.json" --step "$root/build/plate.step"
else
  "$root/build/bin/pymhost" dictionary
fi
