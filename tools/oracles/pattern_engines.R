# Reference values of the spatial pattern and distance engines' tests, from the methods'
# formulas in R, independently of the engines.
#     Rscript tools/oracles/pattern_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## BLOCKVAR: Hill's two-term local quadrat variance: for block size b, the mean over the
## n - 2b + 1 positions of (right block sum - left block sum)^2 / (2b), block sums by cumsum.
test_file("engines/BLOCKVAR/tests/BLOCKVAR_test.cpp")
ttlqv <- function(x, bmax) {
  s <- c(0, cumsum(x)); n <- length(x)
  sapply(1:bmax, function(b) {
    i <- 1:(n - 2 * b + 1)
    left <- s[i + b] - s[i]; right <- s[i + 2 * b] - s[i + b]
    c(pairs = length(i), v = mean((right - left)^2) / (2 * b))
  })
}
w <- ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 1), 4)
expect("ReportAsText", sprintf("{\"%d\", \"%d.\", \"%.4f\"}", 1:4, w[1, ], w[2, ]))
near("TwoTermLocalQuadratVariances", ttlqv(rep(c(0, 0, 5, 5), 4), 6)[2, ], 1e-6)
expect("TwoTermLocalQuadratVariances", sprintf("%.0f", ttlqv(1:12, 6)[2, c(2, 4, 6)]))
x <- (37 * (1:4000)) %% 11
w <- ttlqv(x, 1999)
near("LongestTransect", w[2, c(1, 7, 500, 1999)], 1e-5)

## SPREADIX: indices of dispersion: mean, var(), variance/mean, the chi-square (n - 1)
## var/mean on n - 1 d.f. with its tail by the program's approximation (pchi of
## common_tables.R) and by pchisq, Morisita's index n sum x(x - 1)/(N(N - 1)), and Smith-Gill's
## standardized index from the uniform and clumped indices (qchisq at 0.025 and 0.975; the
## program's polynomial quantiles lie within 0.1 % of these, so the standardized index is
## compared to 0.001).
test_file("engines/SPREADIX/tests/SPREADIX_test.cpp")
dispersion <- function(x) {
  n <- length(x); N <- sum(x); m <- mean(x); v <- var(x); chi <- (n - 1) * v / m
  Id <- n * sum(x * (x - 1)) / (N * (N - 1))
  Mu <- (qchisq(0.025, n - 1) - n + N) / (N - 1); Mc <- (qchisq(0.975, n - 1) - n + N) / (N - 1)
  Ip <- if (Id >= Mc && Mc > 1) 0.5 + 0.5 * (Id - Mc) / (n - Mc) else if (Mc > Id && Id >= 1) 0.5 * (Id - 1) / (Mc - 1) else
    if (1 > Id && Id > Mu) -0.5 * (Id - 1) / (Mu - 1) else -0.5 + 0.5 * (Id - Mu) / Mu
  list(exact = c(m, v, v / m, chi, Id), pchi = if (chi > 0) pchi(chi, n - 1) else 1,
       pchisq = pchisq(chi, n - 1, lower.tail = FALSE), Ip = Ip)
}
T <- "StatisticsAndTheFourCasesOfTheStandardizedCoefficient"
for (x in list(c(2, 0, 5, 1), c(0, 0, 0, 1, 1, 2, 4, 8), c(1, 2, 1, 2, 1, 2, 1, 2, 1, 2), c(2, 3, 1, 2, 4, 2, 3, 1, 2, 3, 2, 1),
               c(3, 3, 3, 3))) {
  d <- dispersion(x)
  near(T, d$exact, 1e-7)
  near(T, d$pchi, 1e-6)
  near(T, d$pchisq, 1e-7)
  near(T, d$Ip, 1e-3)
}
d <- dispersion(c(2, 0, 5, 1))
expect("ReportAsText", sprintf("%.5f", d$pchi))
near("CountBeyondTheTallyCountsAsAQuadratButIsNotTallied", var(c(1500, 2, 3, 1399.5)), 1e-9)

