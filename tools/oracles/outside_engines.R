# Reference values of the stand-in engines' tests (outside/), from R and the published
# formulas, independently of the engines.
#     Rscript tools/oracles/outside_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## RATESCAL: a finite survival rate s over t_old becomes s^(t_new/t_old), its
## instantaneous mortality ln of that; an instantaneous rate i gives the finite rate e^i.
test_file("outside/RATESCAL/tests/RATESCAL_test.cpp")
near("WorkedExamples", c(0.92^(365 / 30), 0.5^(1 / 12), 0.75^4, exp(-0.35)), 1e-12)
expect("ReportOfAFiniteRate", sprintf("%.6f", c(0.92^(365 / 30), log(0.92^(365 / 30)))))
expect("ReportOfAnInstantaneousRate", sprintf("%.6f", c(exp(-0.35), 1 - exp(-0.35))))
near("OtherCodesConvertAFiniteRate", c(0.5^(1 / 12), log(0.5^(1 / 12))), 1e-6)

## QUOTIENT: the ratio estimator R = sum(y)/sum(x), s2 = sum((y - R x)^2)/(n - 1),
## SE = sqrt((1 - f) s2/(n xbar^2)), limits R -+ t SE (tabled t, n - 1 d.f.); the mean of the
## ratios for comparison.
test_file("outside/QUOTIENT/tests/QUOTIENT_test.cpp")
ratio <- function(y, x, f, code) {
  n <- length(y); R <- sum(y) / sum(x); s2 <- sum((y - R * x)^2) / (n - 1)
  se <- sqrt((1 - f) * s2 / (n * mean(x)^2)); t <- t3(n - 1, code)
  c(R = R, se = se, lo = R - t * se, hi = R + t * se)
}
y <- c(14, 9, 22, 17, 6, 31, 12, 19); x <- c(3.2, 2.5, 5.1, 4.0, 1.9, 6.8, 3.0, 4.4)
near("RatioEstimates", c(ratio(y, x, 0, 2), ratio(y, x, 0.25, 1), ratio(y, x, 0, 3)), 1e-9)
o <- ratio(y, x, 0, 2)
expect("ReportInfinitePopulation", sprintf("%.4f", c(mean(y), mean(x))))
expect("ReportInfinitePopulation", sprintf("%.6f", c(o, mean(y / x))))
expect("ReportFinitePopulation", sprintf("%.6f", ratio(y, x, 0.25, 1)))

## SPACETST: Clark and Evans and Thompson, distances in 32 bits (rho = n/A, r_A = sum/n,
## r_E = 0.5/sqrt(rho), SE 0.26136/sqrt(n rho), z, R = r_A/r_E).
test_file("outside/SPACETST/tests/SPACETST_test.cpp")
clark <- function(area, n, d = NULL, sum = NULL) {
  if (!is.null(d)) sum <- sum(f32(d))
  rho <- n / area; ra <- sum / n; re <- 0.5 / sqrt(rho); sr <- 0.26136 / sqrt(n * rho)
  c(ra, re, sr, (ra - re) / sr, ra / re)
}
near("ClarkAndEvans", clark(400, 25, c(2.1, 3.4, 1.8, 2.9, 4.2, 3.1, 2.2, 1.5, 3.8, 2.7, 2.4, 3.3, 1.9, 2.6, 4.0,
                                       3.6, 2.8, 2.0, 3.0, 2.5, 1.7, 3.9, 2.3, 3.2, 2.95)), 3e-6)
near("ClarkAndEvans", clark(2500, 30, c(0.4, 0.6, 0.3, 0.5, 0.4, 1.2, 0.8, 0.3, 0.7, 0.5, 0.9, 0.4, 0.6, 2.5, 0.3,
                                        0.5, 0.6, 0.4, 1.1, 0.7, 0.5, 0.3, 0.8, 0.6, 0.4, 3.1, 0.5, 0.7, 0.4, 0.6)), 3e-6)
near("ClarkAndEvans", clark(1000, 50, sum = 118), 3e-6)
near("ClarkAndEvans", clark(16, 4, c(1, 2, 1.5, 1.5)), 3e-6)

