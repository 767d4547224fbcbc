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
C <- c(2000, 2100, 1950, 2050, 2020, 1980, 2070, 2000, 2050, 2100); R <- c(0, 211, 378, 562, 701, 819, 977, 1050, 1177, 1296)
o <- schnabel(C, R, C - R)
T <- "LargeSamplesCloseToTheLineKeepTheDigitsOfTheirLimits"
near(T, o[1:3], 1e-10)
expect(T, sprintf("%.1f", o[2:3]))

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
u <- intercept(c(10, 20, 15), list(c(0.5, 0.25), c(0.5, 1.0, 0.2), 2.0), 20, 0, 2)
near("UnknownAreaLeavesPopulationSizeAlone", u[c("D", "se", "lo", "hi")], 1e-7)
near("UnknownAreaLeavesPopulationSizeAlone", u["clp"], 1e-3 / u[["clp"]])
expect("UnknownAreaLeavesPopulationSizeAlone", sprintf("Density is %14.4f per", u["D"]))
# The half-width at 90 and 99 %: t (2 D.F., 32 bits) times the standard error of the known
# area's run; a line crossing no plant still counts (sums 4 and 0, lengths 10 and 30).
near("ConfidenceCodeChangesOnlyTAndLabel", c(k[["se"]], f32(t3(2, 1)), f32(t3(2, 3))), 1e-7)
# Eight lines of some 250 m, one plant of some 0.4 m on each, area unknown.
o <- intercept(f32(c(250.4, 251.1, 249.7, 250.9, 250.2, 249.5, 251.3, 250.6)),
               as.list(c(0.4, 0.398, 0.401, 0.399, 0.4, 0.401, 0.398, 0.399)), 20, 0, 2)
expect("LongLinesOfLikeLengthKeepTheDigitsOfTheirSpread", sprintf("%.9g", o[c("D", "se", "lo", "hi")]))
z <- intercept(c(10, 30), list(0.25, numeric(0)), 20, 0, 2)
expect("LineWithoutPlantsStillCounts", c(sprintf("%.1ff);  // 4 / 40", z["D"]), sprintf("0.1 * std::sqrt(%.1f)", (z[["se"]] / z[["D"]])^2 * 1)))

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
## FLYCOUNT, units of equal size (method 1): the counts repeated as often as each unit was
## selected, up to the sample size; density mean(y)/(unit area), total area x density, its
## variance TN^2 var(y)/n with replacement, (TN - n) TN var(y)/n without; the percentage of
## the area flown 100 (units flown) (unit area)/area. Units proportional to size (method
## 3): the draws' densities y/z; density their mean, the variance area^2 var(d)/n, the
## percentage 100 sum(z of the units flown)/area. Limits Y -+ t SE (t for n - 1 d.f., 32 bits),
## the lower limit raised to 0, the half-width as a percentage of Y.
flyeq <- function(y, z, times, n, TN, area, unit, with, method, code) {
  units <- seq_along(y)
  draws <- head(rep(units, times), n)
  if (method == 1) {
    d <- y[draws]; R <- mean(d) / unit; Fc <- if (with) TN^2 / n else (TN - n) * TN / n
    v <- Fc * var(d); flown <- 100 * length(unique(draws)) * unit / area
  } else {
    d <- y[draws] / z[draws]; R <- mean(d); v <- area^2 * var(d) / n; flown <- 100 * sum(z[unique(draws)]) / area
  }
  Y <- area * R; se <- sqrt(v); cl <- f32(t3(n - 1, code)) * se
  c(R = R, Y = Y, v = v, se = se, cl = cl, lo = max(0, Y - cl), hi = Y + cl, clp = 100 * cl / Y, flown = flown)
}
a <- flyeq(c(10, 4), NULL, c(2, 3), 5, 50, 100, 2, TRUE, 1, 2)
near("EqualUnitsWithReplacementWholeReport", a, 1e-9)
expect("EqualUnitsWithReplacementWholeReport", c(sprintf("Density = %11.4f", a["R"]), sprintf("%14.2f for", a["Y"]),
       sprintf("Totals = %14.4f", a["v"]), sprintf("S.E. of Y = %14.4f", a["se"]),
       sprintf("Population = %14.2f to %15.2f", a["lo"], a["hi"]), sprintf("%11.2f  (Eq. 4.32)", a["cl"]),
       sprintf("= \\xB1 %6.2f %%", a["clp"]), sprintf("sampled = %8.2f%%", a["flown"])))
