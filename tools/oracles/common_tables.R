# Reference values of the tests of the engines' shared routines (engines/common), from R,
# independently of the program: Student's t and chi-square quantiles, the program's
# chi-square tail approximation written out, the normal deviates and tails, the
# Bonferroni table, negative binomial frequencies, the Clark and Evans and Thompson tests,
# and the transformation codes.
#     Rscript tools/oracles/common_tables.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## TEA2: qt(c(0.95, 0.975, 0.995), df) to six decimals for every tabulated row; the table
## holds them to three (the row of 1 degree of freedom at 95 % holds its own 12.707), and
## degrees of freedom between rows take the next row up; beyond 1000 the normal deviates.
test_file("engines/common/tests/stat_tables_test.cpp")
rows <- c(1:50, 60, 80, 100, 150, 200, 300, 500, 1000)
q <- sapply(rows, function(df) qt(c(0.95, 0.975, 0.995), df))
expect("-", q, "%.6f")
tea2 <- function(df, code) {
  if (df > 1000) return(c(1.6449, 1.9600, 2.5758)[code])
  round(qt(c(0.95, 0.975, 0.995)[code], rows[rows >= df][1]), 3)
}
stated <- rbind(c(1, 3), c(1, 1), c(10, 1), c(10, 2), c(10, 3), c(30, 1), c(30, 2), c(30, 3), c(50, 2), c(50, 1),
                c(50, 3), c(51, 2), c(60, 2), c(51, 1), c(60, 3), c(61, 2), c(80, 2), c(81, 2), c(100, 2), c(101, 2),
                c(150, 2), c(151, 1), c(200, 1), c(201, 2), c(300, 2), c(301, 2), c(500, 2), c(501, 1), c(1000, 1),
                c(1000, 2), c(1000, 3), c(31, 2), c(33, 2), c(7, 3), c(36, 3))
expect("StatedValuesAndRowBoundaries", sprintf("{%d, %d, %.3ff}", stated[, 1], stated[, 2],
                                               mapply(tea2, stated[, 1], stated[, 2])))
expect("StatedValuesAndRowBoundaries", sprintf("{%d, %d, %.4ff}", c(1001, 1001, 5000), 1:3,
                                               mapply(tea2, c(1001, 1001, 5000), 1:3)))

## PCHI: the upper tail by the program's approximation (pchi of oracle.R).
pts <- rbind(c(3.841, 1), c(5.991, 2), c(7.815, 3), c(18.307, 10), c(124.342, 100), c(10.83, 1), c(20, 1),
             c(0.95, 1), c(1, 1), c(9.9, 10), c(10, 10), c(99.9, 100), c(100, 100), c(0.5, 3))
near("ApproximationAtStatedPoints", mapply(pchi, pts[, 1], pts[, 2]), 2e-7)

## CHINEW: the rows of the published table (qchisq to four decimals, within 3.5E-4) and
## 0.5 (sqrt(2n - 1) -+ z)^2 above 100 degrees of freedom.
chi_rows <- function(df) c(qchisq(c(0.05, 0.95), df), qchisq(c(0.025, 0.975), df), qchisq(c(0.005, 0.995), df))
near("TableRowsAndFormulaAbove100", c(chi_rows(1)[1:6], chi_rows(37)[c(1, 2, 5, 6)], chi_rows(50)[1:2],
                                      chi_rows(100)[3:6]), 3.5e-4)
chi_big <- function(df, z) 0.5 * (sqrt(2 * df - 1) + c(-z, z))^2
near("TableRowsAndFormulaAbove100", c(chi_big(101, 1.6449), chi_big(101, 1.96), chi_big(101, 2.5758),
                                      chi_big(500, 1.96)), 2e-4)
near("TableStaysCloseToExactQuantiles", c(chi_rows(1), chi_rows(37), chi_rows(100)), 5e-6)

## POISSO3 above 200: m + a -+ z sqrt(m + b) with the offsets of each level.
pois <- function(m, ip) {
  z <- c(1.6449, 1.96, 2.576)[ip]; a <- c(1.5146, 1.94, 2.99)[ip]; b <- c(0.8382, 0.98, 1.33)[ip]
  c(m + a - 1 - z * sqrt(m + b - 1), m + a + z * sqrt(m + b))
}
near("NormalApproximationAbove200", c(pois(201, 1), pois(201, 2), pois(201, 3), pois(1000, 2)), 1e-4)