## PROPLIM: Clopper-Pearson limits (binom.test); with a finite population N the limits as
## the least and greatest M whose hypergeometric tails stay above alpha/2, over N; for a
## sample of 10^30 the Poisson limits qgamma(alpha/2, x)/n and qgamma(1 - alpha/2, x + 1)/n.
test_file("outside/PROPLIM/tests/PROPLIM_test.cpp")
cp <- function(x, n, conf) if (x == 0) c(0, 1 - ((1 - conf) / 2)^(1 / n)) else binom.test(x, n, conf.level = conf)$conf.int
hyper <- function(x, n, N, conf) {
  a <- (1 - conf) / 2; M <- 0:N
  ok_lo <- phyper(x - 1, M, N - M, n, lower.tail = FALSE) > a
  ok_hi <- phyper(x, M, N - M, n) > a
  c(min(M[ok_lo]), max(M[ok_hi])) / N
}
T <- "WorkedExamples"
near(T, c(cp(7, 40, 0.95), cp(0, 25, 0.90)[2], cp(12, 12, 0.99)[1], cp(33, 50, 0.99)), 1e-9)
expect(T, sprintf("%.0f.0 / %d", hyper(7, 40, 120, 0.95) * 120, 120))
expect(T, sprintf("%.0f.0 / %d", c(hyper(0, 25, 60, 0.90)[2] * 60), 60))
expect(T, sprintf("%.0f.0 / %d", hyper(33, 50, 400, 0.99) * 400, 400))
near(T, c(cp(123456, 1e6, 0.95), cp(300, 1000, 0.90)), 1e-11)
near("SamplesBeyondExactWholeNumbers", c(qgamma(0.025, 7), qgamma(0.975, 8)) / 1e30, 1e-40)
expect("ReportWithAFinitePopulation", sprintf("%.5f", c(cp(7, 40, 0.95), hyper(7, 40, 120, 0.95))))
expect("ReportWithAnInfinitePopulation", sprintf("%.5f", cp(0, 25, 0.99)[2]))

## EQUITAB: 1 - D (vegan's simpson.unb for counts, 1 - sum p^2 otherwise), N2 (invsimpson),
## H' in bits and N1 = 2^H' (vegan's diversity), Brillouin's H from lfactorial (counts
## only), E(1/D) = N2/S, Camargo's E' = 1 - sum_{i<j} |p_i - p_j|/S, Smith and Wilson's
## Evar = 1 - (2/pi) atan(sum (ln x - mean ln x)^2 / S), EQ = -(2/pi) atan(slope of the
## scaled rank (1 the most abundant, ties averaged, over the largest rank) on ln x).
test_file("outside/EQUITAB/tests/EQUITAB_test.cpp")
suppressMessages(library(vegan))
equitab <- function(x, counts) {
  p <- x / sum(x); S <- length(x); N <- sum(x)
  H <- diversity(x, "shannon", base = 2)
  HB <- if (counts) (lfactorial(N) - sum(lfactorial(x))) / N / log(2) else NaN
  rk <- rank(-x); srk <- rk / max(rk)
  EQ <- if (length(unique(x)) == 1) 1 else -2 / pi * atan(coef(lm(srk ~ log(x)))[[2]])
  c(if (counts) simpson.unb(x) else 1 - sum(p^2), diversity(x, "invsimpson"), H, 2^H, HB,
    diversity(x, "invsimpson") / S, 1 - sum(dist(p)) / S,
    1 - 2 / pi * atan(sum((log(x) - mean(log(x)))^2) / S), EQ)
}
cases <- list(list(c(45, 23, 12, 9, 5, 3, 2, 1), TRUE), list(c(12.5, 8.25, 8.25, 3.125, 0.75), FALSE),
              list(c(0.375, 0.25, 0.25, 0.0625), FALSE), list(c(10, 10, 10, 10), TRUE),
              list(c(30, 12, 5, 1, 1, 1), TRUE))
for (k in cases) { v <- do.call(equitab, k); near("-", v[!is.nan(v)], 1e-9) }
expect("ReportForEachTypeOfData", sprintf("\"%.4f\"", equitab(c(45, 23, 12, 9, 5, 3, 2, 1), TRUE)))

## AGETABLE: life tables (Caughley): alive as the deaths summed from the oldest age, or
## the differences of the cohort sizes; remains and age structures corrected by e^(r x);
## q = d/alive, p = 1 - q, l_x = alive/alive_1 or, for a recorded age structure, the
## product of 1 - q; e_0 = sum of (l_x + l_x+1)/2 over l_1.
test_file("outside/AGETABLE/tests/AGETABLE_test.cpp")
lifetable <- function(method, r = 0, a = NULL, d = NULL, l = NULL) {
  if (method %in% c(1, 3, 5)) {
    if (method == 5) d <- d * exp(r * (seq_along(d) - 1))
    alive <- rev(cumsum(rev(d)))
  } else if (method %in% c(2, 6)) {
    alive <- if (method == 6) l * exp(r * (seq_along(l) - 1)) else l
    d <- alive - c(alive[-1], 0)
  } else {
    alive <- a
  }
  q <- ifelse(alive > 0, d / alive, 0)
  lx <- if (method == 4) cumprod(c(1, 1 - q)) else c(alive, 0) / alive[1]
  lx[length(lx)] <- if (method == 4) lx[length(lx)] else 0
  e0 <- sum((lx[-length(lx)] + lx[-1]) / 2) / lx[1]
  q <- c(q, 0); p <- ifelse(c(alive, 0) > 0, 1 - q, 0)
  list(table = c(c(alive, 0), lx, c(d, 0), q, p), e0 = e0)
}
T <- "WorkedExamples"
for (case in list(list(1, d = c(34, 21, 12, 8, 4, 1)), list(2, l = c(500, 320, 210, 130, 60, 15)),
                  list(4, a = c(200, 150, 90, 50, 20), d = c(40, 45, 30, 25, 20)),
                  list(5, 0.125, d = c(40, 22, 15, 10, 6, 2)), list(6, 0.0625, l = c(120, 80, 50, 30, 12)),
                  list(6, 0, l = c(100, 60, 65, 20)), list(1, d = c(10, 5, 0, 0)))) {
  o <- do.call(lifetable, case)
  near(T, c(o$table, o$e0), 2e-7)
}

