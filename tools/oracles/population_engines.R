# Reference values of the population-estimation engines' tests, from the methods'
# published formulas in R, independently of the engines.
#     Rscript tools/oracles/population_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## TELEMARK: Bowden's estimate from resightings: the mean and the variance (divisor T) of
## the sightings of the T tagged animals, N = ((M + U)/f + s2/f^2)/(1 + s2/(T f^2)), its
## variance, limits N / exp(t CV) and N exp(t CV) with t for T - 1 degrees of freedom.
test_file("engines/TELEMARK/tests/TELEMARK_test.cpp")
bowden <- function(Tn, M, U, f, code = 2, k = round(Tn)) {
  f <- f[seq_len(k)]; xf <- sum(f) / Tn; s2 <- (sum(f^2) - sum(f)^2 / Tn) / Tn
  d <- 1 + s2 / (Tn * xf^2)
  N <- ((M + U) / xf + s2 / xf^2) / d
  V <- N^2 * (1 / Tn - 1 / N) * (s2 / xf^2) / d^2
  t <- t3(k - 1, code); cv <- sqrt(V) / N
  c(xf = xf, s2 = s2, N = N, V = V, lo = N / exp(t * cv), hi = N * exp(t * cv))
}
b <- bowden(10, 20, 45, c(2, 3, 1, 4, 2, 0, 3, 2, 1, 2))
near("BowdenEstimateWholeReport", b, 1e-7)
expect("BowdenEstimateWholeReport", c(b["V"], b["s2"]), "%.3f")
b <- bowden(f32(2.6), 7, 12, c(2, 3, 2, 9), 1)
near("FractionalTagCountRoundsForTheSumsButNotTheFormulas", b[c("s2", "N", "V")], 1e-6)

## CLUSTNET: adaptive cluster sampling, w = organisms / units of each network, each sampled
## unit with no organisms counting in n; mean = sum(w)/n; the sum of squares runs over the
## networks only, SS = sum((w - mean)^2) (the program's method: the empty units add no term),
## S2 = SS/(n (n - 1)) with replacement or SS (N - n)/(n N (n - 1)) without, limits
## mean -+ t SE (t for n - 1 d.f.).
test_file("engines/CLUSTNET/tests/CLUSTNET_test.cpp")
clust <- function(N, nx, units, org, k = 2, code = 2) {
  w <- org / units; n <- length(w) + max(nx, 0); m <- sum(w) / n; SS <- sum((w - m)^2)
  s2 <- if (k == 2) SS * (N - n) / (n * N * (n - 1)) else SS / (n * (n - 1))
  se <- sqrt(abs(s2)); t <- t3(n - 1, code)
  c(mean = m, s2 = s2, se = se, lo = m - t * se, hi = m + t * se, SS = SS)
}
o <- clust(100, 3, c(4, 2), c(20, 6), 2)
near("WithoutReplacementWholeReport", o[1:5], 1e-12)
expect("WithoutReplacementWholeReport", o["mean"], "%.6f")
expect("WithoutReplacementWholeReport", o[c("s2", "se")], "%.7f")
expect("WithoutReplacementWholeReport", o[c("lo", "hi")], "%.6f")
o <- clust(100, 3, c(4, 2), c(20, 6), 1)
near("WithReplacementVarianceRecord", o[2:5], 1e-12)
expect("WithReplacementVarianceRecord", o[c("s2", "se")], "%.7f")
expect("WithReplacementVarianceRecord", o[c("lo", "hi")], "%.6f")
near("VarianceFormulaByCode", c(clust(400, 10, c(3, 5, 2), c(12, 40, 2), 1)[2:5],
                                clust(400, 10, c(3, 5, 2), c(12, 40, 2), 2)[2:5]), 1e-12)