a <- flyeq(c(10, 4, 6, 8), NULL, c(1, 1, 1, 1), 4, 8, 100, 2, FALSE, 1, 2)
near("EqualUnitsWithoutReplacement", a[c("R", "Y", "v", "se", "flown")], 1e-9)
expect("EqualUnitsWithoutReplacement", sprintf("Totals = %14.4f", a["v"]))
a <- flyeq(c(7, 3, 12, 5), NULL, c(1, 2, 1, 2), 6, 200, 300, 1.5, TRUE, 1, 1)
near("EqualUnitsRepeatedDrawsAgainstR", a, 1e-9)
expect("EqualUnitsRepeatedDrawsAgainstR", sprintf("Population = %14.2f to %15.2f", a["lo"], a["hi"]))
expect("EqualUnitsRepeatedDrawsAgainstR", c(sprintf("mean %.4f,", mean(c(7, 3, 3, 12, 5, 5))), sprintf("var %.4f);", var(c(7, 3, 3, 12, 5, 5)))))
a <- flyeq(c(10, 4), NULL, c(2, 3), 4, 50, 100, 2, TRUE, 1, 2)
near("EqualUnitsScanEndsAtTheSampleSize", a[c("R", "flown")], 1e-9)
expect("EqualUnitsScanEndsAtTheSampleSize", sprintf("%.1f * %.1f / 4.0", 50^2, var(c(10, 10, 4, 4))))
a <- flyeq(c(20, 6, 30), c(4, 2, 5), c(1, 2, 1), 4, 50, 100, 2, TRUE, 3, 2)
near("ProportionalToSize", a[c("R", "Y", "v", "se", "flown")], 1e-9)
a <- flyeq(c(18, 40, 5, 27), c(3, 8, 2, 4), c(2, 1, 1, 3), 7, 50, 250, 2, TRUE, 3, 3)
T <- "ProportionalToSizeWholeReport"
near(T, a, 1e-9)
expect(T, c(sprintf("Density = %11.4f", a["R"]), sprintf("%14.2f for", a["Y"]), sprintf("Totals = %14.4f", a["v"]),
            sprintf("S.E. of Y = %14.4f", a["se"]), sprintf("Population = %14.2f to %15.2f", a["lo"], a["hi"]),
            sprintf("%11.2f  (Eq. 4.32)", a["cl"]), sprintf("= \\xB1 %6.2f %%", a["clp"]),
            sprintf("sampled = %8.2f%%", a["flown"])))
