# Reference values for the survival windows (Mayfield, log-rank). Run once with
# `Rscript tools/oracles/survival_windows.R`; the window tests hold the numbers printed.
suppressPackageStartupMessages(library(survival))
options(digits = 10)

cat("== Mayfield: daily survival from intervals between checks\n")
# xl interval lengths, x animals alive at the end, y found dead; xd days; z the deviate.
may <- function(xl, x, y, xd, z) {
  mayfield <- 1 - sum(y) / sum(xl * (x + 0.5 * y))
  ll <- function(s) sum(x * xl * log(s) + y * log(1 - s^xl))
  sm <- optimize(ll, c(0.5, 0.99999), maximum = TRUE, tol = 1e-13)$maximum
  xn <- x + y
  sp <- 1 / sqrt(sum(xn * xl^2 * sm^(xl - 2) / (1 - sm^xl)))
  xlbar <- sum(xn * xl) / sum(xn)
  p <- sm^xlbar; pt <- sqrt(1 - p)
  spt <- xlbar * sm^(xlbar - 1) * sp / (2 * sqrt(1 - p))
  pu <- (1 - (pt - z * spt)^2)^(1 / xlbar); pl <- (1 - (pt + z * spt)^2)^(1 / xlbar)
  cat(sprintf("S %.6f SM %.6f SP %.6f PL %.6f PU %.6f Z %.6f ZLL %.6f ZUL %.6f\n",
              mayfield, sm, sp, pl, pu, sm^xd, pl^xd, pu^xd))
}
for (z in c(1.960, 1.645, 2.576)) may(c(1, 3, 7), c(20, 15, 10), c(1, 2, 3), 30, z)
cat("sample Mayfield.in\n")
may(c(1, 2, 3, 4, 7), c(38, 45, 31, 22, 16), c(1, 2, 2, 1, 3), 30, 1.960)

cat("== Log-rank with the binomial variance r1 r2 d / r^2\n")
lr <- function(r1, d1, r2, d2) {
  r3 <- r1 + r2; d3 <- d1 + d2
  e1 <- d3 * r1 / r3; v <- r1 * r2 * d3 / r3^2
  cat(sprintf("O1 %g E1 %.6f V %.6f chi %.6f O1-E1 %.6f\n", sum(d1), sum(e1), sum(v),
              (sum(d1) - sum(e1))^2 / sum(v), sum(d1) - sum(e1)))
}
lr(c(10, 9, 9, 8), c(1, 0, 1, 1), c(10, 10, 9, 9), c(0, 1, 0, 0))
# The same four periods as animals: one death per period, so survdiff agrees.
t <- c(1, 3, 4, rep(5, 7), 2, rep(5, 9)); st <- c(1, 1, 1, rep(0, 7), 1, rep(0, 9))
cat("survdiff", survdiff(Surv(t, st) ~ rep(1:2, each = 10))$chisq, "\n")
lr(c(15, 15, 14), c(0, 1, 0), c(15, 11, 7), c(4, 4, 3))
cat("sample LogRank.in\n")
d1 <- c(2, 1, 1, 0, 1, 0, 0, 1); r1 <- 30 - c(0, cumsum(d1)[-8])
d2 <- c(3, 4, 2, 3, 1, 2, 1, 0); r2 <- 32 - c(0, cumsum(d2)[-8])
lr(r1, d1, r2, d2)
