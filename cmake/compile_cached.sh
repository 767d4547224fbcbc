#!/bin/sh
# Runs a compile through the compiler cache (the command follows: ccache, the compiler,
# its arguments). Before a precompiled header is made, the one an earlier build left
# beside it is removed: the compiler would otherwise read the old one while the cache
# works out what the new one depends on, so the cache would key the new header on the old
# one instead of on the headers it is made from, and serve it for other contents.
out=
prev=
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then
    out=$arg
  fi
  prev=$arg
done
case $out in
  *.gch) rm -f -- "$out" ;;
esac
exec "$@"