# Unequal units (method 2) through flyratio(): the draws (10, 2), (30, 5), (8, 1), (8, 1),
# and (10, 2), (10, 2), (6, 1), (6, 1) of a scan that ends at the sample size.
a <- flyratio(c(10, 30, 8, 8), c(2, 5, 1, 1), 20, 50, TRUE, 2); b <- flyratio(c(10, 30, 8, 8), c(2, 5, 1, 1), 20, 50, FALSE, 2)
near("UnequalUnitsRatioEstimate", c(56 / 9, 50 * 56 / 9, a["v"], b["v"]), 1e-9)
near("UnequalUnitsScanEndsAtTheSampleSize", flyratio(c(10, 10, 6, 6), c(2, 2, 1, 1), 20, 100, TRUE, 2)["v"], 1e-9)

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
# The zero-truncated binomial: P as the end of the method's iteration P = A (1 - Q^S) from
# P = A (A = mean / S; it stops when a step is below 1E-5) and as the root of
# S P / (1 - Q^S) = mean, the expected frequencies DEN dbinom(i, S, P) / (1 - Q^S), which
# add up to DEN, and the chi-squared of observed against expected.
ztb <- function(f) {
  S <- length(f); x <- seq_along(f); N <- sum(f); A <- sum(x * f) / N / S
  p <- A; prev <- A
  for (t in 1:2000) { p <- A * (1 - (1 - p)^S); if (abs(p - prev) < f32(1e-5)) break; prev <- p }
  root <- uniroot(function(q) S * q / (1 - (1 - q)^S) - A * S, c(1e-6, 1), tol = 1e-14)$root
  e <- N * dbinom(x, S, p) / (1 - (1 - p)^S)
  list(p = p, root = root, e = e, chi2 = sum((f - e)^2 / e))
}
for (f in list(c(30, 10, 0, 2, 0), c(10, 12, 8, 4, 1), c(10, 6, 4))) {
  z <- ztb(f)
  near("-", c(z$p, z$root, z$chi2), 1e-12)
  near("-", z$e, 1e-14)
}
z <- ztb(c(30, 10, 0, 2, 0))
expect("RareCapturesReportTheTruncatedFit", c(sprintf("Estimated P =  %.5f", z$p), sprintf("\"%.2f\"", z$e)))
z <- ztb(c(10, 12, 8, 4, 1))
expect("BinomialReport", c(sprintf("Estimated P =  %.5f", z$p), sprintf("\"%.2f\"", z$e)))
expect("BinomialWithThreeSamplingTimes", sprintf("\"%.2f\"", ztb(c(10, 6, 4))$e[3]))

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
# The Hayne window's fields: D, its variance and SE, the degrees of freedom, the mean angle,
# z, the modified D with its variance D_m^2 (var/D^2 + (0.000876/C^2) sum (angle - mean)^2
# / (n (n - 1))) and SE.
test_file("windows/population/tests/test_hayne.cpp")
hayne_shown <- function(L, r, angle) {
  h <- hayne(L, r, angle); n <- length(r); C <- 1.9661 - 0.02954 * mean(angle)
  v2 <- h[4]^2 * (h[2] / h[1]^2 + (0.000876 / C^2) * sum((angle - mean(angle))^2) / (n * (n - 1)))
  x <- c(h[1:3], n - 1, h[5:6], h[4], v2, sqrt(v2))
  f <- c("%.5f", "%.8f", "%.5f", "%.0f", "%.3f", "%.2f", "%.5f", "%.8f", "%.5f")
  paste0("{", quoted(x[1:8], f[1:8]), ",\n", quoted(x[9], f[9]), "}")  # the list runs over two lines
}
expect("TypeOneGivesTheHandWorkedEstimates", hayne_shown(1, c(10, 20, 40, 25), c(30, 40, 20, 35)))
expect("TypeOneGivesTheHandWorkedEstimates", sprintf("R = %.5f", mean(1 / c(10, 20, 40, 25))))
lizards <- c(2.4, 4.1, 1.6, 3.3, 5.2, 1.2, 2.9, 1.9, 4.7, 3.6, 1.4, 2.6)
angles <- c(25, 40.5, 12, 33.5, 55, 18.5, 29, 47.5, 21, 36, 15.5, 44)
expect("SampleFileGivesTheHelpTopicsExample", hayne_shown(250, lizards, angles))
expect("SampleFileGivesTheHelpTopicsExample", sprintf("mean of 1/r = %.5f", mean(1 / lizards)))
test_file("engines/FLUSHLT/tests/FLUSHLT_test.cpp")
near("TwoObservationsOneDegreeOfFreedom", hayne(5, c(10, 30), c(20, 40))[1:2], 1e-9)

## CLOSEPOP: Caughley's closed-population estimators from the frequencies of capture (the
## functions of quadrat_counts.R: the truncated negative binomial fitted by moments, the
## geometric, the zero-truncated Poisson by its root, Chao's moment and modified moment
## estimators with their log-normal limits). The method's Poisson mean is the end of its
## walk in 32-bit steps, within a step (1E-3) of the root. The program's 90 % deviate here is
## 1.647 (the normal quantile is 1.6449).
qc <- new.env()
invisible(capture.output(source("tools/oracles/quadrat_counts.R", local = qc)))  # (names test files of its own)
test_file("engines/CLOSEPOP/tests/CLOSEPOP_test.cpp")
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
jl <- new.env()
invisible(capture.output(source("tools/oracles/jolly_leslie_windows.R", local = jl)))  # (names test files of its own)
test_file("engines/MROPEN/tests/MROPEN_test.cpp")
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
# The report of the birch stand, line by line as printed; each species' density is its share
# of the total density.
lab <- c(12, 7, 12, 12, 7, 3, 12, 7, 150, 12, 3, 12)
q <- quarter(lab, c(1.2, 3.4, 2.1, 0.8, 2.6, 4.3, 1.5, 1.9, 3.0, 2.2, 1.1, 0.9), 3, 1)
T <- "ReportLines"
expect(T, c(sprintf("for all data = %12.3f", q[1]), sprintf("Deviation = %11.3f", q[2]), sprintf("Error = %11.3f", q[3]),
            sprintf("(N(P)) = %19.6f", q[4]), sprintf("density = %11.2f per hectare", q[5]), sprintf("(%12.2f per acre)", q[6]),
            sprintf("Density = %16.8f", q[7]), sprintf("N(P) = %16.8f", q[8]), sprintf("Lower Limit = %14.6f", q[9]),
            sprintf("Upper Limit = %14.6f", q[10]), sprintf("is %12.2f to %12.2f per hectare", q[9] * 10000, q[11]),
            sprintf("(or%12.2f to %12.2f per acre)", q[9] * 10000 / 2.47105, q[12])))
