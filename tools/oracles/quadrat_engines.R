# Reference values of the quadrat-count engines' tests, from the methods' formulas in R,
# independently of the engines, in double from the decimal inputs.
#   KFITTEST  Anscombe's U = s2 - (m + m^2/k) and T (the third moment about the mean less
#             its expected value) with their large-sample standard errors.
#     Rscript tools/oracles/quadrat_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## KFITTEST
test_file("engines/KFITTEST/tests/KFITTEST_test.cpp")
anscombe_u <- function(N, m, s2, k) {
  a <- m / k; b <- a + 1
  u <- s2 - (m + m^2 / k)
  c <- b * a^4 / (b * log(b) - a)^2 * (b^(k + 1) - (b + m))
  e <- (log(b) * b^2 - a * (2 * a + 1)) / (b * log(b) - a) * b * (a + m) * 2 * m
  se <- sqrt((c + e) / N)
  c(u = u, se = se, ratio = abs(u / se))
}
anscombe_t <- function(N, m, s2, k, f) {
  a <- m / k; b <- a + 1
  x <- seq_along(f) - 1
  # The published form: sums of x, x^2, x^3 about the given mean m.
  t <- (sum(f * x^3) - 3 * m * sum(f * x^2) + 2 * m^2 * sum(f * x)) / N - s2 * (2 * s2 / m - 1)
  se <- sqrt(b^2 * (a + m) * 2 * m * (3 * m * b + 2 * a * (3 + 5 * a)) / N)
  c(t = t, se = se, ratio = abs(t / se))
}
u1 <- anscombe_u(30, 1.9666667, 5.136782, 1.123)
expect("UStatistic", u1, "%.10f")
expect("UStatistic", anscombe_u(50, 2, 6, 1)[2], "%.8f")
expect("UStatistic", anscombe_u(120, 4.35, 11.2, 3.1), "%.10f")
expect("UReportAsText", sprintf("%.3f", u1[1]))
expect("UReportAsText", sprintf("%.4f", u1[2]))
expect("UReportAsText", sprintf("U is %5.1f times", u1[3]))
f30 <- c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1)
t1 <- anscombe_t(30, 1.9666667, 5.136782, 1.123, f30)
expect("TStatistic", t1, "%.10f")
expect("TStatistic", anscombe_t(40, 3.2, 9.5, 2.2, 0), "%.9f")
wide <- c(5, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, rep(0, 24)); wide[32] <- 1; wide[41] <- 1
expect("TStatistic", anscombe_t(60, 5.5, 20.25, 2, wide), "%.8f")
expect("TReportListsClassesZeroToTwenty", sprintf("%.3f", t1[1]))
expect("TReportListsClassesZeroToTwenty", sprintf("T is %5.1f times", t1[3]))
expect("TestCodeAndDivisorAsPassed", u1[1:2], "%.12f")
expect("TestCodeAndDivisorAsPassed", anscombe_t(40, 1.9666667, 5.136782, 1.123, f30), "%.11f")

## KEXPECT: expected frequencies N dnbinom(i, size = k, mu = m) for i below the last class,
## the last class taking the upper tail (pnbinom); proportions when N is 0 in the report.
test_file("engines/KEXPECT/tests/KEXPECT_test.cpp")
kexpect <- function(m, k, ncl, N) {
  i <- 0:(ncl - 2)
  c(N * dnbinom(i, size = k, mu = m), N * pnbinom(ncl - 2, size = k, mu = m, lower.tail = FALSE))
}
p <- kexpect(1, 1, 4, 1)
expect("ReportOfProportions", p, "%.5f")
expect("ExpectedFrequencies", kexpect(1, 1, 4, 100), "%.1f")
expect("ExpectedFrequencies", sprintf("%.1f / 3.0", kexpect(2, 1, 2, 40) * 3))
expect("ExpectedFrequencies", kexpect(50, 2, 5, 100), "%.10f")
w <- kexpect(300, 0.8, 1400, 500)
expect("WidestTableAgainstR", w[c(1, 2, 3, 11, 101, 501, 1001, 1399) + 0], "%.13f")
expect("WidestTableAgainstR", w[1400], "%.11g")

