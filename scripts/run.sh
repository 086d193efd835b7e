#!/usr/bin/env bash
# Starts the built game. The executable, Pics/ and Sounds/ sit together in the build folder.
set -euo pipefail
build="${1:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Tessarin needs a graphical desktop; without one, run it under a virtual display with 'xvfb-run make run'." >&2
  exit 1
fi
# The first picture dialog of a run opens in Pics under the current folder: start beside it.
cd "$build"
exec ./tessarin