counts <- table(factor(lab, levels = unique(lab)))
for (sp in c("12", "7", "3", "150"))
  expect(T, sprintf("%10s %10d %18.6f %12.2f", sp, counts[[sp]], q[4] * counts[[sp]] / 12, 100 * counts[[sp]] / 12))
# A code outside 1 to 3 takes the 90 % deviate: the limits of four distances 1, 2, 3, 4.
expect("ConfidenceCodes", sprintf("K = root %d, B = root (3.14159 x %d)", 4 * 4 - 1, sum((1:4)^2)))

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
## The variable area transect (lengths and width in 32 bits): density (3n - 1)/(w sum l);
## limits chi-square(6n) quantiles / (2 w sum l), the quantiles from the published table
## (qchisq to four decimals, within 3.5E-4) up to 100 degrees of freedom, above it
## 0.5 (sqrt(2 df - 1) -+ c)^2 with c = 1.645, 1.96, 2.576 (32 bits); the
## Kolmogorov-Smirnov maximum of |i/n - (l1 + ... + li)/sum l| in the order given, against
## the exact two-sided 5 % point of the one-sample statistic to five decimals up to 50
## samples (from the exact distribution ks.test uses), 1.358/sqrt(n) above.
ks_point <- function(n) {
  if (n > 50) return(1.358 / sqrt(n))
  p <- function(d) .Call(stats:::C_pKolmogorov2x, d, n)
  round(uniroot(function(d) 1 - p(d) - 0.05, c(0.5 / n + 1e-9, 1), tol = 1e-12)$root, 5)
}
vat <- function(l, w, code) {
  l <- f32(l); w <- f32(w); n <- length(l); S1 <- sum(l); df <- 6 * n
  chi <- if (df <= 100) qchisq(list(c(0.05, 0.95), c(0.025, 0.975), c(0.005, 0.995))[[code]], df) else
    f32(0.5 * (sqrt(2 * df - 1) + c(-1, 1) * f32(c(1.645, 1.96, 2.576)[code]))^2)
  dens <- (3 * n - 1) / (w * S1); lim <- chi / (2 * w * S1)
  ha <- f32(dens * 10000); haU <- f32(lim[2] * 10000)
  list(values = c(mean(l), sum(l^2), dens, lim, f32(max(abs(seq_len(n) / n - cumsum(l) / S1))), f32(ks_point(n))),
       shown = c(dens, lim, ha, ha / 2.47105, lim * 10000, lim[1] * 10000 / 2.47105, f32(haU / 2.47105)),
       within = if (df <= 100) 3.5e-4 / (2 * w * S1) else 1e-9)
}
T <- "VariableAreaTransect"
for (case in list(list(c(3.5, 2.5, 8, 5.5, 6, 11, 9, 17.5, 14, 25, 22, 30), 3, 1), list(1:60, 0.5, 3),
                  list(rep(c(1, 100), each = 5), 2, 2),
                  list(c(3, 5, 2, 8, 4, 6, 1, 7, 9, 2, 3, 5, 4, 6, 2, 8, 5, 3, 4, 6), 1.5, 3))) {
  v <- do.call(vat, case)
  near(T, v$values[2:3], 1e-9)
  near(T, v$values[4:5], v$within)
  near(T, v$values[6:7], 1e-6)  # the test's tolerance: 32-bit values
  # The mean length: as written in the test (the first as a sum over 12).
  expect(T, if (length(case[[1]]) == 12) sprintf("%.1f / 12.0", sum(case[[1]])) else sprintf("%g", v$values[1]))
}
near(T, ks_point(50), 1e-9)
expect("-", sprintf("CHINEW(60, 95 %%) = %.4f, %.4f", qchisq(0.025, 60), qchisq(0.975, 60)))
expect("-", sprintf("%.6f (at i = 5, |0.5 - 5/505|), above D(10) = %.5f", 0.5 - 5 / 505, ks_point(10)))
expect("-", sprintf("0.5 (root 239 -/+ 2.576)^2 = %.8f, %.8f", f32(0.5 * (sqrt(239) - f32(2.576))^2),
                    f32(0.5 * (sqrt(239) + f32(2.576))^2)))
