# Reference values of the statistical-utility engines' tests, computed in R from the
# methods' formulas, independently of the engines:
#   LOGBIAS  mean, variance and standard error of ln(x + c), limits with the tabled t, the
#            back-transformation exp() and Finney's correction factor
#            M = 1 - s2 (s2 + 2)/(4n) + s2^2 (3 s2^2 + 44 s2 + 84)/(96 n^2).
#     Rscript tools/oracles/utility_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## LOGBIAS
test_file("engines/LOGBIAS/tests/LOGBIAS_test.cpp")
logbias <- function(x, c, t) {
  # Each output is stored in 32 bits, and the later ones are computed from the stored values.
  a <- log(x + c); n <- length(a); s2 <- f32(var(a)); m <- f32(mean(a)); se <- f32(sqrt(s2 / n))
  b <- exp(1)
  xll <- f32(m - t * se); xul <- f32(m + t * se)
  aum <- f32(b^m - c); bll <- f32(max(0, b^xll - c)); bul <- f32(b^xul - c)
  M <- 1 - s2 * (s2 + 2) / (4 * n) + s2^2 * (3 * s2^2 + 44 * s2 + 84) / (96 * n^2)
  aum2 <- f32(M * b^(m + s2 / 2) - c); bll2 <- f32(max(0, M * b^(xll + s2 / 2)) - c)
  bul2 <- f32(M * b^(xul + s2 / 2) - c)
  list(sum = m, ssum = s2, zsum = se, cv = 100 * sqrt(s2) / m, xll = xll, xul = xul,
       pll = 100 * (xll - m) / m, pul = 100 * (xul - m) / m, aum = aum, bll = bll, bul = bul,
       plla = 100 * (bll - aum) / aum, pula = 100 * (bul - aum) / aum, aum2 = aum2, bll2 = bll2,
       bul2 = bul2, pll2 = 100 * (bll2 - aum2) / aum2, pul2 = 100 * (bul2 - aum2) / aum2)
}
o <- logbias(c(2, 4, 8, 16), 0, f32(3.182))
T <- "GeometricAndFinneyMeansWorkedByHand"
near(T, c(o$sum, o$ssum, o$zsum, o$xll, o$xul, o$aum, o$bll, o$aum2, o$bll2, o$cv, o$pll, o$pul, o$bul,
          o$bul2, o$plla, o$pul2), 1e-6)
T <- "WholeReport"
expect(T, c(o$sum, o$ssum, o$zsum, o$xll, o$xul, o$aum, o$bll, o$bul, o$aum2, o$bll2, o$bul2), "%.4f")
expect(T, o$cv, "%.2f")
expect(T, sprintf("%.1f%%", c(o$pll, o$plla, o$pll2)))
expect(T, sprintf("+ %.1f%%", o$pul))
expect(T, sprintf("+%.1f%%", c(o$pula, o$pul2)))
o <- logbias(c(rep(3, 31), rep(5, 31)), 0, f32(1.990))  # 61 degrees of freedom: the row of 80
expect("LargeSamplesTakeTheGroupedRowsOfTheTable", c(o$sum, o$xll, o$xul), "%.6f")