## PRIMSEC, primary units of equal size (Cochran, two-stage sampling): the mean of the unit
## means, s1^2 among and s2^2 within units, v = (1 - f1) s1^2/n + f1 (1 - f2) s2^2/(n m),
## limits -+ t SE; the variance component s1^2 - s2^2/m as a share of the total, and the
## optimum subsample sqrt(s2^2/component) held to 1..M. Checked against a one-way analysis
## of variance (MS among = m s1^2, MS within = s2^2).
test_file("outside/PRIMSEC/tests/PRIMSEC_test.cpp")
twostage <- function(units, N, M, code) {
  y <- do.call(rbind, units); n <- nrow(y); m <- ncol(y)
  g <- factor(rep(1:n, each = m)); tab <- anova(lm(c(t(y)) ~ g))
  s1 <- tab[1, 3] / m; s2 <- tab[2, 3]
  stopifnot(abs(s1 - var(rowMeans(y))) < 1e-9)
  f1 <- if (N > 0) n / N else 0; f2 <- m / M
  se <- sqrt((1 - f1) * s1 / n + f1 * (1 - f2) * s2 / (n * m)); t <- t3(n - 1, code); mean <- mean(y)
  su <- s1 - s2 / m; pp1 <- if (su > 0) 100 * su / (su + s2) else 0
  zm <- if (su > 0) min(max(sqrt(s2 / su), 1), M) else M
  c(mean = mean, se = se, lo = mean - t * se, hi = mean + t * se, s1 = s1, s2 = s2, pp1 = pp1, pp2 = 100 - pp1, zm = zm,
    su = su)
}
plots <- list(c(12, 18, 9, 15), c(7, 13, 4, 10), c(15, 10, 19, 16), c(9, 14, 6, 11), c(13, 8, 17, 12))
T <- "EqualSizeUnits"
near(T, c(twostage(plots, 0, 25, 2)[1:9], twostage(plots, 12, 25, 1)[2:4], twostage(plots, 5, 25, 3)[2:4]), 1e-9)
near(T, twostage(list(c(5, 9, 7), c(8, 4, 6), c(6, 8, 7)), 0, 6, 3)[3:4], 1e-9)
o <- twostage(plots, 0, 25, 2)
expect("ReportEqualSize", sprintf("%.6f", c(o[c("lo", "hi", "s1", "s2", "su")])))
expect("ReportEqualSize", sprintf("%.7f", o["se"]))

