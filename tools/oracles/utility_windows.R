# Reference values of the geometric mean regression, Box-Cox, log-constant and
# significant digits window tests (windows/survival/tests/test_regress.cpp,
# test_boxcox.cpp, test_constant.cpp, test_digits.cpp, and the bindings' test
# windows/bindings/tests/utility_bindings_test.cpp) and of their help topics' worked
# examples.
#     Rscript tools/oracles/utility_windows.R   (prints CHECK lines; see oracle.R)
# The tests write these values with five to seven decimals: each is compared within a
# unit of its last decimal (near), the windows' rows as they show them (expect).
source("tools/oracles/oracle.R")
files <- c("windows/survival/tests/test_regress.cpp", "windows/survival/tests/test_boxcox.cpp",
           "windows/survival/tests/test_constant.cpp", "windows/survival/tests/test_digits.cpp",
           "windows/bindings/tests/utility_bindings_test.cpp")
in_file <- function(i) test_file(files[i])

# Regression: the standard line (lm) and the geometric mean line (slope / |r|).
regress <- function(x, y, at) {
  m <- lm(y ~ x); r <- cor(x, y); b <- coef(m)[[2]]; a <- coef(m)[[1]]
  gb <- b / abs(r); ga <- mean(y) - gb * mean(x)
  list(fields = c(mean(x), mean(y), var(x), var(y), cov(x, y), b, a, summary(m)$coef[2, 2], summary(m)$sigma^2,
                  summary(m)$coef[1, 2], gb, ga), r = r, points = c(a + b * at, ga + gb * at))
}
o <- regress(1:5, c(2, 4, 5, 4, 5), 6)
in_file(1)
near("-", c(o$fields, o$points), 6e-6); expect("-", sprintf("\"%.4f\"", o$r))
expect("-", sprintf("{\"6\", \"%.5f\", \"%.5f\"}", o$points[1], o$points[2]))
expect("-", sprintf("Correlation Coefficient = %8.4f", o$r))
in_file(5)
near("-", c(o$r, o$fields[c(8, 10, 11, 12)], o$points[2]), 6e-6)
o <- regress(c(38.2, 41.5, 44.0, 46.3, 48.9, 51.2, 53.8, 55.1, 58.6, 60.4, 63.0, 66.7),
             c(18.1, 19.6, 21.4, 21.0, 23.5, 24.8, 25.1, 27.3, 28.0, 29.9, 30.2, 32.6), c(40, 50, 60))  # Regress.in
in_file(1)
expect("-", sprintf("\"%.4f\"", o$r))
near("-", c(o$fields[c(6, 7, 8, 11, 12)], o$points), 6e-6)
# Its fields as 32-bit results (R's values rounded to 32 bits), each to its decimals, and
# those of the first two shells alone (no standard errors from two points).
dec <- c(5, 5, 7, 7, 7, 6, 6, 6, 5, 5, 6, 6)
shown <- function(o, keep = seq_along(dec))
  paste0("\"", sprintf(paste0("%.", dec[keep], "f"), f32(o$fields[keep])), "\"")
