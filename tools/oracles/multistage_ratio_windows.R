# Reference values for the tests of the means of ratios and the two multistage sampling
# windows (their sample files and worked examples); the tests hold the numbers, so the
# build never needs R. t is the program's table, rounded to 3 decimals and held in 32 bits.
#     Rscript tools/oracles/multistage_ratio_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
tt <- function(df, lcl) round(qt(1 - (1 - c(0.90, 0.95, 0.99)[lcl]) / 2, df), 3)
as32 <- f32

# ---- Means of ratios: the ratio estimator R = sum(y) / sum(x) ------------------------
ratio <- function(name, y, x, f, lcl) {
  n <- length(y); R <- sum(y) / sum(x)
  s2 <- sum((y - R * x)^2) / (n - 1)
  se <- sqrt((1 - f) * s2 / (n * mean(x)^2)); t <- tt(n - 1, lcl)
  # The window's four results: R, its standard error, the limits.
  v <- c(R, se, R - t * se, R + t * se)
  expect("-", paste0("{", quoted(v, "%.6f"), "}"))
  v
}
test_file("windows/pattern/tests/test_ratioxy.cpp")
y8 <- c(14, 9, 22, 17, 6, 31, 12, 19); x8 <- c(3.2, 2.5, 5.1, 4.0, 1.9, 6.8, 3.0, 4.4)
v95 <- ratio("infinite 95", y8, x8, 0, 2)
v90 <- ratio("f 0.25, 90", y8, x8, 0.25, 1)
v99 <- ratio("infinite 99", y8, x8, 0, 3)
for (v in list(v95, v90, v99)) expect("-", sprintf("LIMITS =%15.6f to%15.6f", v[3], v[4]))
expect("-", sprintf("R = %.10f", v95[1]))
expect("-", sprintf("s^2 = %.10f", sum((y8 - v95[1] * x8)^2) / 7))
for (v in list(v95, v90, v99)) near("-", v[2:4], 2e-10)
# Ratioxy.in: lichen biomass (g) and plot area (m^2), 5 % of the range sampled (f as 32 bits).
v <- ratio("Ratioxy.in", c(42.5, 38.0, 55.2, 29.8, 47.1, 61.3, 35.6, 44.9, 50.4, 33.2),
      c(2.5, 2.0, 3.0, 2.0, 2.5, 3.5, 2.0, 2.5, 3.0, 2.0), as32(0.05), 2)
near("-", v[2:4], 2e-10)

