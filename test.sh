#!/usr/bin/env bash
# Builds Verdalis with its tests (installing what it needs) and runs every test.
# Windows are tested off screen. Pass VERDALIS_SANITIZE=1 for an ASan/UBSan build.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
verdalis_install_packages
verdalis_test_locale

build=${VERDALIS_BUILD_DIR:-build-test}
sanitize=OFF
if [ "${VERDALIS_SANITIZE:-0}" = "1" ]; then
  sanitize=ON
  build=${VERDALIS_BUILD_DIR:-build-sanitize}
fi
# Configure every time: cheap when nothing changed, and it picks up new engine folders.
cmake -S . -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2" -DVERDALIS_SANITIZE=$sanitize
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
if [ "$sanitize" = ON ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
jobs=$(nproc 2>/dev/null || echo 2)
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
