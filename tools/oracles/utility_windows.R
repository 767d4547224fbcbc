# Reference values of the geometric mean regression, Box-Cox, log-constant and
# significant digits window tests (windows/survival/tests/test_regress.cpp,
# test_boxcox.cpp, test_constant.cpp, test_digits.cpp, and the bindings' test
# windows/bindings/tests/utility_bindings_test.cpp) and of their help topics' worked
# examples. Run once by hand: Rscript tools/oracles/utility_windows.R

# Regression: the standard line (lm) and the geometric mean line (slope / |r|).
regress <- function(x, y, at) {
  m <- lm(y ~ x); r <- cor(x, y); b <- coef(m)[[2]]; a <- coef(m)[[1]]
  gb <- b / abs(r); ga <- mean(y) - gb * mean(x)
  cat(sprintf("means %.5f %.5f var %.7f %.7f cov %.7f r %.4f B %.6f A %.6f SE(B) %.6f s2 %.5f SE(A) %.5f GMR %.6f %.6f\n",
              mean(x), mean(y), var(x), var(y), cov(x, y), r, b, a, summary(m)$coef[2, 2], summary(m)$sigma^2,
              summary(m)$coef[1, 2], gb, ga))
  for (p in at) cat(sprintf("  at %.1f: %.5f %.5f\n", p, a + b * p, ga + gb * p))
}
regress(1:5, c(2, 4, 5, 4, 5), 6)
regress(c(38.2, 41.5, 44.0, 46.3, 48.9, 51.2, 53.8, 55.1, 58.6, 60.4, 63.0, 66.7),
        c(18.1, 19.6, 21.4, 21.0, 23.5, 24.8, 25.1, 27.3, 28.0, 29.9, 30.2, 32.6), c(40, 50, 60))  # Regress.in

# Box-Cox: the log-likelihood, its maximum, and the limits where the parabola through
# lambda - 1, lambda, lambda + 1 lies 1.92051 below the maximum.
boxcoxL <- function(lam, y, w = rep(1, length(y))) {
  n <- sum(w); z <- if (lam == 0) log(y) else (y^lam - 1) / lam
  m <- sum(w * z) / n; s2 <- sum(w * (z - m)^2) / (n - 1)
  -((n - 1) / 2) * log(s2) + (lam - 1) * ((n - 1) / n) * sum(w * log(y))
}
boxcox <- function(y, w = rep(1, length(y)), at = c(-4, 0, 1, 5.5)) {
  L <- function(l) boxcoxL(l, y, w)
  o <- optimize(L, c(-3, 3), maximum = TRUE, tol = 1e-10)
  l0 <- o$maximum; lm <- L(l0 - 1); lc <- L(l0); lp <- L(l0 + 1)
  lim <- sort(Re(polyroot(c(1.92051, (lp - lm) / 2, (lm + lp - 2 * lc) / 2)))) + l0
  cat(sprintf("lambda %.5f limits %.5f %.5f L %.5f\n", l0, lim[1], lim[2], o$objective))
  for (l in at) cat(sprintf("  L(%.1f) = %.5f\n", l, L(l)))
}
boxcox(c(0.8, 1.5, 2.1, 3.9, 5.2, 7.7, 12.0, 20.5))
boxcox(c(1, 2, 3, 5), c(3, 4, 2, 1))
boxcox(c(0, 1, 2, 3, 4, 5, 6, 8, 11) + 1, c(14, 11, 8, 6, 4, 3, 2, 1, 1))  # BoxCox.in, constant 1

# Log constant: type-2 skewness and kurtosis of log(x + c) on the grid of 32 constants
# that leave every x + c above 0.
g <- function(v) {
  n <- length(v); m <- mean(v); s <- sd(v)
  g1 <- n / ((n - 1) * (n - 2)) * sum(((v - m) / s)^3)
  g2 <- n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum(((v - m) / s)^4) - 3 * (n - 1)^2 / ((n - 2) * (n - 3))
  c(G = abs(g1) + abs(g2), g1 = g1, g2 = g2)
}
grid <- function(x, A, Z) {
  cs <- A + (0:1000) * (Z - A) / 35
  cs <- cs[sapply(cs, function(c) all(x + c > 0))][1:32]
  t <- t(sapply(cs, function(c) c(c = c, g(log(x + c)))))
  print(head(t, 2)); print(t[which.min(t[, "G"]), ])
}
grid(c(0, 1, 2, 3, 5, 8, 13, 21), -4, 13)
grid(c(0, 1, 2, 3, 5, 8, 13, 21), 1, 8)
snails <- c(0, 0, 1, 2, 0, 5, 3, 1, 0, 12, 4, 2, 0, 1, 7, 0, 3, 1, 0, 2, 9, 1, 0, 4, 2)  # Constant.in
grid(snails, -4, 13)
print(g(log(snails + 1)))

# Significant digits: Sokal and Rohlf steps and Barford's probable error.
digits <- function(a) {
  n <- length(a); se <- sd(a) / sqrt(n); r <- diff(range(a)); pe <- se / sqrt(n - 2)
  cat(sprintf("mean %.6f SE %.6f range %.4f steps %.6f %.6f relacc %.6f PE %.6f range %.6f %.6f precision %.6f\n",
              mean(a), se, r, r / 30, r / 300, 1 / sqrt(n - 2), pe, se - pe, se + pe, 2 * pe))
}
digits(c(10.1, 10.4, 10.2, 10.5, 10.3))
digits(c(11.8, 12.3, 12.1, 11.6, 12.7, 12.0, 12.4, 11.9, 12.2, 12.6, 11.7, 12.1, 12.5, 12.0, 12.3))  # Digit.in