near("ConfidenceLevels", sapply(1:3, function(code) clust(100, 3, c(4, 2), c(20, 6), 1, code)[4:5]), 1e-12)
expect("EmptyUnitsLowerTheMeanButAddNoSquares", clust(100, 8, c(4, 2), c(20, 6), 1)["SS"], "%.2f")
near("MoreUnitsThanTheAreaHoldsTakesTheRootOfTheMagnitude", clust(3, 3, c(4, 2), c(20, 6), 2)[2:5], 1e-12)
expect("MoreUnitsThanTheAreaHoldsTakesTheRootOfTheMagnitude", clust(3, 3, c(4, 2), c(20, 6), 2)["s2"], "%.7f")

## REMOVAL: catch-effort models. Leslie: lm(Y ~ CC) with Y = catch/effort and CC the catch
## taken before; K = -slope, N = x-intercept, its large-sample standard error
## (s^2/K^2)(1/n + (N - mean CC)^2/Sxx), limits N -+ z SE; the small-sample limits: the N at
## which the line's value 0 lies t standard errors from the fit (the quadratic in N, Student
## t of the table held in 32 bits). Ricker: lm(log10 Y ~ FF) with FF the effort spent
## before; K = 1 - 10^slope, N = 10^intercept / K, its standard error by the delta method
## from vcov() of the fit, limits N -+ z SE.
test_file("engines/REMOVAL/tests/REMOVAL_test.cpp")
removal <- function(C, f, code) {
  n <- length(C); Y <- C / f; CC <- c(0, cumsum(C)[-n]); FF <- c(0, cumsum(f)[-n])
  z <- c(1.645, 1.96, 2.576)[code]
  les <- lm(Y ~ CC); a <- coef(les)[[1]]; b <- coef(les)[[2]]; s2 <- sigma(les)^2
  K <- -b; N <- -a / b; Sxx <- sum((CC - mean(CC))^2)
  sen <- sqrt(s2 / K^2 * (1 / n + (N - mean(CC))^2 / Sxx))
  t <- f32(t3(n - 2, code))
  # (a + b x)^2 = t^2 s^2 (1/n + (x - mean CC)^2 / Sxx): the quadratic in x.
  qa <- b^2 - t^2 * s2 / Sxx; qb <- 2 * a * b + 2 * t^2 * s2 * mean(CC) / Sxx
  qc <- a^2 - t^2 * s2 * (1 / n + mean(CC)^2 / Sxx)
  r <- (-qb + c(-1, 1) * sqrt(max(qb^2 - 4 * qa * qc, 0))) / (2 * qa)
  ric <- lm(log10(Y) ~ FF); p <- coef(ric)
  Nr <- function(p) 10^p[[1]] / (1 - 10^p[[2]])
  g <- sapply(1:2, function(i) { h <- c(0, 0); h[i] <- 1e-6 * max(1, abs(p[[i]])); (Nr(p + h) - Nr(p - h)) / (2 * h[i]) })
  sen2 <- sqrt(drop(t(g) %*% vcov(ric) %*% g))
  c(c3 = K, pn = N, sen = sen, xll = N - z * sen, ucl = N + z * sen, xll2 = r[1], ucl2 = r[2],
    h2 = 1 - 10^p[[2]], pn2 = Nr(p), sen2 = sen2, xll3 = Nr(p) - z * sen2, ucl3 = Nr(p) + z * sen2)
}
C1 <- c(200, 170, 150, 120, 110, 90, 80); F1 <- c(10, 10, 11, 9, 10, 10, 9)
cases <- list(list(C1, F1, 2), list(C1, F1, 3), list(c(60, 45, 40), c(5, 5, 6), 1),
              list(c(100, 80, 5, 70, 60), c(10, 10, 1, 10, 10), 2),
              list(c(620, 540, 490, 400, 390, 310, 280, 250, 190, 180), c(20, 20, 22, 18, 21, 19, 20, 21, 17, 19), 3))
for (k in cases) near("-", do.call(removal, k), 2e-6)
o <- removal(C1, F1, 2)
T <- "FullReportAt95PerCent"
expect(T, o["c3"], "%.7f")
expect(T, o[c("pn", "ucl", "xll2", "ucl2", "pn2", "xll3", "ucl3")], "%.2f")
expect(T, o[c("sen", "sen2")], "%.4f")
expect(T, o["h2"], "%.7f")
near("CodeOutsideTheTableUsesNinetyPerCent", o[c("pn", "sen", "pn2", "sen2")], 1e-6)