expect("-", sprintf("CHINEW(72, 90 %%) = %.4f, %.4f", qchisq(0.05, 72), qchisq(0.95, 72)))
expect("-", sprintf("0.5 (root 719 -/+ 2.576)^2 = %.5f, %.5f", f32(0.5 * (sqrt(719) - f32(2.576))^2),
                    f32(0.5 * (sqrt(719) + f32(2.576))^2)))
ks <- function(l) max(abs(seq_along(l) / length(l) - cumsum(l) / sum(l)))
expect("-", sprintf("gives D = %.6f", ks(c(3.5, 2.5, 8, 5.5, 6, 11, 9, 17.5, 14, 25, 22, 30))))
expect("-", sprintf("%.6f (at i = 30)", ks(1:60)))
expect("-", sprintf("%.7f (ks.test", ks(c(3, 5, 2, 8, 4, 6, 1, 7, 9, 2, 3, 5, 4, 6, 2, 8, 5, 3, 4, 6))))
# The ordered distance and variable area transect windows: the fields as shown.
test_file("windows/population/tests/test_plotles.cpp")
# ordered(): mean, sd, SE, density, variance, SE, limits, per hectare and acre, upper limit
# per hectare and acre; the window shows the lower limit per hectare and acre in double.
shown_od <- function(d) {
  o <- ordered(d, 2)
  expect(T, paste0("{", quoted(o[1:6], c("%.3f", "%.3f", "%.3f", "%.6f", "%.11f", "%.8f")), "}"))
  expect(T, paste0("{", quoted(c(o[7:8], o[7] * 10000, o[11], o[7] * 10000 / 2.47105, o[12]),
                               c("%.6f", "%.6f", "%.2f", "%.2f", "%.2f", "%.2f")), "}"))
  expect(T, paste0("{", quoted(o[9:10], "%.2f"), "}"))
}
# vat(): density, limits, per hectare and acre, the limits per hectare, the lower per acre,
# the upper per acre; the maximum difference and the critical value.
shown_vat <- function(l, w) {
  v <- vat(l, w, 2)
  list(density = v$shown[1], limits = quoted(v$shown[c(2, 3, 6, 7, 8, 9)], c(rep("%.6f", 2), rep("%.2f", 4))),
       fields = quoted(c(v$shown[1:3], v$values[6:7]), c(rep("%.6f", 3), "%.4f", "%.4f")),
       sample = quoted(c(v$shown[c(1, 4, 5)], v$values[6:7]), c("%.6f", "%.2f", "%.2f", "%.4f", "%.4f")))
}
T <- "OrderedDistanceGivesTheHandWorkedThreePoints"
shown_od(2:4)
expect(T, sprintf("density 8 / (pi 29) = %.7f", 8 / (3.14159 * 29)))
T <- "VariableAreaTransectGivesDensityLimitsAndTheTest"
expect(T, paste0("{", shown_vat(rep(c(1, 100), each = 5), 2)$fields, "}"))
expect(T, sprintf("limits %.4f / 2020 and %.4f / 2020", qchisq(0.025, 60), qchisq(0.975, 60)))
expect(T, sprintf("|5/10 - 5/505| = %.4f against %.5f for 10", 0.5 - 5 / 505, ks_point(10)))
T <- "SampleFilesGiveTheHelpTopicsWorkedExamples"
od_sample <- c(3.42, 5.1, 2.87, 4.65, 6.02, 3.95, 4.2, 5.63, 2.54, 4.88, 3.71, 5.27)
shown_od(od_sample)
expect(T, sprintf("sum of squares %.4f", sum(f32(od_sample)^2)))
vat_sample <- c(12.4, 8.7, 15.2, 10.9, 6.3, 18.5, 9.8, 11.6, 14.1, 7.9)
x <- shown_vat(vat_sample, 2)
expect(T, paste0("{", x$sample, "}"))
expect(T, paste0("{", x$limits, "}"))
expect(T, sprintf("adding up to %.1f", sum(vat_sample)))

