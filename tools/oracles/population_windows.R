# Reference values for the tests of the Schnabel and catch-effort windows and of their
# engines' bindings; the tests hold the numbers, so the build never needs R.
#     Rscript tools/oracles/population_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

# ---- Schnabel and Schumacher -------------------------------------------------------
# Sessions (C, R, U); M = marked at large before each session. Schumacher: regression of
# R/C on M through the origin weighted by C (lm with weights), population = 1 / slope,
# limits 1 / (slope -+ t SE) with s - 2 degrees of freedom for s sessions (the first
# session, with no marked animals at large, tells nothing of the slope) and the t of the
# program's table (3 decimals). Schnabel:
# sum(C M) / sum(R) (binomial form, when a catch or an M exceeds a tenth of it) or
# sum(C M) / (sum(R) + 1) (modified form), limits from the Poisson limits of sum(R).
# Returns sum(R), Schumacher's estimate and limits, Schnabel's estimate (the form the
# data call for) and its limits: Poisson limits of sum(R) from the program's table (lo, hi
# given) below 50 recaptures, else the normal limits of the binomial form with t1.
schnabel <- function(C, R, U, t, t1 = NA, poisson = NULL) {
  M <- c(0, cumsum(U)[-length(U)])
  fit <- lm(I(R / C) ~ 0 + M, weights = C)
  b <- coef(fit)[[1]]
  se <- sqrt(deviance(fit) / (length(C) - 2) / sum(C * M^2))
  S <- sum(C * M); r <- sum(R)
  binomial <- any(C > 0.1 * S / r | M > 0.1 * S / r)
  N <- if (binomial) S / r else S / (r + 1)
  lim <- if (!is.null(poisson)) S / (rev(poisson) + !binomial) else 1 / (r / S + c(1, -1) * t1 * sqrt(r) / S)
  c(r, 1 / b, 1 / (b + t * se), 1 / (b - t * se), N, lim)
}
schnabelFmts <- c("%.2f", "%.1f", "%.1f", "%.1f", "%.1f", "%.1f", "%.1f")
test_file("windows/population/tests/test_schnabel.cpp")
# Poisson limits of 9 recaptures at 95 % (the program's table: 4.46 to 16.768) and of 5
# (1.97 to 11.177).
o <- schnabel(c(10, 10, 10), c(0, 3, 6), c(10, 7, 4), 12.707, poisson = c(4.46, 16.768))   # by hand
expect("-", paste0("{", quoted(o, schnabelFmts), "}"))
expect("-", sprintf("{%.0f, %s}", o[1], paste(sprintf("%.10g", o[-1]), collapse = ", ")))
o <- schnabel(c(30, 30, 30, 30), c(0, 1, 2, 2), c(30, 29, 28, 28), 4.303, poisson = c(1.97, 11.177))  # modified form
expect("-", sprintf("{%.0f, %s}", o[1], paste(sprintf("%.10g", o[-1]), collapse = ", ")))
o <- schnabel(c(100, 100, 100, 100, 100), c(0, 20, 35, 45, 55), c(100, 80, 65, 55, 45), 3.182, 2.776)  # normal limits
expect("-", sprintf("{%.0f, %s}", o[1], paste(sprintf("%.10g", o[-1]), collapse = ", ")))
# The sample file.
o <- schnabel(c(24, 21, 26, 19, 23, 20, 25, 22), c(0, 5, 9, 10, 14, 13, 18, 17), c(24, 16, 17, 8, 9, 6, 7, 5), 2.447, 2.365)
expect("-", paste0("{", quoted(o, schnabelFmts), "}"))
test_file("windows/bindings/tests/mark_recapture_bindings_test.cpp")
o <- schnabel(c(10, 10, 10), c(0, 3, 6), c(10, 7, 4), 12.707, poisson = c(4.46, 16.768))
near("-", o[c(3, 4, 6, 7)], 1e-9)

