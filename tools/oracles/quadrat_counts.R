# Reference values for the tests of the Caughley, Poisson, quadrat size and negative
# binomial windows and of their engine bindings.
#     Rscript tools/oracles/quadrat_counts.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(MASS))
# A value as the window shows it, in quotes, with d decimals.
shown <- function(v, d) sprintf("\"%.*f\"", d, v)

## Caughley: Chao's estimators, the geometric fit, the negative binomial and the complete
## Poisson.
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
f <- fits(mice); ch <- chao(mice, 1.96); g <- geometric(mice)
test_file("windows/population/tests/test_caughley.cpp")
expect("-", shown(c(ch[c("chao", "lower", "upper", "chao2", "lower2", "upper2")], g[["TOT2"]], f[["TOT"]]), 2))
expect("-", shown(g[["Q"]], 3))
expect("-", shown(g[c("EG1", "EG8")], 3))
near("-", f[c("AV2", "K", "TMEAN", "TOT3")], 1e-8)
expect("-", sprintf("= %.2f with Q = (SI - S) / (SI - 1) = %.3f", g[["TOT2"]], g[["Q"]]))
expect("-", sprintf("the negative binomial %.2f with mean %.3f\n// k %.4f; the Poisson mean %.4f", f[["TOT"]], f[["AV2"]], f[["K"]], f[["TMEAN"]]))
ch99 <- chao(c(30, 12, 5, 2), 2.576)
expect("-", shown(c(ch99[c("chao", "lower", "upper", "chao2", "lower2", "upper2")], geometric(c(30, 12, 5, 2))[["TOT2"]]), 2))
test_file("windows/bindings/tests/quadrat_bindings_test.cpp")
near("-", c(ch[c("chao", "lower", "upper", "chao2", "lower2", "upper2")], g[c("TOT2", "Q", "EG1", "EG8")]), 1e-9)

## Poisson: the counts' moments, the variance-to-mean test (its exact tail), the expected
## frequencies n dpois(x, mean) with the rest in the tail class, the chi-square unpooled and
## pooled until the expected frequency reaches 3, Williams' G.
poisson <- function(f) {
  x <- seq_along(f) - 1; n <- sum(f); m <- sum(x * f) / n
  v <- (sum(x^2 * f) - sum(x * f)^2 / n) / (n - 1)
  e <- n * dpois(x, m); e <- c(e, n - sum(e))
  list(n = n, mean = m, var = v, ratio = v / m, chi = (n - 1) * v / m, p = pchisq((n - 1) * v / m, n - 1, lower.tail = FALSE),
       expected = e)
}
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
test_file("windows/population/tests/test_poisson.cpp")
for (f in list(c(12, 20, 11, 5, 2), c(14, 27, 25, 18, 9, 5, 2))) {
  p <- poisson(f); ft <- fitTests(f)
  expect("-", c(shown(p$mean, 4), shown(p$var, 5), shown(p$ratio, 3), shown(p$chi, 2), shown(ft[c("chi2", "chi4")], 2),
                shown(ft[["gwill"]], 3)))
  near("-", p$p, 1e-9)
}
near("-", fitTests(c(12, 20, 11, 5, 2))[c("p2", "p4", "pg")], 1e-9)
p <- poisson(c(12, 20, 11, 5, 2))
expect("-", paste0("{", quoted(c(p$expected, 0), "%.3f"), "}"))
expect("-", sprintf("%.3f, %.3f, %.3f and %.3f", p$expected[1], p$expected[2], p$expected[3], sum(p$expected[4:6])))
# The unpooled table's classes below 5 and below 1, and the values that are.
e <- c(p$expected, 0)[1:6]
expect("-", sprintf("with no cells combined three\n// below 5 and one below 1 (%s)", paste(sprintf("%.3f", e[e < 5]), collapse = ", ")))
stopifnot(sum(e < 5) == 3, sum(e < 1) == 1)
ft <- fitTests(c(12, 20, 11, 5, 2))
expect("-", sprintf("chi-square %.4f unpooled (4 d.f.); with the last three cells combined %.4f (2 d.f.)\n// and Williams' G %.4f", ft[["chi2"]], ft[["chi4"]], ft[["gwill"]]))
expect("-", shown(poisson(c(14, 27, 25, 18, 9, 5, 2))$expected[c(1, 3)], 3))
test_file("windows/bindings/tests/quadrat_bindings_test.cpp")
near("-", c(p$var, p$ratio, p$chi, p$expected), 1e-9)