## MRMULTI: Schnabel's census. Schumacher and Eschmeyer's estimate: the regression of R/C on
## M through the origin weighted by C (lm), 1/N its slope, limits 1/(1/N -+ t SE) with t for
## S - 2 degrees of freedom; Schnabel's binomial form sum(C M)/sum(R) with the variance of
## 1/N sum(R)/sum(C M)^2 and t for S - 1 degrees of freedom (normal approximation).
test_file("engines/MRMULTI/tests/MRMULTI_test.cpp")
schnabel <- function(C, R, U, code = 2) {
  S <- length(C); M <- c(0, cumsum(U)[-S])
  # The first sample (M = 0) carries no information: S - 2 degrees of freedom.
  fit <- lm(I(R / C) ~ 0 + M, weights = C); b <- coef(fit)[[1]]
  se <- sqrt(sum(weighted.residuals(fit)^2) / (S - 2) / sum(C * M^2))
  t <- t3(S - 2, code); lim <- 1 / (b + c(1, -1) * t * se); lim[lim < 0] <- Inf
  zn2 <- sum(C * M) / sum(R); se2 <- sqrt(sum(R)) / sum(C * M); t2 <- t3(S - 1, code)
  lim2 <- 1 / (1 / zn2 + c(1, -1) * t2 * se2); lim2[lim2 < 0] <- Inf
  c(xn = 1 / b, xlu = lim[1], xll = lim[2], zn2 = zn2, xlu2 = lim2[1], xll2 = lim2[2])
}
near("ModifiedSchnabelAndSchumacherWholeReport", schnabel(c(20, 25, 30, 25, 30), c(0, 1, 1, 1, 2),
                                                          c(20, 24, 29, 24, 28))[1:3], 1e-7)
CB <- c(100, 120, 110, 130, 140); RB <- c(0, 20, 35, 55, 70); UB <- c(100, 100, 75, 75, 70)
near("-", c(schnabel(CB, RB, UB, 2), schnabel(CB, RB, UB, 1)), 1e-8)
near("BinomialFormWithPoissonLimitsAndOneDegreeOfFreedom",
     schnabel(c(30, 30, 30), c(0, 3, 5), c(30, 27, 25))[1:3], 2e-8)
near("UnboundedUpperLimitsAreInfinite", schnabel(c(20, 20, 20, 20), c(0, 6, 1, 9), c(20, 14, 19, 11))[1:2], 1e-8)
near("UnboundedUpperLimitsAreInfinite", schnabel(c(100, 100), c(0, 60), c(100, 40))[4:5], 1e-8)

## MRTWO: Petersen's estimate, (M + 1)(C + 1)/(R + 1) - 1 without replacement (Chapman) or
## M (C + 1)/(R + 1) with; the normal approximation to the proportion marked p = R/C with
## the continuity term 1/(2C), limits M/(p -+ d); binomial limits by Clopper and Pearson
## (qbeta), drawn in by s = sqrt(1 - C/N) without replacement (the lower toward
## (R - 0.5)/C, the upper toward (R + R/C)/C, as the method writes it), limits M/upper
## and M/lower.
test_file("engines/MRTWO/tests/MRTWO_test.cpp")
petersen <- function(M, C, R, k) if (k == 1) (M + 1) * (C + 1) / (R + 1) - 1 else M * (C + 1) / (R + 1)
normal_limits <- function(M, C, R, k, code) {
  p <- R / C; f <- if (k == 2) 0 else R / M
  d <- c(1.645, 1.96, 2.576)[code] * sqrt(p * (1 - f) * (1 - p) / (C - 1)) + 1 / (2 * C)
  c(M / (p + d), M / (p - d))
}
near("-", c(petersen(200, 300, 60, 1), normal_limits(200, 300, 60, 1, 2),
            petersen(200, 300, 60, 2), normal_limits(200, 300, 60, 2, 3)), 1e-7)
