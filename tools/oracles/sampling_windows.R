# Reference values for the tests of the stopping rule, adaptive sampling and ranked set
# sampling windows, and the worked examples of their help topics. Run once with Rscript
# (base R); the tests and topics hold the printed numbers, so the build never needs R.
options(digits = 10)

# ---- Stopping rules ---------------------------------------------------------------
# Kuno: variance = A(1) mean + A(2) mean^2 (with a constant the rule does not use), stop
# line A(1) / (D^2 - A(2) / n) with D = standard error / density, negative: continue.
# Green: Taylor's power law log(variance) = b log(mean) + log(A), stop line
# (D^2 / A)^(1 / (b - 2)) n^((b - 1) / (b - 2)), below 1: continue.
stopping <- function(name, m, s2, density, se, rows) {
  cat("==", name, "\n")
  D <- se / density
  k <- lm(s2 ~ m + I(m^2))
  a1 <- coef(k)[[2]]; a2 <- coef(k)[[3]]
  cat("Kuno A(1)", a1, "A(2)", a2, "\n")
  print(setNames(sapply(rows, function(n) a1 / (D^2 - a2 / n)), rows))
  g <- lm(log10(s2) ~ log10(m))
  b <- coef(g)[[2]]; A <- 10^coef(g)[[1]]
  cat("Green b", b, "A", A, "\n")
  print(setNames(sapply(rows, function(n) (D^2 / A)^(1 / (b - 2)) * n^((b - 1) / (b - 2))), rows))
}
stopping("tests", c(2, 4, 6, 8), c(3, 9, 20, 32), 5, 1, c(1, 2, 5, 9, 10, 11, 12, 73, 74, 200))
stopping("Kuno.in", c(1.2, 2.5, 3.8, 5.1, 7.4, 9.0, 12.3, 15.6), c(2.1, 4.6, 9.5, 13.2, 26.8, 33.9, 62.4, 89.5),
         6, 1.2, c(6, 7, 8, 10, 20, 50, 200))
stopping("Green.in", c(0.8, 1.5, 2.6, 4.1, 6.3, 9.7), c(1.25, 3.4, 6.8, 14.9, 24.2, 51.3), 4, 0.8,
         c(1, 2, 10, 20, 50, 200))

# ---- Adaptive cluster sampling ----------------------------------------------------
# Each network counts as one unit with w = organisms / units, each empty unit as 0;
# n = empty units + networks; variance of the mean from the networks' w only:
# with replacement SS / ((n - 1) n), without SS (N - n) / (n N (n - 1)); limits with the
# program's t (3 decimals) for n - 1 degrees of freedom.
adaptive <- function(name, N, empty, units, organisms, t) {
  w <- organisms / units
  n <- empty + length(w)
  mean <- sum(w) / n
  ss <- sum((w - mean)^2)
  for (K in 1:2) {
    v <- if (K == 1) ss / ((n - 1) * n) else ss * (N - n) / (n * N * (n - 1))
    cat(name, "K", K, "mean", mean, "SS", ss, "variance", v, "SE", sqrt(v),
        "limits", mean - t * sqrt(v), mean + t * sqrt(v), "n", n, "\n")
  }
}
adaptive("tests 95 %", 100, 3, c(4, 2), c(20, 6), 2.776)
adaptive("tests 90 %", 100, 3, c(4, 2), c(20, 6), 2.132)
adaptive("Adapt.in", 200, 9, c(5, 3, 8), c(34, 11, 62), 2.201)

# ---- Ranked set sampling ----------------------------------------------------------
# y: cycles in rows, ranks in columns. Standard error sqrt(sum of rank variances /
# (M^2 NR)), limits with the program's t for M NR - 1 degrees of freedom, relative
# precision M var(all) / sum of rank variances.
ranked <- function(name, y, t) {
  M <- ncol(y); NR <- nrow(y)
  v <- as.vector(t(y))
  s2 <- apply(y, 2, var)
  se <- sqrt(sum(s2) / (M^2 * NR))
  cat(name, "N", M * NR, "mean", mean(v), "SE", se, "limits", mean(v) - t * se, mean(v) + t * se,
      "RP", M * var(v) / sum(s2), "\n")
}
y <- rbind(c(2, 5, 9), c(3, 4, 11))
ranked("tests 95 %", y, 2.571)
ranked("tests 90 %", y, 2.015)
ranked("tests square root", sqrt(y), 2.571)
ranked("RankSet.in", rbind(c(12.4, 18.9, 25.3, 36.8), c(10.1, 17.2, 27.9, 33.5), c(14.6, 20.3, 24.8, 41.2),
                           c(9.8, 16.5, 29.4, 38.7), c(13.2, 21.7, 26.1, 35.0)), 2.093)