# ---- Primary units of equal size (Cochran, ch. 10) -----------------------------------
equal <- function(name, units, M, N = NA, lcl = 2) {
  n <- length(units); m <- length(units[[1]])
  ym <- sapply(units, mean); yb <- mean(ym)
  s1 <- sum((ym - yb)^2) / (n - 1)
  s2 <- sum(sapply(units, function(v) sum((v - mean(v))^2))) / (n * (m - 1))
  f1 <- if (is.na(N)) 0 else n / N
  v <- (1 - f1) * s1 / n + f1 * (1 - m / M) * s2 / (n * m); se <- sqrt(v); t <- tt(n - 1, lcl)
  su <- s1 - s2 / m
  pp1 <- if (su > 0) 100 * su / (su + s2) else 0
  zm <- if (su > 0) min(M, max(1, sqrt(s2 / su))) else M
  # The one-way analysis of variance agrees: MS among = m s1^2, MS within = s2^2.
  a <- anova(lm(unlist(units) ~ factor(rep(seq_len(n), each = m))))
  stopifnot(abs(a[["Mean Sq"]] - c(m * s1, s2)) < 1e-9 * max(1, m * s1))
  # The window's ten results: the mean, the limits, its standard error, the two relative
  # variations, s1^2, s2^2, the number of elements measured, the optimal number of
  # subsamples (shown rounded up to a whole subsample).
  v <- c(yb, yb - t * se, yb + t * se, se, pp1, 100 - pp1, s1, s2, n * m, ceiling(zm))
  list(v = v, zm = zm, shown = quoted(v, c("%.5f", "%.6f", "%.6f", "%.7f", "%.1f", "%.1f", "%.6f", "%.6f", "%.0f", "%.0f")),
       limits = sprintf("LIMITS =%16.6f to%16.6f", v[2], v[3]))
}
test_file("windows/pattern/tests/test_twostag1.cpp")
five <- list(c(12, 18, 9, 15), c(7, 13, 4, 10), c(15, 10, 19, 16), c(9, 14, 6, 11), c(13, 8, 17, 12))
for (o in list(equal("infinite 95", five, 25), equal("N 12, 90", five, 25, 12, 1), equal("N 5, 99", five, 25, 5, 3))) {
  expect("-", paste0("{", o$shown, "}"))
  expect("-", o$limits)
}
expect("-", sprintf("per primary unit = %9.2f", o$zm))
o <- equal("no component among units, 99", list(c(5, 9, 7), c(8, 4, 6), c(6, 8, 7)), 6, lcl = 3)
expect("-", paste0("{", o$shown, "}"))
expect("-", sprintf("per primary unit = %9.2f", o$zm))
o <- equal("unit 2 alone differs", list(c(4, 6), c(10, 12), c(4, 6)), 10)
expect("-", sprintf("\"%.5f\"", o$v[1])); expect("-", sprintf("\"%.6f\"", o$v[7:8]))
# Twostage.in: aphids on 5 leaves of each of 6 trees of an orchard of 40, 200 leaves a tree.
o <- equal("Twostage.in", list(c(14, 8, 12, 6, 10), c(17, 10, 15, 9, 14), c(5, 11, 9, 4, 11), c(15, 9, 13, 16, 7),
                               c(6, 12, 10, 13, 4), c(8, 14, 11, 15, 7)), 200, 40)
# (the test writes the list over two lines)
expect("-", sub(", \"12.500000.*", "", o$shown)); expect("-", sub(".*, \"3.500000\", ", "", o$shown))
expect("-", sprintf("SE %.10f", o$v[4]))
expect("-", sprintf("limits\n  // %.10f to %.10f", o$v[2], o$v[3]))
expect("-", sprintf("sqrt(12.5) = %.2f", o$zm))

# ---- Primary units of unequal size (Cochran, ch. 11): method IV with the total number
# of elements unknown (Hansen-Hurwitz, units raised by 1 / z_i), z as 32 bits -----------
methodIV <- function(name, Mi, z, units, lcl = 2) {
  n <- length(units); ym <- sapply(units, mean)
  raised <- Mi / z; Mhat <- sum(raised) / n
  mean4 <- sum(Mi * ym / z) / sum(raised)
  v <- sum(raised^2 * (ym - mean4)^2) / (n * (n - 1) * Mhat^2); se <- sqrt(v); t <- f32(tt(n - 1, lcl))
  show(c(Mhat, mean4, v, se, mean4 - t * se, mean4 + t * se))
}
# The window's six results: the number of elements, the mean per element, its variance and
# standard error, the limits (0 elements where they cannot be estimated; a lower limit below
# 0 raised to 0, as a mean of values that are not negative cannot be negative).
show <- function(v, shown = TRUE) {
  v[is.na(v)] <- 0
  w <- v; w[5] <- max(0, w[5])
  if (shown) expect("-", paste0("{", quoted(w, c("%.0f", "%.6f", "%.6f", "%.7f", "%.6f", "%.6f")), "}"))
  v
}
test_file("windows/pattern/tests/test_twostag2.cpp")
# Twostag2.in: mayfly nymphs in dip-net sweeps of five ponds.
v <- methodIV("Twostag2.in", c(40, 25, 60, 30, 50), as32(c(0.10, 0.06, 0.15, 0.08, 0.12)),
         list(c(12, 15, 9, 11), c(7, 5, 8), c(20, 17, 22, 18, 19), c(10, 13, 9), c(14, 16, 12, 15)))