expect("TheSampleFileRunsAsItsHelpTopicTells", shown(o))
o <- regress(c(38.2, 41.5), c(18.1, 19.6), 40)
expect("TwoShellsOfTheSampleFileGiveTheirLineToTheLastDigit", c(shown(o, c(1:7, 11, 12)), sprintf("\"%.4f\"", o$r)))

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
  list(v = c(l0, lim, o$objective), L = sapply(at, L), at = at)
}
# A row of the window's table of the log-likelihood: lambda, L.
rows <- function(o) sprintf("{\"%.3f\", \"%.2f\"}", o$at, o$L)
o <- boxcox(c(0.8, 1.5, 2.1, 3.9, 5.2, 7.7, 12.0, 20.5), at = c(-4, 1, 5.5))
in_file(2); near("-", c(o$v, o$L), 6e-6); expect("-", rows(o))
in_file(5); near("-", c(o$v, o$L), 6e-6)
o <- boxcox(c(1, 2, 3, 5), c(3, 4, 2, 1))
in_file(2); near("-", o$v[1:3], 6e-6)
in_file(5); near("-", o$v[1:3], 6e-6)
o <- boxcox(c(0, 1, 2, 3, 4, 5, 6, 8, 11) + 1, c(14, 11, 8, 6, 4, 3, 2, 1, 1), at = c(0, 1))  # BoxCox.in, constant 1
in_file(2); near("-", o$v, 6e-6); expect("-", rows(o))
expect("-", sprintf("L(0) = %.4f, L(1) = %.4f", o$L[1], o$L[2]))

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
  t(sapply(cs, function(c) c(c = c, g(log(x + c)))))
}
# A row of the window's table: the constant, G, g1, g2.
row <- function(r) paste0("{", quoted(r, "%.3f"), "}")
in_file(3)
x <- c(0, 1, 2, 3, 5, 8, 13, 21)
t <- grid(x, -4, 13)
stopifnot(which.min(t[, "G"]) == 1)
expect("-", row(t[1, ])); expect("-", sprintf("%.6f", t[1, c("G", "g1", "g2")]))
expect("-", sprintf("\"%.1f\"", t[1, "c"]))
in_file(5); near("-", t[1, ], 6e-6)
in_file(3)
t <- grid(x, 1, 8)
expect("-", row(t[1, ])); expect("-", sprintf("\"%.3f\"", t[2, c("c", "G")]))
best <- t[which.min(t[, "G"]), ]
expect("-", sprintf("the smallest G, %.6f, is\n// at c = %.1f", best[["G"]], best[["c"]]))
snails <- c(0, 0, 1, 2, 0, 5, 3, 1, 0, 12, 4, 2, 0, 1, 7, 0, 3, 1, 0, 2, 9, 1, 0, 4, 2)  # Constant.in
t <- grid(snails, -4, 13)
best <- t[which.min(t[, "G"]), ]
expect("-", row(best)); expect("-", sprintf("\"%.1f\"", best[["c"]]))
near("-", best[c("G", "g1", "g2")], 1e-6); expect("-", sprintf("at c = %.3f", best[["c"]]))
t <- grid(snails, 2.5, 6.5)  # g2 too small for the column's decimals at the second constant
T <- "AValueTooSmallForTheColumnShowsInTheExponentForm"
expect(T, paste0("{", quoted(t[2, c("c", "G", "g1")], "%.3f"), "}")); near(T, t[2, "g2"], 1e-12)

# Significant digits: Sokal and Rohlf steps and Barford's probable error.
digits <- function(a) {
  n <- length(a); se <- sd(a) / sqrt(n); r <- diff(range(a)); pe <- se / sqrt(n - 2)
  # The window's twelve fields: mean, SE, least and greatest, range, the two steps,
  # relative accuracy, probable error, its range, precision.
  # (each as its own literal: the tests align the list over several lines)
  list(fields = sprintf(c("\"%.4f\"", "\"%.3f\"", "\"%.4f\"", "\"%.4f\"", "\"%.3f\"", "\"%.4f\"", "\"%.4f\"", "\"%.5f\"",
                          "\"%.5f\"", "\"%.5f\"", "\"%.5f\"", "\"%.4f\""),
                        c(mean(a), se, min(a), max(a), r, r / 30, r / 300, 1 / sqrt(n - 2), pe, se - pe, se + pe, 2 * pe)),
       v = c(se, 1 / sqrt(n - 2), pe, se - pe, se + pe, 2 * pe))
}
o <- digits(c(10.1, 10.4, 10.2, 10.5, 10.3))
in_file(4); expect("-", o$fields)
in_file(5); near("-", o$v, 6e-7)
in_file(4)
o <- digits(c(11.8, 12.3, 12.1, 11.6, 12.7, 12.0, 12.4, 11.9, 12.2, 12.6, 11.7, 12.1, 12.5, 12.0, 12.3))  # Digit.in
expect("-", o$fields)
