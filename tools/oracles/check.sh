#!/usr/bin/env bash
# Re-derives the expected values of the engine and stand-in tests: runs every oracle
# script in tools/oracles (or only those named) and checks that each value it prints
# stands, as the test writes it, in the test it names. Then lists the engine and stand-in
# test files by how their expected values are derived: each must name an oracle script
# (tools/oracles/NAME.R) in its first lines, or say "Expected values: by hand" there when
# its hand derivations, kept as comments, are the oracle.
#     tools/oracles/check.sh            every script, then the list of test files
#     tools/oracles/check.sh NAME.R...  those scripts only
# Needs R (r-base-core r-cran-mass r-cran-vegan r-cran-survival); the build never does.
# Exits 1 when a value differs, a script fails, or a test file names no oracle.
set -uo pipefail
cd "$(dirname "$0")/../.."
command -v Rscript >/dev/null || { echo "check.sh: Rscript not found (apt-get install r-base-core)" >&2; exit 2; }

# awk: reads the CHECK lines of one script on stdin; prints one line per value missing.
# A literal stands when it is found in the named test's block (from its TEST line to the
# next TEST line) as a whole number: not run on from other digits or a minus sign, and
# followed by nothing but zeros the script did not print (0.2 stands in 0.20).
check_values='
function block(file, test,    line, text, inside, pat) {
  key = file SUBSEP test
  if (key in cache) return cache[key]
  text = ""; inside = (test == "-")
  pat = "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\([A-Za-z0-9_]+, *" test "\\)"
  while ((getline line < file) > 0) {
    if (test != "-" && line ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST)\(/) inside = (line ~ pat)
    if (inside) text = text line "\n"
  }
  close(file)
  cache[key] = text
  return text
}
function stands(text, lit,    at, off, end, c) {
  off = 0
  while ((at = index(substr(text, off + 1), lit)) > 0) {
    at += off
    off = at
    if (lit ~ /^[-+.0-9]/ && at > 1 && substr(text, at - 1, 1) ~ /[0-9.]/) continue
    if (lit ~ /^[0-9]/ && at > 1 && substr(text, at - 1, 1) == "-") continue
    # Trailing zeros the test writes beyond the digits printed (0.2 as 0.20, 2 as 2.0).
    end = at + length(lit)
    if (lit !~ /[.eE]/ && substr(text, end, 1) == ".") end++
    if (lit ~ /\./ || substr(text, end - 1, 1) == ".") while (substr(text, end, 1) == "0") end++
    c = substr(text, end, 1)
    if (c !~ /[0-9]/) return 1
  }
  return 0
}
# Whether a number within tol of value stands in text.
function near(text, value, tol,    rest, tok) {
  rest = text
  while (match(rest, /-?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][-+]?[0-9]+)?/)) {
    tok = substr(rest, RSTART, RLENGTH)
    rest = substr(rest, RSTART + RLENGTH)
    if ((tok + 0) - value <= tol && value - (tok + 0) <= tol) return 1
  }
  return 0
}
BEGIN { FS = "\t" }
$1 == "CHECK" || $1 == "NEAR" {
  n++
  if (!($2 in exists)) { exists[$2] = ((getline probe < $2) >= 0); close($2) }
  if (!exists[$2]) { print "  no such test file: " $2; bad++; next }
  b = block($2, $3)
  if (b == "") { print "  " $2 ": no test " $3; bad++; next }
  if ($1 == "CHECK" && !stands(b, $4)) { print "  " $2 " " $3 ": " $4 " is not there"; bad++ }
  if ($1 == "NEAR" && !near(b, $4 + 0, $5 + 0)) { print "  " $2 " " $3 ": no value within " $5 " of " $4; bad++ }
}
END { printf "  %d values checked, %d differ\n", n, bad; exit bad > 0 }
'

status=0
scripts=("$@")
if [ ${#scripts[@]} -eq 0 ]; then
  for s in tools/oracles/*.R; do [ "$(basename "$s")" = oracle.R ] || scripts+=("$(basename "$s")"); done
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for s in "${scripts[@]}"; do
  echo "$s"
  if ! Rscript "tools/oracles/$s" >"$out" 2>&1; then
    echo "  the script failed:"; sed 's/^/    /' "$out" | tail -20
    status=1; continue
  fi
  if ! grep -qE $'^(CHECK|NEAR)\t' "$out"; then echo "  prints no values to check"; status=1; continue; fi
  awk "$check_values" "$out" || status=1
done

[ $# -gt 0 ] && exit $status

echo
echo "Test files of the engines and stand-ins:"
hand=() none=()
for f in engines/*/tests/*_test.cpp outside/*/tests/*_test.cpp; do
  head=$(head -n 12 "$f" | sed 's#^ *// \{0,1\}##' | tr '\n' ' ')
  named=$(grep -oE 'tools/oracles/ *[A-Za-z0-9_]+\.R' <<<"$head" | head -1 | sed 's#.*/ *##')
  if [ -n "$named" ]; then
    [ -f "tools/oracles/$named" ] || { echo "  $f names tools/oracles/$named, which does not exist"; status=1; }
  elif grep -q 'Expected values: by hand' <<<"$head"; then
    hand+=("$f")
  else
    none+=("$f")
  fi
done
if [ ${#hand[@]} -gt 0 ]; then
  echo "  derived by hand in their comments (the comments are the oracle):"
  printf '    %s\n' "${hand[@]}"
fi
if [ ${#none[@]} -gt 0 ]; then
  echo "  naming no oracle script:"
  printf '    %s\n' "${none[@]}"
  status=1
fi
[ $status -eq 0 ] && echo "No difference."
exit $status
