# Reference values for the tests of the Caughley, Poisson, quadrat size and negative
# binomial windows and of their engine bindings. Run once by hand (Rscript
# tools/oracles/quadrat_counts.R); the tests hold the numbers it prints.
library(MASS)
options(digits = 10)

cat("== Caughley: Chao's estimators\n")
chao <- function(f, z) {
  t <- length(f); S <- sum(f); f1 <- f[1]; f2 <- f[2]; f3 <- f[3]
  N1 <- f1^2 / (2 * f2) + S
  A <- t * f1; B <- 2 * f2; C <- t * f2; D <- 3 * f3; E <- 3 * f1 * f3; F <- 2 * f2^2
  dd <- (1 - B / A) / (1 - D / C)
  N2 <- if (A < B || C < D || E < F) N1 else (f1^2 / B) * dd + S
  a <- f1 / f2
  v1 <- f2 * (a^4 / 4 + a^3 + a^2 / 2)
  v2 <- f2 * (a^4 * dd^2 / 4 + a^3 * dd^2 + a^2 * dd / 2)
  k1 <- exp(z * sqrt(log(1 + v1 / (N1 - S)^2)))
  k2 <- exp(z * sqrt(log(1 + v2 / (N2 - S)^2)))
  c(S = S, chao = N1, lower = S + (N1 - S) / k1, upper = S + (N1 - S) * k1,
    chao2 = N2, lower2 = S + (N2 - S) / k2, upper2 = S + (N2 - S) * k2)
}
geometric <- function(f) {
  i <- seq_along(f); S <- sum(f); SI <- sum(i * f)
  tot2 <- (SI - 1) * S / (SI - S); q <- (SI - S) / (SI - 1)
  c(TOT2 = tot2, Q = q, EG = (1 - q) * tot2 * q^i)
}
fits <- function(f) {
  i <- seq_along(f); S <- sum(f); SI <- sum(i * f); SI2 <- sum(i^2 * f); f1 <- f[1]
  m <- SI / S; v <- (SI2 - SI^2 / S) / (S - 1)
  av2 <- m - v * f1 / (m * (S - f1)); w <- (m / v) * (1 - f1 / S); k <- (m * w - f1 / S) / (1 - w)
  # The mean of the complete Poisson solves t / (1 - exp(-t)) = m (the engine steps down by
  # 0.001 to the first t that reaches it).
  t <- uniroot(function(t) t / (1 - exp(-t)) - m, c(1e-6, m))$root
  c(TOT = SI / av2, AV2 = av2, K = k, TMEAN = t, TOT3 = SI / t)
}
mice <- c(38, 22, 14, 9, 5, 3, 2, 1)
print(fits(mice))
print(chao(mice, 1.96))
print(geometric(mice))
print(chao(c(30, 12, 5, 2), 2.576))
print(geometric(c(30, 12, 5, 2)))

cat("== Poisson: five classes\n")
poisson <- function(f) {
  x <- seq_along(f) - 1; n <- sum(f); m <- sum(x * f) / n
  v <- (sum(x^2 * f) - sum(x * f)^2 / n) / (n - 1)
  e <- n * dpois(x, m); e <- c(e, n - sum(e))
  list(n = n, mean = m, var = v, ratio = v / m, chi = (n - 1) * v / m, p = pchisq((n - 1) * v / m, n - 1, lower.tail = FALSE),
       expected = e)
}
print(poisson(c(12, 20, 11, 5, 2)))
# Goodness of fit of the five classes and the tail: unpooled, then with the last cells
# combined until the expected frequency reaches 3 (the last three here), and Williams' G.
fitTests <- function(f) {
  p <- poisson(f); o <- c(f, 0); e <- p$expected
  chi2 <- sum((o - e)^2 / e)
  k <- length(e); while (e[k] < 3) { e[k - 1] <- e[k - 1] + e[k]; o[k - 1] <- o[k - 1] + o[k]; k <- k - 1 }
  o <- o[1:k]; e <- e[1:k]
  chi4 <- sum((o - e)^2 / e); g <- 2 * sum(ifelse(o > 0, o * log(o / e), 0)); q <- 1 + (k + 1) / (6 * p$n)
  c(chi2 = chi2, df = length(f) - 1, pooled = k, chi4 = chi4, df4 = k - 2, gwill = g / q,
    p2 = pchisq(chi2, length(f) - 1, lower.tail = FALSE), p4 = pchisq(chi4, k - 2, lower.tail = FALSE),
    pg = pchisq(g / q, k - 2, lower.tail = FALSE))
}
print(fitTests(c(12, 20, 11, 5, 2)))
print(poisson(c(14, 27, 25, 18, 9, 5, 2)))
print(fitTests(c(14, 27, 25, 18, 9, 5, 2)))