## Quadrat size: Wiegert's relative variances and costs, the least product; Hendricks'
## lm(log(sd^2) ~ log(area)) and the optimum (b / (1 - b)) C1 / C2 with b = -slope.
wiegert <- function(v, cost) {
  sv <- v / min(v); sc <- cost / min(cost); p <- sv * sc
  list(svar = sv, scost = sc, product = p, best = max(which(abs(p - min(p)) < 1e-4)), A = min(p))
}
test_file("windows/population/tests/test_quadrat.cpp")
w <- wiegert(c(4, 2, 8), c(1, 3, 1))
expect("-", c(shown(w$A, 4), paste0("{", quoted(w$svar, "%.4f"), "}"), paste0("{", quoted(w$scost, "%.4f"), "}")))
w <- wiegert(c(2, 1.5, 3)^2, c(1, 2, 0.5))
expect("-", c(shown(w$A, 4), shown(w$svar[1], 4)))
w3 <- w
w <- wiegert(c(3.8, 2.9, 2.2, 5.1, 4.4)^2, c(1.0, 1.6, 2.5, 1.2, 2.0))
expect("-", c(shown(w$A, 4), paste0("{", quoted(w$svar, "%.4f"), "}")))
expect("-", sprintf("// %s: quadrat %d.", paste(sprintf("%.4f", w$product), collapse = ", "), w$best))
hendricks <- function(area, sd, c1, c2) {
  fit <- lm(log(sd^2) ~ log(area)); b <- -coef(fit)[2]
  c(intercept = unname(coef(fit)[1]), slope = unname(coef(fit)[2]), r = cor(log(area), log(sd^2)),
    optimum = unname((b / (1 - b)) * (c1 / c2)))
}
h <- hendricks(c(1, 2, 4, 8, 16), c(4.2, 3.3, 2.6, 2.1, 1.7), 10, 2)
expect("-", shown(h, 4))
expect("-", sprintf("gives %.7f and %.7f, cor\n//   %.7f, and the optimum (b / (1 - b)) C1 / C2 with b = %.7f is %.7f",
                    h[["intercept"]], h[["slope"]], h[["r"]], -h[["slope"]], h[["optimum"]]))
expect("-", sprintf("Recommended Optimum Quadrat Size = %12.4f", h[["optimum"]]))
hs <- hendricks(c(0.25, 0.5, 1, 2, 4, 8), c(12.4, 9.8, 7.5, 6.1, 4.7, 3.9), 5, 1.5)  # the sample file
expect("-", shown(hs, 4))
expect("-", sprintf("R: intercept %.7f, slope %.7f, r %.7f, optimum %.7f", hs[["intercept"]], hs[["slope"]], hs[["r"]], hs[["optimum"]]))
expect("-", shown(hendricks(c(1, 2, 4), c(4, 2, 1), 10, 2)[1:3], 4))
test_file("windows/bindings/tests/quadrat_bindings_test.cpp")
near("-", c(w3$A, w3$svar[1], h), 1e-9)

## Negative binomial: the moments, the variance-to-mean chi-square and its exact tail,
## Morisita's index, k by maximum likelihood (theta.ml), expected frequencies with the k the
## window shows, normal limits of the mean with the t of the program's table.
negbin <- function(f) {
  x <- seq_along(f) - 1; n <- sum(f); sx <- sum(x * f); sx2 <- sum(x^2 * f)
  m <- sx / n; v <- (sx2 - sx^2 / n) / (n - 1)
  k <- theta.ml(rep(x, f), m, limit = 100)
  list(n = n, mean = m, var = v, ratio = v / m, chi = v * (n - 1) / m, moris = (sx2 - sx) * n / (sx^2 - sx),
       k = k[1])
}
test_file("windows/population/tests/test_negbin.cpp")
leaves <- c(20, 13, 9, 6, 4, 3, 2, 1)
r <- negbin(leaves)
expect("-", c(shown(r$mean, 4), shown(r$var, 5), shown(r$ratio, 3), shown(r$chi, 3), shown(r$moris, 3)))
near("-", c(r$k, pchisq(r$chi, r$n - 1, lower.tail = FALSE)), 1e-9)
# normal limits with t = 2.000 (the 60 d.f. row, for 57)
expect("-", shown(r$mean + c(-1, 1) * 2 * sqrt(r$var / r$n), 4))
# The window shows k = 1.40586: the engine's root of the same likelihood equation, found
# to its own tolerance (theta.ml: 1.405831). The expected frequencies use the k shown.
e <- 58 * dnbinom(0:8, size = 1.40586, mu = 99 / 58)
ex <- quoted(c(e, 58 - sum(e)), "%.3f")
expect("-", sub(", \"2.151\".*", ",", paste0("{", ex)))
expect("-", sprintf("%.7f, variance (363 - 99^2 / 58) / 57 = %.7f, ratio %.7f", r$mean, r$var, r$ratio))
aphids <- c(41, 19, 12, 8, 6, 4, 3, 2, 2, 1, 2)
a <- negbin(aphids)
expect("-", c(shown(a$mean, 4), shown(a$var, 5), shown(a$ratio, 3), shown(a$moris, 3)))
near("-", a$k, 1e-9)
expect("-", shown(100 * dnbinom(0, size = 0.70337, mu = 1.88), 3))  # with k as the window shows it
y <- c(3, 1, 0, 0, 4)
expect("-", c(shown(mean(y), 4), shown(var(y), 5), shown((sum(y^2) - sum(y)) * 5 / (sum(y)^2 - sum(y)), 3)))
test_file("windows/bindings/tests/quadrat_bindings_test.cpp")
near("-", c((sum(y^2) - sum(y)) * 5 / (sum(y)^2 - sum(y)), r$mean, r$var, r$moris, r$k), 1e-9)