## SPREADIX's quantile routine: the table of qchisq(0.025, n) and qchisq(0.975, n) against
## which the method's polynomial is compared, n = 3..100.
test_file("engines/SPREADIX/tests/dispersion_test.cpp")
n <- 3:100
expect("-", sprintf("{%d, %.6f, %.6f}", n, qchisq(0.025, n), qchisq(0.975, n)))

## SPATTEST: Clark and Evans and Thompson as in common_tables.R (2 pi written 6.28318, the
## statistic in 32 bits); Campbell and Clarke's test: expected shares 1 - exp(-pi rho r^2) at
## the upper class limits (the last one included), the chi-square over the classes (the last
## pooled on its own) on classes - 2 d.f., its tail by the program's approximation.
test_file("engines/SPATTEST/tests/SPATTEST_test.cpp")
nn <- function(area, n, d) {
  d <- f32(d); sum <- sum(d); ss <- sum(d^2)
  rho <- n / area; ra <- sum / n; re <- 1 / (2 * sqrt(rho)); sr <- 0.26136 / sqrt(n * rho)
  tt <- f32(f32(6.28318) * rho * ss)
  c(sum, ss, ra, re, sr, (ra - re) / sr, ra / re, tt, 2 * n, sqrt(2 * tt) - sqrt(4 * n - 1))
}
T <- "ClarkEvansAndThompson"
near(T, nn(16, 4, c(1, 2, 1.5, 1.5)), 3e-6)
near(T, nn(100, 4, c(5, 6, 5, 6)), 3e-6)
near(T, nn(100, 4, c(0.5, 0.6, 0.5, 0.6)), 3e-6)
d20 <- c(0.4, 0.7, 0.9, 1.1, 1.3, 1.4, 1.6, 1.7, 1.9, 2.0, 2.2, 2.3, 2.5, 2.7, 2.9, 3.1, 3.3, 3.6, 4.1, 4.8)
o <- nn(400, 20, d20)
T <- "ReportWithTheGoodnessOfFitTest"
expect(T, sprintf("%.3f", o[3:4]))
expect(T, sprintf("%.2f", c(o[6], o[8], o[10])))
lim <- c(1.5, 2.5, 3.5, 6); rho <- 20 / 400
share <- 1 - exp(-pi * rho * lim^2); E <- 20 * diff(c(0, share))
O <- as.numeric(table(cut(f32(d20), c(0, lim[-4], Inf))))
chi <- sum((O - E)^2 / E)
expect(T, sprintf("%.2f", E))
near(T, c(share, chi), 1e-4)
expect(T, sprintf("= %.4f", pchi(chi, 2)))
T <- "GoodnessOfFit"
near(T, o[c(6, 8, 10)], 3e-6)
near(T, c(E, chi, pchi(chi, 2)), 5e-6)
expect(T, sprintf("pchisq(%.4f, 2, lower = FALSE)", chi))
# From sums: the same statistics with the sums given.
nn_sums <- function(area, n, sum, ss) {
  rho <- n / area; ra <- sum / n; re <- 1 / (2 * sqrt(rho)); sr <- 0.26136 / sqrt(n * rho)
  tt <- f32(f32(6.28318) * rho * ss)
  c(rho = rho, ra = ra, re = re, sr = sr, z = (ra - re) / sr, r = ra / re, tt = tt, df = 2 * n, z2 = sqrt(2 * tt) - sqrt(4 * n - 1))
}
o <- nn_sums(1000, 50, 118, 350)
T <- "SumsAreReadAndNothingOfTheDistancesIs"
near(T, o[c("ra", "z", "z2")], 3e-6)
near(T, o["tt"], 1e-4 / o[["tt"]])
T <- "ReportWithSums"
expect(T, c(sprintf("\"%.3f\"", o[c("ra", "re")]), sprintf("\"%.5f\"", o["sr"]), sprintf("\"%.2f\"", o[c("z", "r", "tt", "z2")])))
expect(T, c(sprintf("RE %.7f", o["re"]), sprintf("SR %.7f", o["sr"]), sprintf("Z %.4f, R %.4f", o["z"], o["r"]),
            sprintf("= %.3f", o["tt"]), sprintf("%.4f. The", o["z2"])))