cat("== Quadrat size\n")
wiegert <- function(v, cost) {
  sv <- v / min(v); sc <- cost / min(cost); p <- sv * sc
  list(svar = sv, scost = sc, product = p, best = max(which(abs(p - min(p)) < 1e-4)), A = min(p))
}
print(wiegert(c(4, 2, 8), c(1, 3, 1)))
print(wiegert(c(2, 1.5, 3)^2, c(1, 2, 0.5)))
print(wiegert(c(3.8, 2.9, 2.2, 5.1, 4.4)^2, c(1.0, 1.6, 2.5, 1.2, 2.0)))
hendricks <- function(area, sd, c1, c2) {
  fit <- lm(log(sd^2) ~ log(area)); b <- -coef(fit)[2]
  c(intercept = unname(coef(fit)[1]), slope = unname(coef(fit)[2]), r = cor(log(area), log(sd^2)),
    optimum = unname((b / (1 - b)) * (c1 / c2)))
}
print(hendricks(c(1, 2, 4, 8, 16), c(4.2, 3.3, 2.6, 2.1, 1.7), 10, 2))
print(hendricks(c(0.25, 0.5, 1, 2, 4, 8), c(12.4, 9.8, 7.5, 6.1, 4.7, 3.9), 5, 1.5))
print(hendricks(c(1, 2, 4), c(4, 2, 1), 10, 2))

cat("== Negative binomial\n")
negbin <- function(f) {
  x <- seq_along(f) - 1; n <- sum(f); sx <- sum(x * f); sx2 <- sum(x^2 * f)
  m <- sx / n; v <- (sx2 - sx^2 / n) / (n - 1)
  k <- theta.ml(rep(x, f), m, limit = 100)
  list(n = n, mean = m, var = v, ratio = v / m, chi = v * (n - 1) / m, moris = (sx2 - sx) * n / (sx^2 - sx),
       k = k[1])
}
leaves <- c(20, 13, 9, 6, 4, 3, 2, 1)
r <- negbin(leaves); print(r)
# The window shows k = 1.40586: the engine's root of the same likelihood equation, found
# to its own tolerance (theta.ml: 1.405831). The expected frequencies use the k shown.
cat("expected with k = 1.40586, classes 0..8 and the tail\n")
k <- 1.40586
e <- 58 * dnbinom(0:8, size = k, mu = 99 / 58); print(c(e, 58 - sum(e)))
aphids <- c(41, 19, 12, 8, 6, 4, 3, 2, 2, 1, 2)
print(negbin(aphids))
cat("raw counts 3 1 0 0 4\n")
y <- c(3, 1, 0, 0, 4); print(c(mean = mean(y), var = var(y), moris = (sum(y^2) - sum(y)) * 5 / (sum(y)^2 - sum(y))))
cat("snails, 30 quadrats (NegBinRaw.in)\n")
snails <- c(0, 2, 1, 0, 5, 3, 0, 0, 1, 7, 2, 0, 4, 1, 0, 0, 9, 2, 1, 0, 3, 0, 6, 1, 0, 2, 0, 0, 1, 4)
s <- negbin(tabulate(snails + 1)); print(s)
# Normal limits of the mean with the two-sided 95 % t of 29 d.f. as the t table holds it.
cat("limits", s$mean - 2.045 * sqrt(s$var / 30), s$mean + 2.045 * sqrt(s$var / 30), "\n")
cat("aphids (NegBin.in): expected with k = 0.70337 as the window shows it\n")
print(100 * dnbinom(0:3, size = 0.70337, mu = 1.88))
# Normal limits of the mean with the t table's 1.984 (100 d.f. row, used for 99).
cat("limits", 1.88 - 1.984 * sqrt(6.025858586 / 100), 1.88 + 1.984 * sqrt(6.025858586 / 100), "\n")
cat("leaves: variance-mean chi-square probability", pchisq(113.6666667, 57, lower.tail = FALSE),
    "; normal limits with t = 2.000 (60 d.f. row)", 99 / 58 - 2 * sqrt(3.403811252 / 58), 99 / 58 + 2 * sqrt(3.403811252 / 58), "\n")
