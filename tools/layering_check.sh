#!/bin/bash
# Checks the layers of the program by their includes (tests and benchmarks may reach
# across):
#   engines and the stand-ins include neither Qt nor a header of the layers above them;
#   the platform includes nothing of the services, the windows or the shell;
#   the services include nothing of the windows or the shell;
#   windows never include the main window or anything else of the shell.
# Prints each include that breaks a rule and exits 1 when there is one.
set -u
cd "$(dirname "$0")/.." || exit 2

sources() { find "$@" \( -name '*.h' -o -name '*.cpp' \) -not -path '*/tests/*' -not -path '*/bench/*' | sort; }
headers() { find "$@" -name '*.h' -not -path '*/tests/*' -printf '%f\n' | sort -u; }
includes() {  # file:include lines of the sources given
  sources "$@" | xargs grep -H '^[[:space:]]*#[[:space:]]*include' |
    sed -n 's/^\([^:]*\):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1 \2/p'
}

# below LAYER ABOVE OWN WHY: each include of LAYER's sources named like a header of the
# folders ABOVE, unless it is also named like one of the folders OWN (may be empty).
below() {
  {
    headers $2 | sed 's/^/above /'
    [ -n "$3" ] && find $3 -name '*.h' -printf 'own %f\n'
    includes "$1" | sed 's/^/layer /'
  } | awk -v why="$4" '
    $1 == "above" { above[$2] = 1; next }
    $1 == "own" { own[$2] = 1; next }
    { n = split($3, p, "/"); name = p[n]
      if ((name in above) && !(name in own)) print $2 ": includes \"" $3 "\" (" why ")" }'
}

report=$(
  {
    # Engines: no Qt (<QString>, <QtCore/...>), nothing named like a header above them
    # unless it is their own or the engines' common code.
    headers platform services windows shell | sed 's/^/above /'
    find engines outside -name '*.h' -printf 'own %f\n'
    includes engines outside | sed 's/^/engine /'
  } | awk '
    $1 == "above" { above[$2] = 1; next }
    $1 == "own" { own[$2] = 1; next }
    {
      n = split($3, p, "/"); name = p[n]
      if ($3 ~ /^Qt[A-Za-z]*\// || ($3 ~ /^Q[A-Za-z]+$/)) print $2 ": includes <" $3 "> (an engine never uses Qt)"
      else if ((name in above) && !(name in own)) print $2 ": includes \"" $3 "\" (an engine includes nothing above it)"
    }'
  below platform "services windows shell" platform \
    "the platform includes nothing of the services, the windows or the shell"
  below services "windows shell" services "the services include nothing of the windows or the shell"
  below windows shell "" "a window never includes the main window or anything of the shell"
)

if [ -n "$report" ]; then
  echo "$report"
  echo "$(wc -l <<<"$report") includes break the layers"
  exit 1
fi
echo "The layers hold."