# ---- Catch-effort --------------------------------------------------------------------
# Leslie: lm(cpue ~ accumulated catch), catchability = -slope, N = -intercept / slope,
# SE of N from the residual variance s2: s2 / q^2 (1/n + (N - mean K)^2 / Sxx), large-sample
# limits N -+ z SE; small-sample limits: the roots u of (ybar - q u)^2 = t^2 s2 (1/n + u^2 / Sxx),
# N = mean K + u, with the t of the program's table.
# Ricker: lm(log10(cpue) ~ accumulated effort), K = 1 - 10^slope, N = 10^intercept / K,
# SE of N by the delta method (the line is in base-10 logarithms, hence (ln 10)^2):
# N^2 (ln 10)^2 (s2/n + s2 (1 - K)^2 / Sff (mean E / (1 - K) - 1 / K)^2), limits N -+ z SE.
# Returns Leslie's q, N, SE, large-sample and small-sample limits, Ricker's K, N, SE and
# limits (NA where they do not exist).
catch_effort <- function(catch, effort, z = 1.96, t = NA) {
  n <- length(catch)
  cpue <- catch / effort
  K <- c(0, cumsum(catch)[-n]); E <- c(0, cumsum(effort)[-n])
  les <- lm(cpue ~ K); b <- coef(les)
  q <- -b[[2]]; N <- -b[[1]] / b[[2]]
  s2 <- summary(les)$sigma^2; Sxx <- sum((K - mean(K))^2)
  se <- sqrt(s2 / q^2 * (1 / n + (N - mean(K))^2 / Sxx))
  small <- c(NA, NA)
  if (!is.na(t)) {
    a <- q^2 - t^2 * s2 / Sxx; bb <- -2 * mean(cpue) * q; cc <- mean(cpue)^2 - t^2 * s2 / n
    disc <- max(bb^2 - 4 * a * cc, 0)
    if (a > 0) small <- mean(K) + (-bb + c(-1, 1) * sqrt(disc)) / (2 * a)  # a below 0: no limits
  }
  ric <- lm(log10(cpue) ~ E); r <- coef(ric)
  k <- 1 - 10^r[[2]]
  ricker <- c(k, NA, NA, NA, NA)
  if (k > 0) {
    N2 <- 10^r[[1]] / k
    s2r <- summary(ric)$sigma^2; Sff <- sum((E - mean(E))^2)
    se2 <- sqrt(N2^2 * log(10)^2 * (s2r / n + s2r * (1 - k)^2 / Sff * (mean(E) / (1 - k) - 1 / k)^2))
    ricker <- c(k, N2, se2, N2 - z * se2, N2 + z * se2)
  }
  c(q = q, N = N, SE = se, lo = N - z * se, hi = N + z * se, slo = small[1], shi = small[2],
    K = ricker[1], N2 = ricker[2], SE2 = ricker[3], lo2 = ricker[4], hi2 = ricker[5])
}
ten <- function(v) v[!is.na(v)]  # the values as the tests write them: ten significant digits
test_file("windows/population/tests/test_catch.cpp")
main <- catch_effort(c(65, 52, 47, 38, 31, 29, 22), c(10, 9, 10, 9, 8, 9, 8), t = 2.571)
near("-", ten(main), 1e-9)
expect("-", sprintf("\"%.7f\"", main[["K"]]))
o <- catch_effort(c(65, 52, 47, 38, 31, 29, 22), c(10, 9, 10, 9, 8, 9, 8), z = 2.576, t = 4.032)  # at 99 %
near("-", o[c("lo", "hi", "slo", "shi", "lo2", "hi2")], 1e-9)
o <- catch_effort(c(30, 25, 24), c(10, 10, 10), t = 12.707)  # three times, the slope not significant
near("-", o[c("N", "lo", "hi", "N2", "lo2")], 1e-9)
o <- catch_effort(c(22, 37, 20, 7), c(10, 1, 3, 4), t = 4.303)  # Ricker's slope not negative
near("-", o[c("q", "N", "lo", "hi")], 1e-9)
stopifnot(o[["K"]] <= 0)
expect("-", sprintf("\"%.7f\"", o[["q"]]))
o <- catch_effort(c(10, 12, 9, 8), c(10, 10, 10, 10))  # lower limits below the 39 removed
near("ALowerLimitBelowTheAnimalsRemovedIsRaisedToThem", o[c("N", "hi", "N2", "hi2")], 1e-9)
expect("ALowerLimitBelowTheAnimalsRemovedIsRaisedToThem", o[["lo"]], "%.1f")  # the report's F10.1
expect("ALowerLimitBelowTheAnimalsRemovedIsRaisedToThem", o[["lo2"]], "%.2f")
o <- catch_effort(c(142, 118, 107, 86, 80, 63, 59, 44, 41, 33), c(12, 11, 12, 10, 11, 10, 11, 9, 10, 9), t = 2.306)  # the sample file
near("-", o[c("q", "N", "SE", "lo", "hi", "K", "N2", "SE2", "lo2", "hi2")], 1e-9)
test_file("windows/bindings/tests/mark_recapture_bindings_test.cpp")
near("-", ten(main), 1e-9)