binomial_limits <- function(M, C, R, k, code) {
  a <- c(0.10, 0.05, 0.01)[code]; N <- petersen(M, C, R, k)
  lo <- qbeta(a / 2, R, C - R + 1); hi <- qbeta(1 - a / 2, R + 1, C - R)
  if (k == 1) {
    s <- sqrt(1 - C / N)
    lo <- (R - 0.5) / C - ((R - 0.5) / C - lo) * s
    hi <- (R + R / C) / C + (hi - (R + R / C) / C) * s
  }
  c(N, M / hi, M / lo)
}
T <- "-"
near(T, binomial_limits(100, 50, 10, 1, 2), 2e-6)
near(T, binomial_limits(100, 50, 10, 2, 1), 2e-6)
near(T, binomial_limits(80, 20, 5.5, 2, 2), 2e-6)
near(T, binomial_limits(100, 40, 10.5, 2, 2), 2e-6)

## CHGPROP: the change-in-ratio estimate N1 = (Rx - p2 R)/(p2 - p1), N2 = N1 + Rx + Ry; with
## samples of 500 and more at both times N -+ z SE (the variance (N1^2 var p1 + N2^2 var
## p2)/(p1 - p2)^2), otherwise limits on 1/N from the variance of 1/N, shifted to time 2.
test_file("engines/CHGPROP/tests/CHGPROP_test.cpp")
cir <- function(x1, y1, x2, y2, rx, ry, code) {
  z <- f32(c(1.645, 1.96, 2.576)[code]); R <- rx + ry
  p1 <- x1 / (x1 + y1); p2 <- x2 / (x2 + y2); N1 <- (rx - p2 * R) / (p2 - p1); N2 <- N1 + R
  v1 <- p1 * (1 - p1) / (x1 + y1); v2 <- p2 * (1 - p2) / (x2 + y2)
  if (x1 + y1 >= 500 && x2 + y2 >= 500) {
    se <- z * sqrt((N1^2 * v1 + N2^2 * v2) / (p1 - p2)^2); lo <- N1 - se; hi <- N1 + se
    lo2 <- N2 - se; hi2 <- N2 + se
  } else {
    se <- z * sqrt(v1 / (rx - p2 * R)^2 + v2 * (rx - p1 * R)^2 / (rx - p2 * R)^4)
    lo <- 1 / (1 / N1 + se); hi <- 1 / (1 / N1 - se); lo2 <- N2 - (N1 - lo); hi2 <- N2 + (hi - N1)
  }
  c(N1, lo, hi, N1 * p1, N2, lo2, hi2)
}
cases <- rbind(c(60, 40, 30, 35, -300, -50, 2), c(600, 400, 300, 350, -300, -50, 2), c(300, 200, 240, 260, -300, -50, 1),
               c(299, 200, 240, 260, -300, -50, 1), c(6, 4, 3, 4, -300, -50, 2), c(60, 40, 30, 35, -300, -50, 3))
for (i in seq_len(nrow(cases))) near("-", do.call(cir, as.list(cases[i, ])), 1e-6)