o <- nn(16, 4, c(1, 2, 1.5, 1.5))
T <- "ReportWithTooFewIndividualsForTheFit"
expect(T, c(sprintf("\"%.3f\"", o[3:4]), sprintf("\"%.5f\"", o[5]), sprintf("\"%.2f\"", o[c(6, 7, 8, 10)])))
expect(T, c(sprintf("= %.3f,", o[6]), sprintf("= %.3f on", o[8]), sprintf("= %.3f.", o[10])))
# Pooling: the expected numbers of 20 at the limits 0.5, 1, 1.5, 2, 3.
lim <- c(0.5, 1, 1.5, 2, 3); E <- 20 * diff(c(0, 1 - exp(-pi * (20 / 100) * lim^2)))
near("PoolingFromTheFirstClassLeavesNoDegreesOfFreedom", E, 5e-6)
expect("PoolingFromTheFirstClassLeavesNoDegreesOfFreedom", sprintf("%.3f", E))

## STOPVAR: Kuno's stop line. The variances regressed on the means, lm(s ~ x + I(x^2)), A(1)
## the linear and A(2) the quadratic coefficient; with D = SE/density the stop line
## T(n) = A(1)/(D^2 - A(2)/n), printed rounded to whole counts.
test_file("engines/STOPVAR/tests/STOPVAR_test.cpp")
kuno <- function(x, s, density, se, n) {
  a <- coef(lm(s ~ x + I(x^2))); D <- se / density
  list(a = a[2:3], T = a[[2]] / (D^2 - a[[3]] / n))
}
k <- kuno(c(2, 4, 6, 8), c(3, 9, 20, 32), 5, 1, c(11, 12, 200))
expect("MessageBeforeTheRows", sprintf("%.6f", k$a))
expect("MessageBeforeTheRows", sprintf("row(%d, \"%.0f\")", c(11, 12), k$T[1:2]))
near("MessageBeforeTheRows", k$T, 1e-4)
k <- kuno(1:5, c(1.5, 4, 7.5, 12, 17.5), 2, 0.6, 6:8)
near("VarianceQuadraticInTheMean", c(k$a, k$T), 1e-4)
expect("VarianceQuadraticInTheMean", sprintf("row(%d, \"%.0f\")", 6:8, k$T))
k <- kuno(c(1, 3, 5), c(2, 6, 16), 4, 1.125, c(1, 9))
expect("NegativeFirstCoefficientRowsThenMessageReport", sprintf("%.6f", k$a))
near("NegativeFirstCoefficientRowsThenMessageReport", k$T, 1e-4)

## STOPBAND: Green's stop line. Taylor's power law lm(log(s) ~ log(x)) gives b and
## a = exp(intercept); with D = SE/density the cumulative count at which to stop after n
## samples is T(n) = (D^2/a)^(1/(b - 2)) n^((b - 1)/(b - 2)). (The report's last digits
## follow the method's 32-bit stores: compared to 2E-6 here.)
test_file("engines/STOPBAND/tests/STOPBAND_test.cpp")
green <- function(x, s, density, se, n) {
  fit <- coef(lm(log(s) ~ log(x))); b <- fit[[2]]; a <- exp(fit[[1]]); D <- se / density
  list(b = b, a = a, T = (D^2 / a)^(1 / (b - 2)) * n^((b - 1) / (b - 2)))
}
g <- green(c(2, 4, 6, 8), c(3, 9, 20, 32), 5, 1, 1:61)
near("StopLineFallingBelowOneReport", c(g$b, g$a), 1e-7)
near("StopLineFallingBelowOneReport", g$T, 2e-6)

## SPREADIX with counts near 1800 (their squares summed pass 2^24): mean, var(), var/mean,
## the chi-square and Morisita's index, the report's mean and variance.
test_file("engines/SPREADIX/tests/SPREADIX_test.cpp")
x <- c(1812, 1790, 1835, 1801, 1826, 1794, 1818, 1809, 1840, 1787, 1822, 1803, 1815, 1830, 1798, 1811, 1824, 1806,
       1819, 1797)
d <- dispersion(x)
T <- "LargeCountsKeepTheDigitsOfTheirVariance"
near(T, d$exact, 1e-9)
expect(T, sprintf("Mean = %11.4f    Variance = %13.5f", mean(x), f32(var(x))))
