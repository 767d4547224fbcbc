#!/usr/bin/env bash
# Builds Verdalis (installing what it needs) and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
verdalis_install_packages

build=${VERDALIS_BUILD_DIR:-build}
# Configure every time: cheap when nothing changed, and it picks up new engine folders.
cmake -S . -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDALIS_BUILD_TESTS=OFF -DVERDALIS_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target verdalis verdalis_resources

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: there is no display (DISPLAY and WAYLAND_DISPLAY are not set), so Verdalis cannot open its window." >&2
  echo "The program is built in $build/bin/verdalis; start it from a desktop session." >&2
  exit 1
fi
exec "$build/bin/verdalis"