## INTERCPT: line intercept sampling. Per line the sum of 1/width of the plants it crosses
## (widths as 32-bit values); with the study area known N = (W/n) sum(s) and D = N/A,
## otherwise D = sum(s)/sum(L); the relative variance (sd(s)/mean(s))^2 + (sd(L)/mean(L))^2
## - 2 cov(s, L)/(mean(s) mean(L)) over n - 1, limits D -+ t SE.
test_file("engines/INTERCPT/tests/INTERCPT_test.cpp")
intercept <- function(L, widths, W, A, code) {
  s <- sapply(widths, function(v) sum(1 / f32(v))); n <- length(L)
  D <- if (A > 0) W / n * sum(s) / A else sum(s) / sum(L)
  rv <- (sd(s) / mean(s))^2 + (sd(L) / mean(L))^2 - 2 * cov(s, L) / (mean(s) * mean(L))
  se <- D * sqrt(rv / (n - 1)); cl <- f32(t3(n - 1, code)) * se  # t held in 32 bits
  c(N = W / n * sum(s), D = D, se = se, lo = D - cl, hi = D + cl, cl = cl, clp = 100 * cl / D)
}
L5 <- c(12, 15, 9, 20, 14); W5 <- list(c(0.4, 1.2, 0.8), 2.5, numeric(0), c(0.3, 0.6, 1.5, 0.9), c(1.1, 0.7))
a <- intercept(L5, W5, 50, 2000, 1); b <- intercept(L5, W5, 50, 0, 1)
near("FiveLinesAgainstR", c(a, b[2:7]), 1e-9)
expect("FiveLinesAgainstR", sprintf("Population Size = %10.0f.", a["N"]))
expect("FiveLinesAgainstR", sprintf("S.E. of Density = %14.6f", a["se"]))
expect("FiveLinesAgainstR", sprintf("Density = %14.5f to %15.5f", a["lo"], a["hi"]))
k <- intercept(c(10, 20, 15), list(c(0.5, 0.25), c(0.5, 1.0, 0.2), 2.0), 20, 400, 2)
near("KnownAreaWholeReport", k, 1e-7)
expect("KnownAreaWholeReport", sprintf("Density = %14.5f to %15.5f", k["lo"], k["hi"]))
expect("KnownAreaWholeReport", sprintf("S.E. of Density = %14.6f", k["se"]))

## FLYCOUNT: aerial survey, units of unequal size (ratio method): R = sum(y)/sum(z), total
## Y = area R, its variance F (var(y) - 2 R cov(y, z) + R^2 var(z)) with F = TN^2/n with
## replacement or (TN - n) TN/n without (the covariance held in 32 bits, as the engine keeps
## it), limits Y -+ t SE with t for n - 1 degrees of freedom.
test_file("engines/FLYCOUNT/tests/FLYCOUNT_test.cpp")
flyratio <- function(y, z, TN, area, with, code) {
  n <- length(y); R <- sum(y) / sum(z); Fc <- if (with) TN^2 / n else (TN - n) * TN / n
  v <- Fc * (var(y) - 2 * R * f32(cov(y, z)) + R^2 * var(z)); se <- sqrt(v)
  cl <- f32(t3(n - 1, code)) * se; Y <- area * R
  c(v = v, se = se, lo = Y - cl, hi = Y + cl, cl = cl, clp = 100 * cl / Y)
}
y6 <- c(12, 30, 7, 22, 15, 9); z6 <- c(2.5, 4, 1.2, 3.8, 2.2, 1.5)
a <- flyratio(y6, z6, 40, 120, TRUE, 1); b <- flyratio(y6, z6, 40, 120, FALSE, 1)
near("UnequalUnitsAgainstR", c(a, b), 1e-9)
expect("UnequalUnitsAgainstR", sprintf("Variance of Totals = %14.4f", c(a["v"], b["v"])))

## TRAPEQ: the observed mean of the zero-truncated counts and the exact root of
## m/(1 - exp(-m)) = mean (uniroot), within one step of which the method's walk ends.
## (The walk's end and the expected frequencies built on it are followed in the test's
## comments, not here.)
test_file("engines/TRAPEQ/tests/TRAPEQ_test.cpp")
ztp <- function(f) {
  x <- seq_along(f); mean <- sum(x * f) / sum(f)
  c(mean, uniroot(function(m) m / (1 - exp(-m)) - mean, c(1e-9, 100), tol = 1e-14)$root)
}
for (f in list(c(20, 10, 5, 2, 1), c(1, 1, 1), c(1, 1), c(8, 2), c(0, 0, 0, 2, 1, 2))) near("-", ztp(f), 1e-12)

