#!/usr/bin/env bash
# Installs a built tree into a fresh prefix with `cmake --install` and checks that the
# prefix holds a working program: verdalis with every library it needs resolved inside
# the prefix, the engine libraries of the build, the help topics and the sample files,
# and a program that starts off screen and keeps running.
#     tools/install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$prefix"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
bin=$prefix/bin
[ -x "$bin/verdalis" ] || fail "no program in $bin"

# Every library the program needs resolves, and the project's own resolve to the prefix.
ldd_out=$(ldd "$bin/verdalis")
if grep -q "not found" <<<"$ldd_out"; then fail "unresolved libraries: $(grep 'not found' <<<"$ldd_out")"; fi
for lib in "$build"/bin/lib*.so; do
  name=$(basename "$lib")
  grep -q "^[[:space:]]*$name => " <<<"$ldd_out" || continue
  [ -f "$bin/$name" ] || fail "$name is not installed"
  grep -q "$name => $bin/$name" <<<"$ldd_out" || fail "$name is not taken from the prefix"
done

# The help topics and the sample data files, whole.
diff -r "$source/resources/help" "$bin/Help Files" >/dev/null || fail "Help Files/ differs from resources/help"
diff -r "$source/resources/data" "$bin/Data Files" >/dev/null || fail "Data Files/ differs from resources/data"

# The installed program starts and stays up (a missing library or a crash at start ends it).
home=$(mktemp -d -p "$prefix")
HOME=$home XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=offscreen "$bin/verdalis" >/dev/null 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the installed program ended at start (exit $?)"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "install check: $bin holds a working program"