## Negative binomial frequencies: N dnbinom(i, size = k, mu = m), the last class the upper
## tail (pnbinom).
test_file("engines/common/tests/negbin_test.cpp")
nb <- function(N, m, k, classes) {
  i <- 0:(classes - 2)
  c(N * dnbinom(i, size = k, mu = m), N * pnbinom(classes - 2, size = k, mu = m, lower.tail = FALSE))
}
near("-", nb(30, 59 / 30, 1.123, 11), 1e-9)
near("-", nb(100, 50, 2, 5), 1e-9)
near("-", nb(1, 3.7, 0.45, 8), 1e-10)
near("-", nb(250, 12.5, 7.25, 40), 1e-10)

## The normal deviate and tail: qnorm and pnorm; the Bonferroni table.
test_file("engines/common/tests/bootstrap_helpers_test.cpp")
near("WithinTheApproximationErrorOfTheExactQuantile", qnorm(1 - c(0.4, 0.3, 0.1, 0.01, 0.001, 1e-5, 0.0002)), 1e-15)
near("-", pnorm(c(0.5, 1.5, 2, 3, 4), lower.tail = FALSE), 1e-15)
expect("TabledValuesAndEnds", sprintf("{%d, %.4ff}", c(1, 2, 3, 10, 50, 100, 11, 20, 76),
                                      bonferroni_z(c(1, 2, 3, 10, 50, 100, 11, 20, 76))))
near("EveryEntryLiesJustAboveTheExactQuantile", qnorm(1 - 0.025 / c(1, 2, 5, 10, 25, 50, 75, 100)), 1e-15)

## Clark and Evans: r_A = mean distance, r_E = 1/(2 sqrt(rho)), its standard error
## 0.26136/sqrt(n rho), z and R = r_A/r_E; Thompson: 2 pi rho sum(d^2) on 2n degrees of
## freedom and its normal form sqrt(2 chi) - sqrt(4n - 1). Distances and the Thompson
## statistic in 32 bits.
test_file("engines/common/tests/nearest_neighbour_test.cpp")
nn <- function(area, n, d = NULL, sum = NULL, ss = NULL) {
  if (!is.null(d)) { d <- f32(d); sum <- sum(d); ss <- sum(d^2) }
  rho <- n / area; ra <- sum / n; re <- 1 / (2 * sqrt(rho)); sr <- 0.26136 / sqrt(n * rho)
  tt <- f32(f32(6.28318) * rho * ss)  # 2 pi as the method writes it, the statistic in 32 bits
  c(sum, ss, ra, re, sr, (ra - re) / sr, ra / re, tt, 2 * n, sqrt(2 * tt) - sqrt(4 * n - 1))
}
T <- "ClarkEvansAndThompson"
near(T, nn(400, 25, c(2.1, 3.4, 1.8, 2.9, 4.2, 3.1, 2.2, 1.5, 3.8, 2.7, 2.4, 3.3, 1.9, 2.6, 4.0, 3.6, 2.8, 2.0,
                      3.0, 2.5, 1.7, 3.9, 2.3, 3.2, 2.95)), 3e-6)
near(T, nn(2500, 30, c(0.4, 0.6, 0.3, 0.5, 0.4, 1.2, 0.8, 0.3, 0.7, 0.5, 0.9, 0.4, 0.6, 2.5, 0.3, 0.5, 0.6, 0.4,
                       1.1, 0.7, 0.5, 0.3, 0.8, 0.6, 0.4, 3.1, 0.5, 0.7, 0.4, 0.6)), 3e-6)
near(T, nn(1000, 50, sum = 118, ss = 350), 3e-6)
near(T, nn(16, 4, c(1, 2, 1.5, 1.5)), 3e-6)

## Transformation codes: arcsine of the square root in degrees (of a proportion, code 7, or
## a percentage, code 8), sqrt(x + 0.5) (code 3), log10(x + 1) (code 6).
test_file("engines/common/tests/transform_codes_test.cpp")
near("EveryCode", c(asin(sqrt(0.25)) * 180 / pi, asin(sqrt(f32(0.1))) * 180 / pi, sqrt(0.5), log10(100)), 2e-7)