## PLOTSIZE: Wiegert's choice, the smallest product of relative variance (variance over
## the smallest) and relative cost; Hendricks' regression lm(log(variance) ~ log(area)) and
## the optimum b/(1 - b) C1/C2 with b = -slope (default costs C1 = 10, C2 = 2).
test_file("engines/PLOTSIZE/tests/PLOTSIZE_test.cpp")
wiegert <- function(v, cost) { sv <- v / min(v); sc <- cost / min(cost); rbind(v, sv, sc, sv * sc) }
w <- wiegert(c(4, 2, 8), c(1, 3, 1))
expect("WiegertWholeReport", sprintf("%13.4f", w[2:4, ]))
w <- wiegert(f32(c(3.1, 2.4, 5.0, 1.9))^2, c(2, 3.5, 1.2, 6))
near("WiegertStandardDeviationsAgainstR", w, 2e-7)
expect("WiegertStandardDeviationsAgainstR", sprintf("%13.4f", w[2:4, ]))
expect("WiegertCases", sprintf("%.8g", min(wiegert(c(2, 1.5, 3)^2, c(1, 3, 1))[4, ])))
hendricks <- function(area, sd, c1 = 10, c2 = 2) {
  fit <- lm(log(sd^2) ~ log(area)); b <- -coef(fit)[[2]]
  c(ay = coef(fit)[[1]], slope = -b, r = cor(log(area), log(sd^2)), a = b / (1 - b) * c1 / c2)
}
h <- hendricks(c(1, 2, 4, 8, 16), c(10, 8.5, 7, 6.2, 5))
near("HendricksAgainstLm", h, 1e-7)
near("HendricksAgainstLm", log(c(10, 8.5, 7, 6.2, 5)^2), 1e-7)
expect("HendricksAgainstLm", sprintf("Log (Variance) = %10.4f + %10.4f Log", h["ay"], h["slope"]))
expect("HendricksAgainstLm", sprintf("(Correlation coefficient = %7.4f)", h["r"]))
expect("HendricksAgainstLm", sprintf("Optimum Quadrat Size = %12.4f", h["a"]))
near("HendricksSlopes", hendricks(c(1, 2, 4, 8, 16), c(5, 6, 7.5, 9, 12))["slope"], 1e-7)
h <- hendricks(c(0.25, 0.5, 1, 2, 4, 8), c(14, 11.5, 9.8, 8.1, 7.0, 5.9), 12, 1.5)
near("HendricksSecondSetAgainstLm", h, 1e-7)
expect("HendricksSecondSetAgainstLm", sprintf("Log (Variance) = %10.4f + %10.4f Log", h["ay"], h["slope"]))
expect("HendricksSecondSetAgainstLm", sprintf("(Correlation coefficient = %7.4f)", h["r"]))
expect("HendricksSecondSetAgainstLm", sprintf("Optimum Quadrat Size = %12.4f", h["a"]))
h <- hendricks(c(1, 2, 4, 8), c(20, 12, 7.5, 4.4))
near("HendricksSlopeBelowMinusOne", h, 1e-7)

## RANDCNT: counts against the Poisson: the mean, var(), the index var/mean and its
## chi-square (n - 1) var/mean on n - 1 d.f.; expected frequencies N dpois with the upper
## tail (ppois) as the last class; the chi-square over all classes on classes - 2 d.f.; the
## tail probabilities by the program's approximation (pchi of oracle.R). The report's pooled
## test: the last cells combined until their expected frequency passes 3, the chi-square on
## cells - 2 d.f., and Williams' G = 2 sum O log(O/E) / (1 + (cells + 1)/(6 N)).
test_file("engines/RANDCNT/tests/RANDCNT_test.cpp")
poisson_fit <- function(freq) {
  x <- seq_along(freq) - 1; N <- sum(freq); m <- sum(x * freq) / N
  v <- sum(freq * (x - m)^2) / (N - 1); chi3 <- (N - 1) * v / m
  E <- c(N * dpois(x, m), N * ppois(max(x), m, lower.tail = FALSE)); O <- c(freq, 0)
  chi2 <- sum((O - E)^2 / E); df <- length(E) - 2
  c(m, v, v / m, chi3, pchi(chi3, N - 1), E, chi2, pchi(chi2, df))
}
T <- "StatisticsAndPooling"
for (f in list(c(12, 25, 28, 18, 10, 5, 2), c(30, 30), c(90, 10), c(3, 0, 9, 12, 10, 8, 4, 2, 1, 1)))
  near(T, poisson_fit(f), 5e-7)
