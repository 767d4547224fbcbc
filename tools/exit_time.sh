#!/usr/bin/env bash
# Measures how long the program lives after its main window closes: starts it on the
# current X display, waits until its window shows, asks the window manager to close it
# (as the close box does) and prints how long the window took to go and how long the
# process lived after that. Needs an X display with a window manager, xdotool and wmctrl
# (Debian packages xdotool, wmctrl; off a desktop: xvfb and openbox).
#
#   tools/exit_time.sh build/bin/verdalis [runs]
#
# Only the started program's own windows count: other windows on the display (another
# program, a terminal) are never closed nor waited for.
set -euo pipefail
program=${1:?usage: tools/exit_time.sh PROGRAM [RUNS]}
runs=${2:-3}

# The visible, named windows of process $1. xdotool search matches a window meeting ANY
# of its criteria unless told --all, which would take every visible window of the display.
windows_of() {
  xdotool search --all --pid "$1" --onlyvisible --name . 2>/dev/null || true
}

# Whether process $1 still runs (an ended child stays a zombie until it is waited for).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}

for ((n = 1; n <= runs; n++)); do
  "$program" >/dev/null 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(windows_of "$pid" | head -1)
    [ -n "$win" ] && break
    running "$pid" || break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "no window of process $pid appeared"
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  sleep 2
  t0=$(date +%s.%N)
  wmctrl -i -c "$win"
  # At most 30 s for the window to go, and as long again for the process to end.
  gone=""
  for _ in $(seq 3000); do
    [ -z "$(windows_of "$pid")" ] && { gone=yes; break; }
    sleep 0.01
  done
  t1=$(date +%s.%N)
  if [ -z "$gone" ]; then
    echo "the window of process $pid was still shown 30 s after the close request"
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  ended=""
  for _ in $(seq 3000); do
    running "$pid" || { ended=yes; break; }
    sleep 0.01
  done
  t2=$(date +%s.%N)
  if [ -z "$ended" ]; then
    echo "process $pid still ran 30 s after its window went"
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  wait "$pid" || true
  awk -v a="$t0" -v b="$t1" -v c="$t2" \
    'BEGIN { printf "window gone after %.3f s, process ended %.3f s later\n", b - a, c - b }'
done
