#!/usr/bin/env bash
# Measures how long the program lives after its main window closes: starts it on the
# current X display, waits until its window shows, asks the window manager to close it
# (as the close box does) and prints how long the window took to go and how long the
# process lived after that. Needs an X display with a window manager, xdotool and wmctrl
# (Debian packages xdotool, wmctrl; off a desktop: xvfb and openbox).
#
#   tools/exit_time.sh build/bin/verdalis [runs]
set -euo pipefail
program=${1:?usage: tools/exit_time.sh PROGRAM [RUNS]}
runs=${2:-3}
for ((n = 1; n <= runs; n++)); do
  "$program" >/dev/null 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window appeared"; kill "$pid"; exit 1; }
  sleep 2
  t0=$(date +%s.%N)
  wmctrl -i -c "$win"
  while xdotool search --pid "$pid" --onlyvisible --name . >/dev/null 2>&1; do sleep 0.01; done
  t1=$(date +%s.%N)
  wait "$pid" || true
  t2=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v c="$t2" \
    'BEGIN { printf "window gone after %.3f s, process ended %.3f s later\n", b - a, c - b }'
done