T <- "ReportAsText"
f <- c(12, 25, 28, 18, 10, 5, 2); o <- poisson_fit(f); E <- o[6:13]; O <- c(f, 0)
expect(T, c(sprintf("Mean = %8.5f", o[1]), sprintf("Variance = %15.6f", o[2]), sprintf("(I) = %9.3f", o[3]),
            sprintf("Chi-squared = %11.2f", o[4]), sprintf("chi-squared = %8.5f", o[5])))
expect(T, paste0("\"", sprintf("%.3f", E), "\"", collapse = ", "))
expect(T, paste0("\"", sprintf("%.2f", (O - E)^2 / E), "\"", collapse = ", "))
expect(T, c(sprintf("Chi-squared = %9.2f  (with  6", o[14]), sprintf("\"%.5f\"", o[15])))
Oc <- c(O[1:5], sum(O[6:8])); Ec <- c(E[1:5], sum(E[6:8]))
stopifnot(sum(E[7:8]) < 3, sum(E[6:8]) > 3)
chi <- sum((Oc - Ec)^2 / Ec); G <- 2 * sum(Oc * log(Oc / Ec)) / (1 + (6 + 1) / (6 * 100))
expect(T, c(sprintf("Chi-squared = %8.2f   (with  4", chi), sprintf("\"%.5f\"", pchi(chi, 4)),
            sprintf("Williams = %10.3f", G), sprintf("\"%.5f\"", pchi(G, 4))))
x <- 0:99; f <- round(6000 * dpois(x, 60)); N <- sum(f); m <- sum(x * f) / N
T <- "ManyQuadratsOfLargeCountsKeepTheDigitsOfTheirVariance"
near(T, c(m, sum(f * (x - m)^2) / (N - 1)), 1e-9)
expect(T, c(sprintf("%d", N), sprintf("Variance = %15.7g ", f32(sum(f * (x - m)^2) / (N - 1)))))
expect("SmallMeanAndVarianceInExponentForm", c(sprintf("%.2f and %.2f / 99 = %.7f", 0.05, 4.75, 4.75 / 99),
       sprintf("\"%.7fE-01\"", 4.75 / 99 * 10)))

## KCLUMP: a frequency table of counts (class i = i - 1 organisms): the mean, var(), the
## chi-square (N - 1) var/mean with its tail by the program's approximation, Morisita's
## index N sum x(x - 1)/(S(S - 1)) (S the total), and k by the method's estimator: Anscombe's
## zero-frequency equation log(N/n0) = k log(1 + m/k) (the method's search ends within 1E-4 of
## the root), maximum likelihood (MASS::fitdistr), or the moments (m^2 - s^2/N)/(s^2 - m); expected frequencies N dnbinom with the upper tail as the last
## class.
test_file("engines/KCLUMP/tests/KCLUMP_test.cpp")
suppressPackageStartupMessages(library(MASS))
# Twenty quadrats of some 2500: the mean, var() (the report prints its 32-bit value to nine
# digits) and Morisita's index.
x <- c(2110, 2480, 1975, 3320, 2755, 2290, 3010, 1830, 2640, 2905, 2215, 3460, 2050, 2570, 2820, 1920, 3150, 2385,
       2705, 2460)