## FREQAVG: the 24 statistics (Sokal and Rohlf): mean, SE, limits; median (middle order
## statistic, or the grouped median), SE sqrt(pi/2) s/sqrt(n), limits; CV, its SE, limits;
## g1 and g2 (type 2) with their SEs and normal limits; DMAX (ks.test with the estimated
## mean and s, or the largest gap between cumulative shares and the normal at the class
## limits) and Stephens' critical value 0.895/(sqrt(n) - 0.01 + 0.85/sqrt(n)); s and s^2.
## Expected frequencies n (Phi(U_k) - Phi(U_k-1)) with open end classes.
test_file("outside/FREQAVG/tests/FREQAVG_test.cpp")
freqavg <- function(v, f = rep(1, length(v)), code, grouped = FALSE) {
  n <- sum(f); m <- sum(f * v) / n; s2 <- sum(f * (v - m)^2) / (n - 1); s <- sqrt(s2); se <- s / sqrt(n)
  t <- t3(floor(n) - 1, code); z <- c(1.6449, 1.96, 2.5758)[code]
  K <- length(v); U <- c((v[-1] + v[-K]) / 2, v[K] + (v[K] - v[K - 1]) / 2); L1 <- v[1] - (v[2] - v[1]) / 2
  if (grouped) {
    cf <- cumsum(f); k <- which(cf >= n / 2)[1]; lo <- if (k == 1) L1 else U[k - 1]
    med <- lo + (n / 2 - c(0, cf)[k]) / f[k] * (U[k] - lo)
    dmax <- max(abs(cf[-K] / n - pnorm((U[-K] - m) / s)))
  } else {
    med <- median(v); dmax <- unname(suppressWarnings(ks.test(v, "pnorm", m, s))$statistic)
  }
  sem <- sqrt(pi / 2) * s / sqrt(n); cv <- 100 * s / m; secv <- cv / sqrt(2 * n) * sqrt(1 + 2 * (cv / 100)^2)
  g1 <- n * sum(f * (v - m)^3) / ((n - 1) * (n - 2) * s^3); seg1 <- sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)))
  g2 <- n * (n + 1) * sum(f * (v - m)^4) / ((n - 1) * (n - 2) * (n - 3) * s^4) - 3 * (n - 1)^2 / ((n - 2) * (n - 3))
  seg2 <- sqrt(24 * n * (n - 1)^2 / ((n - 3) * (n - 2) * (n + 3) * (n + 5)))
  stats <- c(m, se, m - t * se, m + t * se, med, sem, med - t * sem, med + t * sem, cv, secv, cv - t * secv,
             cv + t * secv, g1, seg1, g1 - z * seg1, g1 + z * seg1, g2, seg2, g2 - z * seg2, g2 + z * seg2, dmax,
             0.895 / (sqrt(n) - 0.01 + 0.85 / sqrt(n)), s, s2)
  P <- c(pnorm((U[-K] - m) / s), 1)
  list(stats = stats, expected = n * diff(c(0, P)))
}
f1 <- freqavg(c(4.25, 5.125, 3.75, 6.0, 5.5, 4.875, 5.25, 4.375, 7.125, 5.0, 4.75, 5.75), code = 2)
near("-", f1$stats, 1e-8)
expect("ReportOfRawData", sprintf("\"%.5f\"", f1$stats))
f2 <- freqavg(c(10, 12, 14, 16, 18, 20, 22, 24), c(2, 5, 11, 18, 14, 7, 3, 1), code = 1, grouped = TRUE)
near("-", f2$stats, 1e-9)
near("-", f2$expected, 1e-6)
expect("ReportOfAFrequencyDistribution", sprintf("\"%.5f\"", f2$stats))

## MARKEQ: the newly marked animals released at t (the estimator of our stand-in): from the
## table r(j, i) of re-marked animals caught at j last caught at i, m(t), R(t) and Jolly's
## z(t); X = s z/R, N = (m + X)/(m/n), T = (X + s)/(m(t+1)/n(t+1)), Z = T - (N - n + s); the
## delta-method variance V = (1/a1 - 1/a0)^2 X (X + s)(1/R - 1/s) + T (T - n(t+1))(1 - a1)/m(t+1)
## + N (N - n)(1 - a0)/m(t); limits Z -+ 2 SE; results in 32 bits.
test_file("outside/MARKEQ/tests/MARKEQ_test.cpp")
markeq <- function(N, n, s, cells) {
  r <- matrix(0, N, N); for (c in cells) r[c[1], c[2]] <- c[3]
  m <- rowSums(r); R <- colSums(r)
  z <- sapply(1:N, function(t) if (t < 2 || t > N - 1) 0 else sum(r[(t + 1):N, 1:(t - 1), drop = FALSE]))
  out <- NULL
  for (t in 3:(N - 1)) {
    X <- s[t] * z[t] / R[t]; a0 <- m[t] / n[t]; a1 <- m[t + 1] / n[t + 1]
    Nt <- (m[t] + X) / a0; Tt <- (X + s[t]) / a1; Z <- Tt - (Nt - n[t] + s[t])
    V <- (1 / a1 - 1 / a0)^2 * X * (X + s[t]) * (1 / R[t] - 1 / s[t]) + Tt * (Tt - n[t + 1]) * (1 - a1) / m[t + 1] +
      Nt * (Nt - n[t]) * (1 - a0) / m[t]
    se <- sqrt(max(V, 0))
    out <- rbind(out, f32(c(Z, se, Z - 2 * se, Z + 2 * se)))
  }
  out
}
six <- markeq(6, c(0, 24, 26, 29, 30, 22), c(0, 24, 26, 29, 28, 21),
              list(c(3, 2, 8), c(4, 2, 2), c(5, 2, 1), c(6, 2, 1), c(4, 3, 10), c(5, 3, 3), c(5, 4, 11), c(6, 5, 9)))
near("Estimates", six, 5e-7)
near("Estimates", markeq(4, c(0, 10, 10, 10), c(0, 10, 10, 10), list(c(3, 2, 3), c(4, 3, 4))), 1e-12)
