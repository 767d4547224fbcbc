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
h <- hendricks(c(1, 2, 4, 8), c(20, 12, 7.5, 4.4))
near("HendricksSlopeBelowMinusOne", h, 1e-7)

## RANDCNT: counts against the Poisson: the mean, var(), the index var/mean and its
## chi-square (n - 1) var/mean on n - 1 d.f.; expected frequencies N dpois with the upper
## tail (ppois) as the last class; the chi-square over all classes on classes - 2 d.f.; the
## tail probabilities by the program's approximation (pchi of oracle.R). (The pooled
## test and Williams' G are not recomputed here.)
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

## KCLUMP: a frequency table of counts (class i = i - 1 organisms): the mean, var(), the
## chi-square (N - 1) var/mean with its tail by the program's approximation, Morisita's
## index N sum x(x - 1)/(S(S - 1)) (S the total), and k by the method's estimator: Anscombe's
## zero-frequency equation log(N/n0) = k log(1 + m/k) (the method's search ends within 1E-4 of
## the root), maximum likelihood (MASS::fitdistr), or the moments (m^2 - s^2/N)/(s^2 - m); expected frequencies N dnbinom with the upper tail as the last
## class.
test_file("engines/KCLUMP/tests/KCLUMP_test.cpp")
suppressPackageStartupMessages(library(MASS))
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

## KCLUMP's series: trigamma() and asinh() of R.
test_file("engines/KCLUMP/tests/kclump_math_test.cpp")
near("TrigammaMatchesKnownValues", trigamma(c(0.005, 0.3, 0.5, 1, 1.05, 1.099, 2, 5.5, 12, 100)), 1e-13)
near("InverseHyperbolicSineSeries", asinh(c(0.1, 20, 3)), 1e-13)