T <- "LargeCountsKeepTheDigitsOfTheirVariance"
near(T, c(mean(x), length(x) * sum(x * (x - 1)) / (sum(x) * (sum(x) - 1))), 1e-9)
near(T, var(x), 1e-10)
expect(T, c(sprintf("Mean = %11.4f", mean(x)), sprintf("Variance =  %.9g", f32(var(x)))))
kclump <- function(f, how, classes = length(f)) {
  x <- seq_along(f) - 1; N <- sum(f); S <- sum(x * f); m <- S / N; v <- sum(f * (x - m)^2) / (N - 1)
  chi <- (N - 1) * v / m; Id <- N * sum(f * x * (x - 1)) / (S * (S - 1))
  k <- switch(how,
    zero = uniroot(function(k) k * log(1 + m / k) - log(N / f[1]), c(1e-6, 1e3), tol = 1e-12)$root,
    ml = unname(suppressWarnings(fitdistr(rep(x, f), "negative binomial",
                                          control = list(reltol = 1e-14)))$estimate["size"]),
    moments = (m^2 - v / N) / (v - m))
  i <- 0:(classes - 2)
  E <- c(N * dnbinom(i, size = k, mu = m), N * pnbinom(classes - 2, size = k, mu = m, lower.tail = FALSE))
  list(stats = c(m, v, chi, pchi(chi, N - 1), Id), k = k, E = E)
}
T <- "EstimatesFitAndLimits"
check_k <- function(o, ktol) { near(T, o$stats, 1e-8); near(T, o$k, ktol); near(T, o$E, 1e-4) }
check_k(kclump(c(3, 1, 1, 0, 0, 1), "zero", 7), 1e-4)
check_k(kclump(c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1), "ml", 11), 2e-5)
spread <- c(7, 5, 4, 3, 2, 2, 0, 1, rep(0, 7)); spread[15] <- 1
check_k(kclump(spread, "ml", 16), 2e-5)
check_k(kclump(c(2, 3, 3, 2, 1, 1, 1, 1, 0, 1), "moments", 11), 2e-7)
check_k(kclump(c(5, 5, 4, 3, 1, 1, 0, 1), "moments", 10), 2e-7)
## KCLUMP's confidence limits of the mean: with no k (k of 500) log(x + 1), mean -+ t SE
## transformed back; from 30 quadrats the normal approximation mean -+ t sqrt(var/n) (the
## lower limit raised to 0); else, with k above 0.75 and a mean of at most 15 (or k of at
## least 5), the inverse hyperbolic sine asinh(sqrt((x + 3/8)/(k - 3/4))) with the standard
## error sqrt(trigamma(k)/(4 n)), transformed back by (k - 3/4) sinh^2 - 3/8; otherwise
## log10(x + k/2) with the standard error sqrt(0.1886 trigamma(k)/n), back by 10^y - k/2;
## t for n - 1 degrees of freedom from the program's table. The inverse hyperbolic sine is
## the method's series (ruled as the method here, though up to 2 % off near 1): above 1 the
## asymptotic series to z^-10, otherwise the Taylor series to z^7.
arc <- function(z) ifelse(z > 1, log(2 * z) + 1 / (4 * z^2) - 3 / (32 * z^4) + 15 / (288 * z^6) - 105 / (3072 * z^8) +
                            945 / (38400 * z^10), z - z^3 / 6 + 3 * z^5 / 40 - 15 * z^7 / 336)
klimits <- function(x, k, code = 2) {
  n <- length(x); m <- mean(x); t <- t3(n - 1, code)
  method <- if (k > 499.999) 4 else if (n >= 30) 1 else if ((m <= 15 || k >= 5) && k > 0.75) 2 else 3
  if (method == 1) return(c(method, NA, max(0, m - t * sqrt(var(x) / n)), m + t * sqrt(var(x) / n)))
  if (method == 2) {
    y <- mean(arc(sqrt((x + 0.375) / (k - 0.75)))); c <- sqrt(0.25 * trigamma(k) / n)
    back <- function(v) (k - 0.75) * sinh(v)^2 - 0.375
  } else if (method == 3) {
    y <- mean(log10(x + k / 2)); c <- sqrt(0.1886 * trigamma(k) / n); back <- function(v) 10^v - k / 2
  } else {
    y <- mean(log(x + 1)); c <- sd(log(x + 1)) / sqrt(n); back <- function(v) exp(v) - 1
  }
  c(method, back(y), back(y - t * c), back(y + t * c))
}
expand <- function(f) rep(seq_along(f) - 1, f)
T <- "EstimatesFitAndLimits"
for (case in list(list(c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1), "ml", 1e-5),
                  list(spread, "ml", 2e-4), list(c(2, 3, 3, 2, 1, 1, 1, 1, 0, 1), "moments", 2e-4),
                  list(c(5, 5, 4, 3, 1, 1, 0, 1), "moments", 2e-4))) {
  l <- klimits(expand(case[[1]]), kclump(case[[1]], case[[2]])$k)
  near(T, l[3:4], case[[3]] / max(1, abs(l[4])))
}
# The small sample: k from the zero-frequency search, which ends within 1E-4 of the root;
# its limits lie between those at the root -+ 1E-4.
small <- c(0, 0, 0, 1, 2, 5); ks <- kclump(c(3, 1, 1, 0, 0, 1), "zero")$k
between <- function(code) {
  a <- klimits(small, ks - 1e-4, code); b <- klimits(small, ks + 1e-4, code)
  list(mid = (a + b) / 2, half = abs(a - b) / 2)
}
l <- between(2)
near("ReportOfSmallListAsText", ks, 1e-4)
for (i in 2:4) near("ReportOfSmallListAsText", l$mid[i], (l$half[i] + 5e-5) / max(1, abs(l$mid[i])))
near("EstimatesFitAndLimits", l$mid[3:4], (max(l$half) + 2e-4) / max(1, abs(l$mid[4])))
for (code in c(1, 3)) { l <- between(code); near("ConfidenceLevels", l$mid[3:4], (max(l$half) + 2e-4) / max(1, abs(l$mid[4]))) }
l <- klimits(c(0, 1, 2), 500)
near("NoSuitableEstimate", l[3:4], 2e-5)
expect("NoSuitableEstimate", sprintf("Mean = %13.4f", l[2]))
# k by matching the variance of the transformed counts to its expected value, 0.25
# trigamma(k) for the inverse hyperbolic sine, 0.1886 trigamma(k) for log10(x + k/2): the
# method's search from the corrected moment estimate in steps of 0.001 towards the match,
# ending where the two differ by less than 0.001 (which can lie well away from the root,
# where the two curves run close); the limits at that k.
T <- "TransformedVarianceEstimates"
for (case in list(list(c(3, 5, 8, 12, 2, 6, 9, 4, 15, 7, 1, 10, 20, 3), 2),
                  list(c(5, 30, 12, 40, 8, 22, 35, 15, 27, 19, 3, 25), 3))) {
  x <- case[[1]]; n <- length(x)
  gap <- if (case[[2]] == 2) function(k) var(arc(sqrt((x + 0.375) / (k - 0.75)))) - 0.25 * trigamma(k) else
    function(k) var(log10(x + k / 2)) - 0.1886 * trigamma(k)
  k <- (mean(x)^2 - var(x) / n) / (var(x) - mean(x))
  for (step in 1:1000) { g <- gap(k); if (abs(g) < 0.001) break; k <- k + if (g > 0) -0.001 else 0.001 }
  l <- klimits(x, k)
  stopifnot(l[1] == case[[2]])
  near(T, k, 0.0015 / k)
  near(T, l[3:4], 0.02 / max(l[3:4]))
}