## FLUSHLT: Hayne's estimate D = n/(2L) mean(1/r) with the sighting distances r, its
## variance D^2 (1/n + sum(1/r - mean)^2/(mean^2 n (n - 1))); the modified estimate D C with
## C = 1.9661 - 0.02954 (mean sighting angle, degrees); the test of the mean angle against
## 32.7 degrees, z = (mean - 32.7) sqrt(n)/21.56. Distances from the perpendicular and the
## angle (r = p/sin(angle)), or angles from asin(p/r) (57.29578 degrees a radian). (The
## modified estimate's variance is not recomputed here.)
test_file("engines/FLUSHLT/tests/FLUSHLT_test.cpp")
hayne <- function(L, r, angle) {
  n <- length(r); R <- mean(1 / r); D <- n / (2 * L) * R
  V <- D^2 * (1 / n + sum((1 / r - R)^2) / (R^2 * n * (n - 1)))
  C <- 1.9661 - 0.02954 * mean(angle)
  c(D, V, sqrt(V), D * C, mean(angle), (mean(angle) - 32.7) * sqrt(n) / 21.56)
}
T <- "-"
near(T, hayne(100, c(10, 20, 40, 50), c(20, 30, 40, 50)), 1e-8)
near(T, hayne(10, c(25, 25, 25), c(10, 20, 30)), 1e-8)
r8 <- f32(c(12.5, 30.2, 8.7, 45.0, 22.3, 17.8, 60.1, 9.4)); p8 <- f32(c(3.1, 12.0, 2.2, 20.5, 15.0, 4.4, 30.0, 9.4))
near(T, hayne(250, r8, asin(p8 / r8) * 57.29578), 1e-7)
near("TwoObservationsOneDegreeOfFreedom", hayne(5, c(10, 30), c(20, 40))[1:2], 1e-9)

## CLOSEPOP: Caughley's closed-population estimators from the frequencies of capture (the
## functions of quadrat_counts.R: the truncated negative binomial fitted by moments, the
## geometric, the zero-truncated Poisson by its root, Chao's moment and modified moment
## estimators with their log-normal limits). The method's Poisson mean is the end of its
## walk in 32-bit steps, within a step (1E-3) of the root. The program's 90 % deviate here is
## 1.647 (the normal quantile is 1.6449).
test_file("engines/CLOSEPOP/tests/CLOSEPOP_test.cpp")
qc <- new.env()
invisible(capture.output(source("tools/oracles/quadrat_counts.R", local = qc)))
closepop <- function(f, z) {
  fit <- qc$fits(f); geo <- qc$geometric(f); ch <- qc$chao(f, z)
  list(main = c(fit[["TOT"]], fit[["AV2"]], fit[["K"]], geo[["TOT2"]], geo[["Q"]], ch[-1]),
       walk = c(fit[["TMEAN"]], fit[["TOT3"]]))
}
T <- "-"
for (k in list(list(c(43, 16, 8, 6, 0, 2), 1.96), list(c(43, 16, 8, 6, 0, 2), 2.576), list(c(20, 5, 0, 1), 1.96),
               list(c(30, 20, 12, 6, 2, 1), 1.96), list(c(25, 18, 12, 9, 5, 3, 1, 1), 1.647))) {
  o <- do.call(closepop, k)
  near(T, o$main, 2e-6)
  near(T, o$walk, 2e-3)
}

## MROPEN: Jolly's method with Seber's adjustments and Manly's limits (the function mropen
## of jolly_leslie_windows.R) on the small designed capture histories.
test_file("engines/MROPEN/tests/MROPEN_test.cpp")
jl <- new.env()
invisible(capture.output(source("tools/oracles/jolly_leslie_windows.R", local = jl)))
jolly <- function(n, s, cells, lcl) {
  L <- length(n); N1 <- matrix(0, L, L); for (c in cells) N1[c[2], c[1]] <- c[3]
  unlist(jl$mropen(n, s, N1, lcl)[, -1])
}
five <- list(c(1, 2, 10), c(1, 3, 5), c(1, 4, 3), c(1, 5, 1), c(2, 3, 12), c(2, 4, 4), c(2, 5, 2), c(3, 4, 15),
             c(3, 5, 5), c(4, 5, 14))
