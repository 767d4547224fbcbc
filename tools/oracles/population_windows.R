# Reference values for the tests of the Schnabel and catch-effort windows. Run once with
# Rscript (base R); the tests hold the printed numbers, so the build never needs R.
options(digits = 10)

# ---- Schnabel and Schumacher -------------------------------------------------------
# Sessions (C, R, U); M = marked at large before each session. Schumacher: regression of
# R/C on M through the origin weighted by C (lm with weights), population = 1 / slope,
# limits 1 / (slope -+ t SE) with s - 2 degrees of freedom for s sessions (the first
# session, with no marked animals at large, tells nothing of the slope) and the t of the
# program's table (3 decimals). Schnabel:
# sum(C M) / sum(R) (binomial form, when a catch or an M exceeds a tenth of it) or
# sum(C M) / (sum(R) + 1) (modified form), limits from the Poisson limits of sum(R).
schnabel <- function(name, C, R, U, t, t1 = NA) {
  M <- c(0, cumsum(U)[-length(U)])
  cat("==", name, "\n")
  fit <- lm(I(R / C) ~ 0 + M, weights = C)
  b <- coef(fit)[[1]]
  se <- sqrt(deviance(fit) / (length(C) - 2) / sum(C * M^2))
  cat("Schumacher", 1 / b, "limits", 1 / (b + t * se), 1 / (b - t * se), "\n")
  cat("sum(C M)", sum(C * M), "sum(R)", sum(R), "first estimate", sum(C * M) / sum(R),
      "binomial", any(C > 0.1 * sum(C * M) / sum(R) | M > 0.1 * sum(C * M) / sum(R)), "\n")
  cat("modified", sum(C * M) / (sum(R) + 1), "\n")
  # Normal limits of the binomial form (50 or more recaptures), t with s - 1 degrees of freedom.
  if (!is.na(t1)) {
    S <- sum(C * M); r <- sum(R)
    cat("normal limits of the binomial form", 1 / (r / S + t1 * sqrt(r) / S), 1 / (r / S - t1 * sqrt(r) / S), "\n")
  }
  cat("chart x", M[-1], "y", (R / C)[-1], "\n")
}
schnabel("by hand", c(10, 10, 10), c(0, 3, 6), c(10, 7, 4), 12.707)
schnabel("modified", c(30, 30, 30, 30), c(0, 1, 2, 2), c(30, 29, 28, 28), 4.303)
schnabel("normal limits", c(100, 100, 100, 100, 100), c(0, 20, 35, 45, 55), c(100, 80, 65, 55, 45), 3.182, 2.776)
schnabel("sample file", c(24, 21, 26, 19, 23, 20, 25, 22), c(0, 5, 9, 10, 14, 13, 18, 17),
         c(24, 16, 17, 8, 9, 6, 7, 5), 2.447, 2.365)
# Poisson limits of 9 recaptures at 95 % (the program's table: 4.46 to 16.768) and of 5
# (1.97 to 11.177).
cat("by hand Poisson limits", 270 / 16.768, 270 / 4.46, "\n")
cat("modified Poisson limits", 5280 / (11.177 + 1), 5280 / (1.97 + 1), "\n")

# ---- Catch-effort --------------------------------------------------------------------
# Leslie: lm(cpue ~ accumulated catch), catchability = -slope, N = -intercept / slope,
# SE of N from the residual variance s2: s2 / q^2 (1/n + (N - mean K)^2 / Sxx), large-sample
# limits N -+ z SE; small-sample limits: the roots u of (ybar - q u)^2 = t^2 s2 (1/n + u^2 / Sxx),
# N = mean K + u, with the t of the program's table.
# Ricker: lm(log10(cpue) ~ accumulated effort), K = 1 - 10^slope, N = 10^intercept / K,
# SE of N by the delta method (the line is in base-10 logarithms, hence (ln 10)^2):
# N^2 (ln 10)^2 (s2/n + s2 (1 - K)^2 / Sff (mean E / (1 - K) - 1 / K)^2), limits N -+ z SE.
catch_effort <- function(name, catch, effort, z = 1.96, t = NA) {
  n <- length(catch)
  cpue <- catch / effort
  K <- c(0, cumsum(catch)[-n]); E <- c(0, cumsum(effort)[-n])
  cat("==", name, "\n")
  cat("cpue", cpue, "\nK", K, "\nE", E, "\n")
  les <- lm(cpue ~ K); b <- coef(les)
  q <- -b[[2]]; N <- -b[[1]] / b[[2]]
  s2 <- summary(les)$sigma^2; Sxx <- sum((K - mean(K))^2)
  se <- sqrt(s2 / q^2 * (1 / n + (N - mean(K))^2 / Sxx))
  cat("Leslie q", q, "N", N, "SE", se, "limits", N - z * se, N + z * se, "\n")
  if (!is.na(t)) {
    a <- q^2 - t^2 * s2 / Sxx; bb <- -2 * mean(cpue) * q; cc <- mean(cpue)^2 - t^2 * s2 / n
    disc <- max(bb^2 - 4 * a * cc, 0)
    cat("small-sample limits", mean(K) + (-bb - sqrt(disc)) / (2 * a), mean(K) + (-bb + sqrt(disc)) / (2 * a),
        "(a below 0: no limits)", a, "\n")
  }
  ric <- lm(log10(cpue) ~ E); r <- coef(ric)
  k <- 1 - 10^r[[2]]
  if (k > 0) {
    N2 <- 10^r[[1]] / k
    s2r <- summary(ric)$sigma^2; Sff <- sum((E - mean(E))^2)
    se2 <- sqrt(N2^2 * log(10)^2 * (s2r / n + s2r * (1 - k)^2 / Sff * (mean(E) / (1 - k) - 1 / k)^2))
    cat("Ricker K", k, "N", N2, "SE", se2, "limits", N2 - z * se2, N2 + z * se2, "\n")
  } else {
    cat("Ricker K", k, "(not positive)\n")
  }
}
catch_effort("main", c(65, 52, 47, 38, 31, 29, 22), c(10, 9, 10, 9, 8, 9, 8), t = 2.571)
catch_effort("main 99", c(65, 52, 47, 38, 31, 29, 22), c(10, 9, 10, 9, 8, 9, 8), z = 2.576, t = 4.032)
catch_effort("three times, slope not significant", c(30, 25, 24), c(10, 10, 10), t = 12.707)
catch_effort("Ricker slope not negative", c(22, 37, 20, 7), c(10, 1, 3, 4), t = 4.303)
catch_effort("sample file", c(142, 118, 107, 86, 80, 63, 59, 44, 41, 33), c(12, 11, 12, 10, 11, 10, 11, 9, 10, 9),
             t = 2.306)
