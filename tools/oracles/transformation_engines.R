# Reference values of the transformation engines' tests, from R, independently of the
# engines:
#   POWTRANS  the Box-Cox log-likelihood L(lambda) = -((n - 1)/2) ln s2(lambda) +
#             (lambda - 1)((n - 1)/n) sum ln y (weights for frequencies), its maximum by
#             optimize(), the likelihood interval from the parabola through L at the
#             estimate and at +-1 (the points 1.92 below the maximum), the table of L at
#             -4 (0.5) 5.5, which MASS::boxcox gives up to one constant.
#     Rscript tools/oracles/transformation_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressPackageStartupMessages(library(MASS))

## POWTRANS
test_file("engines/POWTRANS/tests/POWTRANS_test.cpp")
boxcox_ll <- function(y, w = rep(1, length(y))) {
  n <- sum(w); sly <- sum(w * log(y))
  function(l) {
    z <- if (l == 0) log(y) else (y^l - 1) / l
    s2 <- (sum(w * z^2) - sum(w * z)^2 / n) / (n - 1)
    -((n - 1) / 2) * log(s2) + (l - 1) * ((n - 1) / n) * sly
  }
}
boxcox_fit <- function(y, w = rep(1, length(y))) {
  L <- boxcox_ll(y, w)
  l0 <- optimize(L, c(-3, 3), maximum = TRUE, tol = 1e-10)$maximum
  lm <- L(l0 - 1); lc <- L(l0); lp <- L(l0 + 1)
  # The parabola through (l0 - 1, lm), (l0, lc), (l0 + 1, lp): where it is 1.92 below lc.
  a <- (lm + lp - 2 * lc) / 2; b <- (lp - lm) / 2
  roots <- l0 + (-b + c(1, -1) * sqrt(b^2 - 4 * a * (-1.92))) / (2 * a)
  c(lam0 = l0, l1 = min(roots), l2 = max(roots), L0 = lc)
}
y <- f32(c(0.8, 1.5, 2.1, 3.9, 5.2, 7.7, 12.0, 20.5))
fit <- boxcox_fit(y)
near("EstimateLimitsAndMaximum", fit, 1e-5)
L <- boxcox_ll(y)
grid <- seq(-4, 5.5, 0.5)
tab <- sapply(grid, L)
near("TableDiffersFromMassBoxcoxByOneConstant", tab[c(1, 9, 10)], 1e-6)
yd <- c(0.8, 1.5, 2.1, 3.9, 5.2, 7.7, 12.0, 20.5)
mass <- 7 / 8 * boxcox(yd ~ 1, lambda = grid, plotit = FALSE)$y
near("TableDiffersFromMassBoxcoxByOneConstant", mass, 1e-9)
stopifnot(diff(range(sapply(grid, boxcox_ll(yd)) - mass)) < 1e-9)  # one constant apart
fq <- boxcox_fit(c(1, 2, 3, 5), c(3, 4, 2, 1))
near("FrequenciesWeighTheClassValues", fq, 1e-5)
