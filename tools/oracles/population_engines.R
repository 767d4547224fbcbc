# Reference values of the population-estimation engines' tests, from the methods'
# published formulas in R, independently of the engines.
#     Rscript tools/oracles/population_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
# Student's t of the program's table: the quantile to three decimals.
t3 <- function(df, code = 2) round(qt(c(0.95, 0.975, 0.995)[code], df), 3)

## TELEMARK: Bowden's estimate from resightings: the mean and the variance (divisor T) of
## the sightings of the T tagged animals, N = ((M + U)/f + s2/f^2)/(1 + s2/(T f^2)), its
## variance, limits N / exp(t CV) and N exp(t CV) with t for T - 1 degrees of freedom.
test_file("engines/TELEMARK/tests/TELEMARK_test.cpp")
bowden <- function(Tn, M, U, f, code = 2, k = round(Tn)) {
  f <- f[seq_len(k)]; xf <- sum(f) / Tn; s2 <- (sum(f^2) - sum(f)^2 / Tn) / Tn
  d <- 1 + s2 / (Tn * xf^2)
  N <- ((M + U) / xf + s2 / xf^2) / d
  V <- N^2 * (1 / Tn - 1 / N) * (s2 / xf^2) / d^2
  t <- t3(k - 1, code); cv <- sqrt(V) / N
  c(xf = xf, s2 = s2, N = N, V = V, lo = N / exp(t * cv), hi = N * exp(t * cv))
}
b <- bowden(10, 20, 45, c(2, 3, 1, 4, 2, 0, 3, 2, 1, 2))
near("BowdenEstimateWholeReport", b, 1e-7)
expect("BowdenEstimateWholeReport", c(b["V"], b["s2"]), "%.3f")
b <- bowden(f32(2.6), 7, 12, c(2, 3, 2, 9), 1)
near("FractionalTagCountRoundsForTheSumsButNotTheFormulas", b[c("s2", "N", "V")], 1e-6)

## CLUSTNET: adaptive cluster sampling, w = organisms / units of each network and w = 0
## for each sampled unit with no organisms; mean = sum(w)/n, SS = sum((w - mean)^2) over all
## n units, S2 = SS/(n (n - 1)) with replacement or SS (N - n)/(n N (n - 1)) without, limits
## mean -+ t SE (t for n - 1 d.f.).
test_file("engines/CLUSTNET/tests/CLUSTNET_test.cpp")
clust <- function(N, nx, units, org, k = 2, code = 2) {
  w <- c(org / units, rep(0, nx)); n <- length(w); m <- mean(w); SS <- sum((w - m)^2)
  s2 <- if (k == 2) SS * (N - n) / (n * N * (n - 1)) else SS / (n * (n - 1))
  se <- sqrt(abs(s2)); t <- t3(n - 1, code)
  c(mean = m, s2 = s2, se = se, lo = m - t * se, hi = m + t * se, SS = SS)
}
o <- clust(100, 3, c(4, 2), c(20, 6), 2)
near("WithoutReplacementWholeReport", o[1:5], 1e-12)
expect("WithoutReplacementWholeReport", o["mean"], "%.6f")
expect("WithoutReplacementWholeReport", o[c("s2", "se")], "%.7f")
expect("WithoutReplacementWholeReport", o[c("lo", "hi")], "%.6f")
o <- clust(100, 3, c(4, 2), c(20, 6), 1)
near("WithReplacementVarianceRecord", o[2:5], 1e-12)
expect("WithReplacementVarianceRecord", o[c("s2", "se")], "%.7f")
expect("WithReplacementVarianceRecord", o[c("lo", "hi")], "%.6f")
near("VarianceFormulaByCode", c(clust(400, 10, c(3, 5, 2), c(12, 40, 2), 1)[2:5],
                                clust(400, 10, c(3, 5, 2), c(12, 40, 2), 2)[2:5]), 1e-12)
near("ConfidenceLevels", sapply(1:3, function(code) clust(100, 3, c(4, 2), c(20, 6), 1, code)[4:5]), 1e-12)
expect("EmptyUnitsLowerTheMeanAndAddTheSquareOfTheMean", clust(100, 8, c(4, 2), c(20, 6), 1)["SS"], "%.1f")
near("MoreUnitsThanTheAreaHoldsTakesTheRootOfTheMagnitude", clust(3, 3, c(4, 2), c(20, 6), 2)[2:5], 1e-12)
expect("MoreUnitsThanTheAreaHoldsTakesTheRootOfTheMagnitude", clust(3, 3, c(4, 2), c(20, 6), 2)["s2"], "%.7f")
