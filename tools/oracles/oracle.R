# Helpers of the oracle scripts. Each script sources this file and, for every number a
# test embeds, prints one line through expect() or near():
#     CHECK <tab> test file <tab> test name (or "-": anywhere in the file) <tab> literal
#     NEAR  <tab> test file <tab> test name (or "-") <tab> value <tab> tolerance
# where the literal is the value formatted as the test writes it. tools/oracles/check.sh
# runs the scripts and checks that each literal stands in that test of that file, or that
# a number within the tolerance of the value does. near() serves where the test's last
# digit is a matter of rounding (a value held in 32 bits, a digit beyond its tolerance).
# Run every script from the repository root.
options(digits = 15, warn = 1)

# The value rounded to 32 bits, as an engine stores a REAL*4.
f32 <- function(x) readBin(writeBin(as.numeric(x), raw(), size = 4), "double", size = 4, n = length(x))

.oracle_file <- NULL
# Names the test file that the following expect() lines refer to.
test_file <- function(path) {
  if (!file.exists(path)) stop("no test file ", path)
  .oracle_file <<- path
}

# One check: `value` formatted with `fmt` (sprintf: "%.4f", "%.6g", "%d", ...) must stand
# in test `test` of the current test file ("-" for anywhere in it). A vector of values
# gives one check each. A character value is taken as it is.
expect <- function(test, value, fmt = "%.6g") {
  if (is.null(.oracle_file)) stop("expect() before test_file()")
  lits <- if (is.character(value)) value else sprintf(fmt, value)
  lits <- sub("^-0(\\.0*)?$", "0\\1", lits)  # no negative zero in a test literal
  for (lit in lits) cat("CHECK\t", .oracle_file, "\t", test, "\t", lit, "\n", sep = "")
}

# The Bonferroni deviate of the program's table for k categories: the upper 0.05/(2k)
# normal point by the rational approximation of Abramowitz and Stegun 26.2.23, rounded to
# four decimals.
bonferroni_z <- function(k) {
  t <- sqrt(-2 * log(0.05 / (2 * k)))
  round(t - (2.515517 + 0.802853 * t + 0.010328 * t^2) / (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3), 4)
}

# One check for each value: a number within tol * max(1, |value|) of it must stand in test
# `test` of the current test file ("-" for anywhere in it).
near <- function(test, value, tol = 1e-6) {
  if (is.null(.oracle_file)) stop("near() before test_file()")
  for (v in value)
    cat("NEAR\t", .oracle_file, "\t", test, "\t", sprintf("%.17g", v), "\t", sprintf("%.3g", tol * max(1, abs(v))),
        "\n", sep = "")
}

# Student's t of the program's table (two-sided, codes 1..3 for 90, 95, 99 %): the quantile
# to three decimals, except the published 12.707 for one degree of freedom at 95 %;
# degrees of freedom between the rows above 50 take the next row up, above 1000 the normal
# deviates.
t3 <- function(df, code = 2) {
  rows <- c(1:50, 60, 80, 100, 150, 200, 300, 500, 1000)
  if (df > 1000) return(c(1.6449, 1.96, 2.5758)[code])
  if (df == 1 && code == 2) return(12.707)
  round(qt(c(0.95, 0.975, 0.995)[code], rows[rows >= df][1]), 3)
}

# The program's upper tail of chi-square (its PCHI): F = x/n against F(n, 1E10) (the pair
# swapped below 1), the cube-root normal approximation, multiplied by (1 + 0.08 z^4/d2^3)
# for d2 <= 3, and the tail polynomial of Abramowitz and Stegun 26.2.17. The exact tail
# differs, by design.
pchi <- function(x, n) {
  f <- x / n; d1 <- n; d2 <- 1e10; flip <- f < 1
  if (flip) { f <- 1 / f; d1 <- 1e10; d2 <- n }
  a1 <- 2 / (9 * d1); a2 <- 2 / (9 * d2)
  z <- abs(((1 - a2) * f^(1 / 3) - (1 - a1)) / sqrt(a1 + a2 * f^(2 / 3)))
  if (d2 <= 3) z <- z * (1 + 0.08 * z^4 / d2^3)
  t <- 1 / (1 + 0.2316419 * z)
  q <- 0.398942292 * exp(-z^2 / 2) * t *
    (0.319381530 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + 1.330274429 * t))))
  if (flip) 1 - q else q
}
