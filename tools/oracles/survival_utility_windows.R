# Reference values for the tests of the expectation of life, binomial limits, life table
# and means windows; the tests hold the numbers, so the build never needs R.
#     Rscript tools/oracles/survival_utility_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
# The window's results as a test lists them, with the decimals of each.
shownList <- function(v, fmts) paste0("{", quoted(v, rep_len(fmts, length(v))), "}")

# t as the engines' table holds it: rows 1..50, then 60, 80, 100, 150, 200, 300, 500,
# 1000 and infinity, three decimals.
TEA2 <- function(df, lcl) {
  rows <- c(60, 80, 100, 150, 200, 300, 500, 1000)
  if (df > 1000) return(c(1.645, 1.960, 2.576)[lcl])
  if (df > 50) df <- rows[which(rows >= df)[1]]
  round(qt(1 - c(0.05, 0.025, 0.005)[lcl], df), 3)
}

## Expectation of life: alive n, accidental deaths a, time step, t.
ex <- function(n, a, step, t) {
  M <- length(n); d <- n[-M] - n[-1] - a[-M]; q <- d / (n[-M] - a[-M] / 2); p <- 1 - q
  lx <- cumprod(c(1, p)); E <- (sum((n[-M] + n[-1]) / 2) + (n[M] - a[M]) * 0.5) / n[1] * step
  S <- numeric(M); S[1] <- sum(lx[-M]) + lx[M] * 0.5; for (x in 2:M) S[x] <- S[x - 1] - lx[x - 1]
  v <- 0; for (x in 1:(M - 1)) { z <- (n[x] - a[x] * 0.5) * p[x]; if (z != 0) v <- v + S[x + 1]^2 * q[x] / z }
  se <- sqrt(v) * step; c(E, se, E - t * se, E + t * se)
}
test_file("windows/survival/tests/test_ex.cpp")
for (step in c(1, 0.5)) expect("-", shownList(ex(c(100, 50, 0), c(0, 0, 0), step, TEA2(100, 2)), "%.3f"))
expect("-", shownList(ex(c(100, 50, 0), c(0, 0, 0), 0.26, TEA2(100, 1)), "%.3f"))  # a step of 0.26 at 90 % (typed, kept as typed)
expect("-", shownList(ex(c(100, 80, 50, 20, 0), c(5, 0, 10, 0, 0), 1, TEA2(100, 2)), "%.3f"))
expect("-", shownList(ex(c(100, 80, 50, 20, 0), c(5, 0, 10, 0, 0), 1, TEA2(100, 3)), "%.3f"))
sq <- c(180, 131, 96, 70, 49, 30, 14, 5, 0); sqa <- c(4, 2, 3, 1, 2, 1, 0, 0, 0)  # the sample file
expect("-", shownList(ex(sq, sqa, 1, TEA2(180, 2)), "%.3f")); expect("-", shownList(ex(sq, sqa, 1, TEA2(180, 3)), "%.3f"))

## Binomial limits: exact, and for a finite population by the hypergeometric. The
## window's results: the proportion, its limits, the population, the limits within it.
al <- function(code) c(0.10, 0.05, 0.01)[code]
hyp <- function(x, n, N, code) { a <- al(code); M <- 0:N
  ok <- phyper(x - 1, M, N - M, n, lower.tail = FALSE) > a / 2 & phyper(x, M, N - M, n) > a / 2; c(min(M[ok]), max(M[ok])) / N }
test_file("windows/survival/tests/test_binomial.cpp")
binom <- function(x, n, N, code) {
  ci <- binom.test(x, n, conf.level = 1 - al(code))$conf.int
  shownList(c(x / n, ci, N, if (N > 0) hyp(x, n, N, code) else c(0, 0)), c("%.5f", "%.5f", "%.5f", "%.0f", "%.5f", "%.5f"))
}
expect("-", c(binom(7, 40, 120, 2), binom(0, 25, 60, 1), binom(33, 50, 400, 3), binom(123456, 1e6, 0, 2)))
expect("-", sprintf("between %d and %d", 11, 36)); stopifnot(all(hyp(7, 40, 120, 2) * 120 == c(11, 36)))