## The windows of these engines (their tests hold values of the same methods).
# Resight (TELEMARK): the window's results N, its variance, the limits, the mean and the
# variance of the sightings.
test_file("windows/population/tests/test_resight.cpp")
for (code in 1:3) {
  b <- bowden(5, 10, 15, c(2, 3, 0, 1, 4), code)
  expect("-", sprintf("{\"%.2f\", \"%.3f\", c.lower, c.upper, \"%.2f\", \"%.3f\"}", b[["N"]], b[["V"]], b[["xf"]], b[["s2"]]))
  expect("-", sprintf("{%d, \"%.2f\", \"%.2f\", \"%d%% Confidence Limits", code - 1, b[["lo"]], b[["hi"]], c(90, 95, 99)[code]))
}
expect("-", sprintf("= %.7f,\n// var N = N^2 (1/5 - 1/N) (2/4) / 1.1^2 = %.8f", b[["N"]], b[["V"]]))
# Change in ratio (CHGPROP): N, its limits, the x-type at time 1, N at time 2 and its limits.
test_file("windows/population/tests/test_ratio.cpp")
for (code in c(2, 1, 3))
  expect("-", sprintf("{%d, {%s}", code - 1, quoted(cir(40, 60, 20, 70, -500, -100, code), "%.2f")))
expect("-", paste0("{", quoted(cir(300, 250, 150, 400, -800, -50, 2), "%.2f"), "}"))
near("-", cir(40, 60, 20, 70, -500, -100, 2)[2:3], 1e-11)
# The zero-truncated Poisson (TRAPEQ): the mean and the root; the window shows the walk's
# end, 1.027, and the expected frequencies 35 dpois(x, m) / (1 - exp(-m)) at it.
test_file("windows/population/tests/test_zero.cpp")
z <- ztp(c(20, 10, 4, 1))
expect("-", sprintf("\"%.4f\"", z[1])); near("-", z[2], 1e-9)
e <- 35 * dpois(1:10, 1.027) / (1 - exp(-1.027))
expect("-", paste0("{", quoted(e[1:6], "%.2f"), "}"))  # the rest, too small for two decimals:
expect("-", sprintf("%.6e", e[7:10]))                  # the general form, to seven digits
near("-", e[1:5], 1e-9)
# Three occasions: the zero-truncated binomial P solves mean = 3 P / (1 - (1 - P)^3); its
# expected frequencies are the animals times dbinom divided by 1 - Q^3, the truncated fit,
# adding up to the 16 animals.
P <- uniroot(function(p) 3 * p / (1 - (1 - p)^3) - 39 / 16, c(1e-6, 1), tol = 1e-14)$root
expect("-", c(sprintf("\"%.4f\"", c(39 / 16, P)), paste0("{", quoted(16 * dbinom(1:3, 3, P) / (1 - (1 - P)^3), "%.2f"), "}")))
near("-", c(P, 16 * dbinom(1:3, 3, P) / (1 - (1 - P)^3)), 1e-9)
# Five occasions, 30, 10, 0, 2, 0 animals caught 1..5 times: rare captures, where the
# truncation matters most; the window shows the expected frequencies of the method's P
# (the iteration's end).
z <- ztb(c(30, 10, 0, 2, 0))
expect("-", c(sprintf("\"%.4f\"", c(58 / 42, z$p)), paste0("{", quoted(z$e, "%.2f"), "}"),
              sprintf("Estimated P =  %.5f", z$p)))
near("-", c(z$p, z$e), 1e-6)
# Petersen (MRTWO): the window's cases by the normal limits (the window's own figures
# within 1E-7, its arithmetic partly in 32 bits) and by the binomial limits.
test_file("windows/population/tests/test_petersen.cpp")
near("-", c(petersen(200, 300, 60, 1), normal_limits(200, 300, 60, 1, 2)), 1e-7)
near("-", binomial_limits(100, 50, 10, 1, 2), 1e-8)