# Counts whose k is the corrected moment estimate: their limits at that k (no match of the
# transformed variance, or a k above 499.999 that takes the log(x + 1) limits).
moments_k <- function(x) { n <- length(x); (mean(x)^2 - var(x) / n) / (var(x) - mean(x)) }
T <- "TransformedVarianceWithoutMatchKeepsTheMomentEstimate"
for (x in list(c(0, 0, 0, 15, 15, 15, 15, 15, 15, 10), c(0, 0, 0, rep(12, 7)), c(1, 1, 1, rep(20, 9)))) {
  k <- moments_k(x); near(T, k, 2e-6); near(T, klimits(x, k)[3:4], 2e-4 / 10)
}
x <- c(0, 2, 2, 3, 3, 3, 3, 5, 5, 6, 6); l <- klimits(x, moments_k(x))
T <- "VeryLargeKTakesTheLogLimits"
near(T, moments_k(x), 0.05 / 639)
near(T, l[3:4], 2e-5)
expect(T, sprintf("Mean = %13.4f", l[2]))
expect("-", sprintf("Mean %d/%d, variance %.5f", sum(x), length(x), var(x)))  # the comment above the test
T <- "TwentyQuadratsListTheTableAndTestTheFit"
o <- kclump(c(5, 5, 4, 3, 1, 1, 0, 1), "moments", 10)
expect(T, c(sprintf("k = %10.5f", o$k), sprintf("\"%.3f\"", o$E[c(1, 10)]), sprintf("Mean = %13.4f",
       klimits(expand(c(5, 5, 4, 3, 1, 1, 0, 1)), o$k)[2])))
T <- "FrequencyTableOfLargeSampleIsListed"
o <- kclump(c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1), "ml", 11)
expect(T, sprintf("\"%.3f\"", o$E[c(1, 11)]))
expect(T, sprintf("Lower Limit = %13.4f  , Upper Limit = %13.4f", klimits(expand(c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1)), o$k)[3],
                  klimits(expand(c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1)), o$k)[4]))