## LOGSHIFT: type-2 sample skewness and kurtosis of log(x + c) from the central moments,
## on the grid of trial constants A + k (Z - A)/35, skipping the constants that leave some x + c at or below 0.
test_file("engines/LOGSHIFT/tests/LOGSHIFT_test.cpp")
skew_kurt <- function(y) {
  n <- length(y); d <- y - mean(y); s <- sd(y)
  g1 <- n / ((n - 1) * (n - 2)) * sum(d^3) / s^3
  g2 <- n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum(d^4) / s^4 - 3 * (n - 1)^2 / ((n - 2) * (n - 3))
  c(G = abs(g1) + abs(g2), g1 = g1, g2 = g2)
}
logshift <- function(x, A, Z) {
  k <- -1; rows <- NULL
  while (is.null(rows) || nrow(rows) < 32) {
    k <- k + 1; w <- A + k * (Z - A) / 35
    if (any(x + w <= 0)) next
    rows <- rbind(rows, c(w = w, skew_kurt(log(x + w))))
  }
  rows
}
x <- c(0, 1, 2, 3, 5, 8, 13, 21)
g <- logshift(x, -4, 13)
T <- "DefaultGridSkipsConstantsThatLeaveZero"
expect(T, c(g[1, ], g[2, 1:2], g[32, 2:4]), "%.6f")
expect(T, g[32, 1], "%.6f")
T <- "WholeReportAroundTheTable"
expect(T, c(g[1, 1], g[32, 1]), "%.2f")
expect(T, c(g[1, 2:4], g[32, 2:4]), "%.3f")
g <- logshift(x, -5, 30)
expect("CallersLimitsAreHeldToTheirRange", g[1, 1], "%.1f")

## PRECISN: Sokal and Rohlf's levels range/30 and range/300; Barford's relative accuracy
## 1/sqrt(n - 2) of the standard error, the probable error and its range.
test_file("engines/PRECISN/tests/PRECISN_test.cpp")
precisn <- function(x) {
  n <- length(x); se <- sd(x) / sqrt(n); rng <- max(x) - min(x); relacc <- 1 / sqrt(n - 2); prober <- f32(relacc * se)  # stored in 32 bits
  list(mean = mean(x), se = se, min = min(x), max = max(x), rng = rng, relacc = relacc, prober = prober)
}
x <- c(10.1, 10.4, 10.2, 10.5, 10.3)
attach(precisn(x))
T <- "SokalRohlfAndBarfordByHand"
expect(T, c(mean, rng), "%.1f")
near(T, c(se, rng / 30, rng / 300, relacc, prober, se - prober, se + prober, 2 * prober), 1e-6)
detach()
# The report from the data as 32-bit reals, as the window passes them.
attach(precisn(f32(x)))
T <- "WholeReport"
expect(T, c(mean, se, min, max), "%.6f")
expect(T, rng, "%.4f")
expect(T, c(rng / 30, rng / 300), "%.5f")
expect(T, c(relacc, prober, se - prober, se + prober, 2 * prober), "%.6f")
detach()

## RISERATE: absolute growth, relative and mean-relative rates per unit of time, the ratio,
## the instantaneous rate ln(Y/X)/t and the finite rate 100 (e^r - 1).
test_file("engines/RISERATE/tests/RISERATE_test.cpp")
rates <- function(t, x, y) c(y - x, (y - x) / x / t, (y - x) / ((x + y) / 2) / t, y / x, log(y / x) / t,
                             100 * (exp(log(y / x) / t) - 1))
for (case in list(c(5, 10, 20), c(3, 8, 8), c(2, 20, 10)))
  expect("SixRatesByHand", do.call(rates, as.list(case)), "%.9g")
expect("WholeReport", rates(5, 10, 20), "%.4f")

## COUNTLIM above 200: the normal approximation x + 1.94 + 1.96 sqrt(x + 0.98) and
## x + 0.94 - 1.96 sqrt(x - 0.02) at 95 %, and at 99 %. (The rows up to 200 are the published table of
## Poisson limits, which the test copies; they are not recomputed here.)
test_file("engines/COUNTLIM/tests/COUNTLIM_test.cpp")
x <- 201
expect("FormulaAbove200", c(x + 0.94 - 1.96 * sqrt(x - 0.02), x + 1.94 + 1.96 * sqrt(x + 0.98)), "%.6f")
# At 99 %: x + 2.99 + 2.576 sqrt(x + 1.33) and, as the upper limit of x - 1 with the sign of
# the deviate turned, x + 1.99 - 2.576 sqrt(x + 0.33).
expect("FormulaAbove200", c(x + 1.99 - 2.576 * sqrt(x + 0.33), x + 2.99 + 2.576 * sqrt(x + 1.33)), "%.6f")