expect("-", sprintf("%.7f a sweep, variance %.7f, SE %.7f", v[2], v[3], v[4]))
expect("-", sprintf("about %.2f sweeps", v[1]))

# The four methods on four units of sizes 20, 12, 30, 16 (Cochran ch. 11; Thompson ch. 13):
# I and II the ratio-to-size mean sum(M_i ybar_i) / sum(M_i) with
#   v = (1 - f1) / (n Mbar^2) sum(M_i^2 (ybar_i - mean)^2) / (n - 1)
#       + f1 / (n^2 Mbar^2) sum(M_i^2 (1 - m_i / M_i) s_i^2 / m_i),
#   Mbar = M0 / N when both are known, else mean(M_i); elements N sum(M_i) / n (finite);
# III the mean of the unit means with v = var(ybar_i) / n; elements N n / sum(1 / M_i);
# IV with M0 known: mean(M_i ybar_i / z_i) / M0 and v = var(M_i ybar_i / z_i) / n / M0^2.
unequal <- function(name, method, units, Mi, z = NA, N = NA, M0 = NA, lcl = 2, shown = TRUE) {
  n <- length(units); mi <- sapply(units, length); ym <- sapply(units, mean); s2 <- sapply(units, var)
  f1 <- if (is.na(N)) 0 else n / N
  elements <- NA
  if (method <= 2) {
    mean <- sum(Mi * ym) / sum(Mi)
    Mbar <- if (!is.na(M0) && !is.na(N)) M0 / N else mean(Mi)
    v <- (1 - f1) / (n * Mbar^2) * sum(Mi^2 * (ym - mean)^2) / (n - 1) +
      f1 / (n^2 * Mbar^2) * sum(Mi^2 * (1 - mi / Mi) * s2 / mi)
    if (!is.na(N)) elements <- N * sum(Mi) / n
  } else if (method == 3) {
    mean <- mean(ym); v <- var(ym) / n
    if (!is.na(N)) elements <- N * n / sum(1 / Mi)
  } else if (!is.na(M0)) {
    w <- Mi * ym / z; mean <- mean(w) / M0; v <- var(w) / n / M0^2
  } else {
    return(methodIV(name, Mi, z, units, lcl))
  }
  if (!is.na(M0)) elements <- M0
  se <- sqrt(v); t <- f32(tt(n - 1, lcl))  # the window of unequal units holds t in 32 bits
  show(c(elements, mean, v, se, mean - t * se, mean + t * se), shown)
}
four <- list(c(5, 7, 6, 8), c(3, 4, 2), c(9, 11, 10, 8, 12), c(6, 5, 7, 6))
sizes <- c(20, 12, 30, 16); z4 <- as32(c(0.12, 0.05, 0.14, 0.09))
unequal("I, N 10, M0 200, 95", 1, four, sizes, N = 10, M0 = 200)
unequal("I, infinite, unknown, 95", 1, four, sizes)
unequal("I, N 10, unknown, 90", 1, four, sizes, N = 10, lcl = 1)
unequal("III, infinite, 95", 3, four, sizes)
unequal("III, N 10, 95", 3, four, sizes, N = 10)
unequal("IV, M0 200, 95", 4, four, sizes, z4, M0 = 200)
o <- unequal("IV, unknown, 99", 4, four, sizes, z4, lcl = 3)
expect("-", sprintf("= %.7f (%.7f with t exact)", o[6], o[2] + tt(3, 3) * o[4]))
unequal("II, proportional, N 10, M0 200, 95", 2,
        list(c(5, 7, 6, 8, 4), c(3, 4, 2), c(9, 11, 10, 8, 12, 10, 9, 11), c(6, 5, 7, 6)), c(20, 12, 32, 16),
        N = 10, M0 = 200)
o <- unequal("unit means 4 and 2.5, equal sizes", 1, list(c(2, 4, 6), c(5, 0)), c(6, 6), shown = FALSE)
expect("-", sprintf("\"%.6f\"", o[2]))