## Life tables. A row of the window's table: alive (thousands grouped), the proportion
## surviving, deaths, q, p.
life <- function(method, n, r = 0, A = NULL, D = NULL, L = NULL) { x <- 0:(n - 1)
  if (method %in% c(1, 3, 5)) { d <- D[1:n]; if (method == 5) d <- d * exp(r * x); alive <- c(rev(cumsum(rev(d))), 0); d <- c(d, 0)
  } else if (method %in% c(2, 6)) { a <- L[1:n]; if (method == 6) a <- a * exp(r * x); alive <- c(a, 0); d <- c(a - c(a[-1], 0), 0)
  } else { alive <- c(A[1:n], 0); d <- c(D[1:n], 0) }
  q <- ifelse(alive > 0, d / alive, 0); q[n + 1] <- 0; p <- ifelse(alive > 0, 1 - q, 0); p[n + 1] <- 0
  lx <- if (method == 4) cumprod(c(1, 1 - d[1:n] / alive[1:n])) else alive / alive[1]
  data.frame(alive = alive, lx = lx, dx = d, qx = q, px = p) }
test_file("windows/survival/tests/test_life.cpp")
rows <- function(t) sprintf("{\"%s\", %s}", formatC(t$alive, format = "f", digits = 1, big.mark = ","),
                            apply(t[, c("lx", "dx", "qx", "px")], 1, function(r) quoted(r, c("%.4f", "%.4f", "%.4f", "%.4f"))))
expect("-", rows(life(4, 5, A = c(200, 150, 90, 50, 20), D = c(40, 45, 30, 25, 20))))
expect("-", rows(life(6, 5, r = 0.0625, L = c(120, 80, 50, 30, 12))))
expect("-", rows(life(1, 199, D = rep(10, 199))[c(1, 199, 200), ]))
t <- life(6, 8, r = 0.05, L = c(210, 168, 141, 117, 92, 63, 31, 9))  # the sample file
expect("-", rows(t[c(1, 2, 7, 9), ]))
expect("-", sprintf("alive %.6f at age 1, proportion\n// surviving %.6f, deaths %.6f in the first year and q %.6f at age 6", t$alive[2], t$lx[2], t$dx[1], t$qx[7]))

## Means: shell lengths of the sample file (classes 14..36 mm).
v <- seq(14, 36, 2); f <- c(3, 8, 17, 29, 38, 41, 33, 22, 13, 6, 3, 1); K <- length(v); n <- sum(f)
m <- sum(f * v) / n; s2 <- sum(f * (v - m)^2) / (n - 1); s <- sqrt(s2); se <- s / sqrt(n); t <- TEA2(n - 1, 2)
U <- c((v[-K] + v[-1]) / 2, v[K] + (v[K] - v[K - 1]) / 2); Fc <- cumsum(f); k <- which(Fc >= n / 2)[1]
med <- U[k - 1] + (n / 2 - Fc[k - 1]) / f[k] * (U[k] - U[k - 1])
cv <- 100 * s / m
g1 <- n * sum(f * (v - m)^3) / ((n - 1) * (n - 2) * s^3)
g2 <- n * (n + 1) * sum(f * (v - m)^4) / ((n - 1) * (n - 2) * (n - 3) * s^4) - 3 * (n - 1)^2 / ((n - 2) * (n - 3))
P <- c(pnorm((U[-K] - m) / s), 1)
test_file("windows/survival/tests/test_means.cpp")
expect("-", shownList(c(m, se, m - t * se, m + t * se, med, sqrt(pi / 2) * se), "%.5f"))
expect("-", sprintf("\"%.5f\"", c(cv, g1, g2, max(abs(Fc[-K] / n - P[-K])))))
# log10 of the twelve raw measurements: the mean.
expect("-", sprintf("\"%.5f\"", mean(log10(c(4.25, 5.125, 3.75, 6.0, 5.5, 4.875, 5.25, 4.375, 7.125, 5.0, 4.75, 5.75)))))
