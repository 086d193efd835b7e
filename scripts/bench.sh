#!/usr/bin/env bash
# Runs every benchmark program that the bench build produced.
set -euo pipefail
build="${1:-build-bench}"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
status=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
exit $status