# 25 quadrats over 151 classes: k by maximum likelihood with the mean fixed at the sample
# mean (optimize over dnbinom), the expected frequencies, the cells pooled as the method
# pools them (counts 0, 1, 2, 3, 4 to 8, 9 to 19, 20 or more), their chi-square on 4 d.f.
# with the program's tail, the index and the log10(x + k/2) limits.
T <- "ManyClassesFitWithoutTheTable"
f <- numeric(151); f[c(1, 2, 3, 4, 5, 7, 10, 151)] <- c(8, 5, 4, 3, 2, 1, 1, 1)
x <- rep(0:150, f); m <- mean(x)
k <- optimize(function(k) -sum(dnbinom(x, size = k, mu = m, log = TRUE)), c(0.01, 10), tol = 1e-12)$minimum
E <- c(25 * dnbinom(0:150, size = k, mu = m), 25 * pnbinom(150, size = k, mu = m, lower.tail = FALSE))
cells <- list(1, 2, 3, 4, 5:9, 10:20, 21:152)
Oc <- sapply(cells, function(i) sum(c(f, 0)[i])); Ec <- sapply(cells, function(i) sum(E[i]))
chi <- sum((Oc - Ec)^2 / Ec)
near(T, c(m, var(x), 24 * var(x) / m, 25 * sum(x * (x - 1)) / (sum(x) * (sum(x) - 1))), 1e-6)
near(T, k, 2e-5)
near(T, E[c(1, 2, 151)], 1e-6)
near(T, E[152], 2e-4)
near(T, c(chi, pchi(chi, 4)), 2e-3 / chi)
near(T, klimits(x, k)[3:4], 2e-5)
# Smith-Gill's standardized Morisita coefficient from the uniform and clumped indices
# (chi-square 2.5 and 97.5 % points for n - 1 d.f., the published table's rows).
std_morisita <- function(x) {
  n <- length(x); S <- sum(x); Id <- n * sum(x * (x - 1)) / (S * (S - 1))
  Mu <- (qchisq(0.025, n - 1) - n + S) / (S - 1); Mc <- (qchisq(0.975, n - 1) - n + S) / (S - 1)
  ip <- if (Id >= Mc && Mc > 1) 0.5 + 0.5 * (Id - Mc) / (n - Mc) else if (Id >= 1) 0.5 * (Id - 1) / (Mc - 1) else
    if (Id > Mu) -0.5 * (Id - 1) / (Mu - 1) else -0.5 + 0.5 * (Id - Mu) / Mu
  c(Id, ip)
}
T <- "StandardizedMorisitaOnEachSide"
for (x in list(c(2, 3, 2, 3, 2, 3, 2, 3), c(1, 2, 2, 3, 1, 2, 3, 2, 1, 3), c(0, 0, 2, 5, 4, 2, 1, 3, 2, 1)))
  near(T, std_morisita(x), 1e-5)
expect("-", sprintf("%.4f, %.4f", qchisq(0.025, c(7, 9)), qchisq(0.975, c(7, 9))))

## KCLUMP's series: trigamma() and asinh() of R.
test_file("engines/KCLUMP/tests/kclump_math_test.cpp")
near("TrigammaMatchesKnownValues", trigamma(c(0.005, 0.3, 0.5, 1, 1.05, 1.099, 2, 5.5, 12, 100)), 1e-13)
near("InverseHyperbolicSineSeries", asinh(c(0.1, 20, 3)), 1e-13)

## The theoretical negative binomial window (KEXPECT's): 100 dnbinom(0:10, size = 1.5,
## mu = 3.2) and the tail; mean 1, k 1 in four classes of a million quadrats.
test_file("windows/population/tests/test_negfit.cpp")
near("-", kexpect(3.2, 1.5, 12, 100), 1e-9)
expect("-", paste0("{", paste0("\"", formatC(kexpect(1, 1, 4, 1e6), format = "f", digits = 5, big.mark = ","), "\"", collapse = ", "), "}"))
expect("-", paste0("{", quoted(kexpect(1, 1, 4, 100), "%.5f"), "}"))

## The Anscombe window (KFITTEST's): U with its standard error and their ratio, then T for
## 10, 6, 5, 3, 2, 2, 0, 1, 0, 1 quadrats holding 0..9 organisms; the window shows them
## with 3, 4 and 1 decimals.
test_file("windows/population/tests/test_anscomb.cpp")
u <- anscombe_u(30, 1.9666667, 5.136782, 1.123)
t <- anscombe_t(30, 1.9666667, 5.136782, 1.123, c(10, 6, 5, 3, 2, 2, 0, 1, 0, 1))
for (v in list(u, t)) expect("-", paste0("{", quoted(v, c("%.3f", "%.4f", "%.1f")), "}"))
expect("-", sprintf("U = %.10f, SE %.7f, U / SE %.10f", u[1], u[2], u[3]))
expect("-", sprintf("T = %.8f,\n// SE %.8f, T / SE %.10f", t[1], t[2], t[3]))
