#!/usr/bin/env bash
# Times Verdalis from its start to its main window shown against three yardsticks, on a
# display of its own (Xvfb), in rounds whose order turns round:
#   bare       a bare Qt Widgets program showing an empty main window;
#   menus      the same with Verdalis's menu bar, every menu and entry as the program
#              makes them at start (built from the program's own outline, printed by
#              verdalis_menu_outline beside it);
#   libraries  the menus yardstick linked with exactly the libraries the program links
#              (its NEEDED entries: the engine libraries, Qt's, the system's), so that it
#              loads the same shared objects.
# Before timing, the yardsticks are checked against the program: the menus yardstick
# prints its menu bar, which must be the program's, and the libraries yardstick must
# load the same shared objects as the program (the dynamic loader's list). A yardstick
# that does not hold stops the script.
#
#   tools/start_time.sh [--displays FIRST-LAST] [--check] PROGRAM [ROUNDS]
#
#   --displays   the X display numbers to try for Xvfb (default 90-130): the first free one
#   --check      build and check the yardsticks, time nothing (no display needed)
#   ROUNDS       default 20
#
# Prints, for each round, each program's time from start to main window shown (wall) and
# the processor time its threads used until then, and Verdalis's ratio to each yardstick
# in that round; then, for each program, the medians, and for each ratio its median and
# range over the rounds. Processor times are disturbed less by other work on a busy
# machine than wall times.
# Needs a C and C++ compiler, Qt 6's development files (qt6-base-dev), readelf; for
# timing also xvfb and libx11-dev.
set -euo pipefail
usage="usage: tools/start_time.sh [--displays FIRST-LAST] [--check] PROGRAM [ROUNDS]"
displays=90-130
check=false
while [ $# -gt 0 ]; do
  case $1 in
    --displays)
      displays=${2:?$usage}
      shift 2
      ;;
    --check)
      check=true
      shift
      ;;
    --*)
      echo "$usage" >&2
      exit 2
      ;;
    *) break ;;
  esac
done
[[ $displays =~ ^([0-9]+)-([0-9]+)$ ]] || { echo "start_time: --displays takes FIRST-LAST, e.g. 90-130" >&2; exit 2; }
firstDisplay=${BASH_REMATCH[1]} lastDisplay=${BASH_REMATCH[2]}
program=$(realpath "${1:?$usage}")
rounds=${2:-20}
bin=$(dirname "$program")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A fresh user profile: Verdalis starts as on first use, writing nothing into the user's.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime

# ---- The yardsticks, built and checked against the program.
outlineTool=$bin/verdalis_menu_outline
[ -x "$outlineTool" ] || { echo "start_time: $outlineTool is missing (build the target verdalis_menu_outline)" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$outlineTool" >"$work/outline.txt"
# One C string a line of the outline.
awk '{ gsub(/\\/, "\\\\"); gsub(/"/, "\\\""); gsub(/\t/, "\\t"); print "\"" $0 "\"," }' "$work/outline.txt" >"$work/menus.inc"

qt=$(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2086
c++ -O2 -fPIC -std=c++17 -I"$work" -I"$here/start_time" -o "$work/menu_window" "$here/start_time/menu_window.cpp" $qt
needed=()
while read -r lib; do needed+=("-l:$lib"); done < <(readelf -d "$program" | awk '/\(NEEDED\)/ { gsub(/[][]/, "", $5); print $5 }')
# shellcheck disable=SC2086
c++ -O2 -fPIC -std=c++17 -I"$work" -I"$here/start_time" -o "$work/menu_libraries_window" \
  "$here/start_time/menu_window.cpp" $qt -L"$bin" -Wl,--no-as-needed "${needed[@]}" -Wl,-rpath,"$bin"

menus=$(grep -cv $'^\t' "$work/outline.txt" || true)
entries=$(grep -c $'^\t' "$work/outline.txt" || true)
for yardstick in menu_window menu_libraries_window; do
  if ! "$work/$yardstick" --outline 2>/dev/null | cmp -s - "$work/outline.txt"; then
    echo "start_time: the $yardstick yardstick's menu bar is not the program's:" >&2
    "$work/$yardstick" --outline 2>/dev/null | diff "$work/outline.txt" - >&2 || true
    exit 1
  fi
done
# The shared objects the dynamic loader loads for a program (by name; the loader itself
# and the kernel's vdso aside).
loaded() { LD_TRACE_LOADED_OBJECTS=1 "$1" | awk '$1 !~ /^(linux-vdso|\/)/ { print $1 }' | sort -u; }
loaded "$program" >"$work/program.libs"
loaded "$work/menu_libraries_window" >"$work/yardstick.libs"
if ! cmp -s "$work/program.libs" "$work/yardstick.libs"; then
  echo "start_time: the libraries yardstick does not load the program's libraries (< program, > yardstick):" >&2
  diff "$work/program.libs" "$work/yardstick.libs" >&2 || true
  exit 1
fi
libraries=$(wc -l <"$work/program.libs")
echo "yardsticks: the program's menu bar ($menus menus, $entries entries); the program's $libraries libraries"
$check && exit 0

# ---- Timing.
cc -O2 -o "$work/first_window" "$here/start_time/first_window.c" -lX11
# shellcheck disable=SC2086
c++ -O2 -fPIC -std=c++17 -o "$work/bare_window" "$here/start_time/bare_window.cpp" $qt

# A display of its own, so that no other program's window is taken for ours.
display=""
for n in $(seq "$firstDisplay" "$lastDisplay"); do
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
[ -n "$display" ] || { echo "start_time: no free display for Xvfb in $firstDisplay-$lastDisplay (--displays)" >&2; exit 1; }
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

names=(bare menus libraries verdalis)
paths=("$work/bare_window" "$work/menu_window" "$work/menu_libraries_window" "$program")
# One unmeasured start of each first: files read from disk the first time only.
for p in "${paths[@]}"; do "$work/first_window" "$p" >/dev/null; done

: >"$work/times"  # round, program, wall, processor
for ((i = 1; i <= rounds; i++)); do
  order=(0 1 2 3)
  ((i % 2)) || order=(3 2 1 0)
  for k in "${order[@]}"; do
    # A start that shows no window is timed again, once.
    if ! t=$("$work/first_window" "${paths[$k]}") && ! t=$("$work/first_window" "${paths[$k]}"); then
      echo "start_time: ${names[$k]} showed no window in round $i" >&2
      exit 1
    fi
    read -r w c <<<"$t"
    echo "$i ${names[$k]} $w $c" >>"$work/times"
  done
  awk -v i="$i" '$1 == i { w[$2] = $3 * 1000; c[$2] = $4 * 1000 } END {
    printf "round %2d: bare %6.1f ms (processor %6.1f), menus %6.1f (%6.1f), libraries %6.1f (%6.1f), verdalis %6.1f (%6.1f);",
      i, w["bare"], c["bare"], w["menus"], c["menus"], w["libraries"], c["libraries"], w["verdalis"], c["verdalis"]
    printf " verdalis / bare %.2f (%.2f), / menus %.2f (%.2f), / libraries %.2f (%.2f)\n",
      w["verdalis"] / w["bare"], c["verdalis"] / c["bare"], w["verdalis"] / w["menus"], c["verdalis"] / c["menus"],
      w["verdalis"] / w["libraries"], c["verdalis"] / c["libraries"] }' "$work/times"
done

# Medians of each program, then of each of Verdalis's per-round ratios with their range.
awk -v n="$rounds" '
  function median(a, m,    s, k, j, t) {
    for (k = 1; k <= m; k++) s[k] = a[k]
    for (k = 2; k <= m; k++) for (j = k; j > 1 && s[j - 1] > s[j]; j--) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
    lo = s[1]; hi = s[m]
    return (m % 2) ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
  }
  { w[$2, $1] = $3 * 1000; c[$2, $1] = $4 * 1000 }
  END {
    split("bare menus libraries verdalis", p, " ")
    printf "medians of %d rounds, start to main window shown (processor time until then):\n", n
    for (k = 1; k <= 4; k++) {
      for (i = 1; i <= n; i++) { a[i] = w[p[k], i]; b[i] = c[p[k], i] }
      printf "  %-10s %6.1f ms (%6.1f ms)\n", p[k], median(a, n), median(b, n)
    }
    printf "verdalis against each yardstick, ratio in the same round: median [range] wall; processor:\n"
    for (k = 1; k <= 3; k++) {
      for (i = 1; i <= n; i++) { a[i] = w["verdalis", i] / w[p[k], i]; b[i] = c["verdalis", i] / c[p[k], i] }
      mw = median(a, n); wl = lo; wh = hi
      mc = median(b, n)
      printf "  / %-10s %.2f [%.2f-%.2f]; %.2f [%.2f-%.2f]\n", p[k], mw, wl, wh, mc, lo, hi
    }
  }' "$work/times"
