#!/usr/bin/env bash
# Times Verdalis from its start to its main window shown, against a bare Qt Widgets
# program that shows an empty main window, in pairs whose order alternates, on a display
# of its own (Xvfb). Builds the bare program and the timer (tools/start_time/) first.
# Needs xvfb, libx11-dev and Qt 6's development files (qt6-base-dev).
#
#   tools/start_time.sh build/bin/verdalis [pairs]
#
# Prints each pair, then the medians and the ratio of the medians (Verdalis / bare), of
# the time from start to the window shown and of the processor time the program's
# threads used until then (which other work on a busy machine disturbs less).
# Then, in as many rounds of their own, two more yardsticks against the bare program:
# the bare window with one menu, and the same linked with every engine library of the
# program's folder (what any program that shows a menu and loads these libraries costs).
set -euo pipefail
program=$(realpath "${1:?usage: tools/start_time.sh PROGRAM [PAIRS]}")
pairs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/first_window" "$here/start_time/first_window.c" -lX11
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$work/bare_window" "$here/start_time/bare_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$work/menu_window" "$here/start_time/menu_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
bin=$(dirname "$program")
engines=()
for lib in "$bin"/lib*.so; do
  name=$(basename "$lib" .so)
  name=${name#lib}
  engines+=("-l$name")
done
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$work/menu_engines_window" "$here/start_time/menu_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets) -L"$bin" -Wl,--no-as-needed "${engines[@]}" -Wl,-rpath,"$bin"

# A display of its own, so that no other program's window is taken for ours.
display=""
for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  if [ -e "/tmp/.X11-unix/X$n" ]; then
    display=":$n"
    break
  fi
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
done
[ -n "$display" ] || { echo "start_time: no free display for Xvfb" >&2; exit 1; }

# A fresh user profile: Verdalis starts as on first use, writing nothing into the user's.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# One unmeasured start of each first: files read from disk the first time only.
"$work/first_window" "$work/bare_window" >/dev/null
"$work/first_window" "$program" >/dev/null

bare=() verdalis=() bareCpu=() verdalisCpu=()
for ((i = 1; i <= pairs; i++)); do
  if ((i % 2)); then
    b=$("$work/first_window" "$work/bare_window")
    v=$("$work/first_window" "$program")
  else
    v=$("$work/first_window" "$program")
    b=$("$work/first_window" "$work/bare_window")
  fi
  read -r bw bc <<<"$b"
  read -r vw vc <<<"$v"
  bare+=("$bw") verdalis+=("$vw") bareCpu+=("$bc") verdalisCpu+=("$vc")
  awk -v i="$i" -v bw="$bw" -v vw="$vw" -v bc="$bc" -v vc="$vc" 'BEGIN {
    printf "pair %2d: bare %6.1f ms (processor %6.1f ms), verdalis %6.1f ms (processor %6.1f ms), ratio %.2f\n",
      i, bw * 1000, bc * 1000, vw * 1000, vc * 1000, vw / bw }'
done

median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
awk -v n="$pairs" -v bw="$(median "${bare[@]}")" -v vw="$(median "${verdalis[@]}")" \
    -v bc="$(median "${bareCpu[@]}")" -v vc="$(median "${verdalisCpu[@]}")" 'BEGIN {
  printf "median of %d pairs, start to main window shown: bare %.1f ms, verdalis %.1f ms, ratio %.2f\n", n, bw * 1000, vw * 1000, vw / bw
  printf "median of %d pairs, processor time until then:  bare %.1f ms, verdalis %.1f ms, ratio %.2f\n", n, bc * 1000, vc * 1000, vc / bc }'

# The yardsticks: each round starts the four programs, in an order that turns round.
programs=("$work/bare_window" "$work/menu_window" "$work/menu_engines_window" "$program")
declare -A cpu
for ((i = 1; i <= pairs; i++)); do
  order=("${programs[@]}")
  ((i % 2)) || order=("$program" "$work/menu_engines_window" "$work/menu_window" "$work/bare_window")
  for p in "${order[@]}"; do
    read -r _ c <<<"$("$work/first_window" "$p")"
    cpu[$p]+="$c "
  done
done
# shellcheck disable=SC2086
b=$(median ${cpu[$work/bare_window]})
for p in "${programs[@]}"; do
  case $p in
    "$work/bare_window") what="bare main window" ;;
    "$work/menu_window") what="with one menu" ;;
    "$work/menu_engines_window") what="with one menu and ${#engines[@]} libraries" ;;
    *) what="verdalis" ;;
  esac
  # shellcheck disable=SC2086
  awk -v what="$what" -v c="$(median ${cpu[$p]})" -v b="$b" 'BEGIN {
    printf "median processor time, %-40s %6.1f ms, ratio to the bare window %.2f\n", what ":", c * 1000, c / b }'
done