near("-", jolly(c(50, 60, 70, 65, 55), c(50, 58, 70, 64, 55), five, 2), 1e-6)
near("-", jolly(c(50, 60, 70, 65, 55), c(50, 58, 70, 64, 55), five, 1), 1e-6)
near("-", jolly(c(40, 45, 38), c(40, 44, 38), list(c(1, 2, 8), c(1, 3, 3), c(2, 3, 9)), 2), 1e-6)

## FOURSECT: the point-quarter method (distances in 32 bits, pi as 3.14159): the mean
## distance, its sd and SE; Pollard's density 4 (n - 1)/(pi sum r^2) with n the distances (4 a
## point), its variance density^2/(n - 2) and the standard error as the program gives it,
## sqrt(variance/n), limits ((sqrt(4n - 1) -+ z)/sqrt(pi sum r^2))^2;
## per hectare x 10000 and per acre / 2.47105 (the hectare values held in 32 bits); each
## species' share of the plants.
test_file("engines/FOURSECT/tests/FOURSECT_test.cpp")
quarter <- function(labels, d, points, code) {
  d <- f32(d); n <- length(d); z <- c(1.645, 1.96, 2.576)[code]; pr <- 3.14159 * sum(d^2)
  dens <- 4 * (n - 1) / pr; v <- dens^2 / (n - 2)
  lim <- ((sqrt(4 * n - 1) + c(-1, 1) * z) / sqrt(pr))^2
  ha <- f32(dens * 10000); haU <- f32(lim[2] * 10000)
  tab <- table(factor(labels, levels = unique(labels)))
  c(mean(d), sd(d), sd(d) / sqrt(n), dens, ha, ha / 2.47105, v, sqrt(v / n), lim, haU, f32(haU / 2.47105),
    100 * as.numeric(tab)[100 * as.numeric(tab) / n == round(100 * as.numeric(tab) / n, 1)] / n)
}
near("DensityAndSpecies", quarter(c(3, 1, 3, 2), c(1, 2, 3, 4), 1, 2), 1e-9)
near("DensityAndSpecies", quarter(c(12, 7, 12, 12, 7, 3, 12, 7, 150, 12, 3, 12),
                                  c(1.2, 3.4, 2.1, 0.8, 2.6, 4.3, 1.5, 1.9, 3.0, 2.2, 1.1, 0.9), 3, 1), 1e-9)
near("DensityAndSpecies", quarter(c(5, 2, 5, 8, 2, 2, 5, 5), c(2.4, 1.7, 3.9, 0.6, 2.8, 1.1, 4.5, 2.0), 2, 2), 1e-9)

## ORDDIST, ordered distance to the third nearest plant (distances and the SE in 32 bits, pi as
## 3.14159): mean, sd and SE of the distances; density (3n - 1)/(pi sum R^2), its variance
## density^2/(3n - 2) and standard error; limits ((sqrt(12n - 1) -+ z)/sqrt(4 pi sum R^2))^2
## with the program's deviates 1.647, 1.960, 2.576; per hectare (held in 32 bits) and acre.
test_file("engines/ORDDIST/tests/ORDDIST_test.cpp")
ordered <- function(d, code) {
  d <- f32(d); n <- length(d); z <- c(1.647, 1.96, 2.576)[code]; S2 <- sum(d^2)
  dens <- (3 * n - 1) / (3.14159 * S2); v <- dens^2 / (3 * n - 2)
  lim <- ((sqrt(12 * n - 1) + c(-1, 1) * z) / sqrt(4 * 3.14159 * S2))^2
  ha <- f32(dens * 10000); haU <- f32(lim[2] * 10000)
  c(mean(d), sd(d), f32(sd(d) / sqrt(n)), dens, v, sqrt(v), lim, ha, ha / 2.47105, haU, f32(haU / 2.47105))
}
T <- "OrderedDistance"
near(T, c(ordered(c(1, 2, 3), 2), ordered(c(1, 2, 3), 1)), 1e-9)
near(T, ordered(c(2.5, 3.1, 4.7, 1.9, 3.3), 2), 1e-9)
near(T, ordered(c(4.2, 6.8, 3.5, 9.1, 5.4, 7.7, 2.9, 6.1), 3), 1e-9)
