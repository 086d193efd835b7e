#!/usr/bin/env bash
# Runs every benchmark program that the bench build produced. The start-up comparison
# needs Xvfb and openbox (scripts/install-deps.sh installs them).
set -euo pipefail
build="${1:-build-bench}"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
status=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  args=()
  # The start-up comparison runs the game of this build on a virtual display of its own.
  if [ "$name" = bench_startup_compare ]; then
    args=(--game="$build/tessarin" --reference="$build/bench/startup_reference")
  fi
  "$b" "${args[@]}" || status=1
done
exit $status
