# Reference values of the distance method engine's tests (NEARDIST), from the methods'
# formulas in R, independently of the engine.
#     Rscript tools/oracles/distance_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## NEARDIST: x the distance from each random point to the nearest organism, r (z for
## T-square) from that organism to its nearest neighbour; pi and the root of 2 held to
## single precision, as the method holds them.
## Byth and Ripley: Hopkins' H = sum(x^2)/sum(r^2) on 2n and 2n d.f., index of pattern
## H/(1 + H); N(1) = n/(pi sum x^2), N(2) = n/(pi sum r^2), Diggle's N(3) = sqrt(N(1) N(2)),
## the standard error of each reciprocal (1/N)/n, as the method defines it.
## T-square: Hines' H(T) = 2n (2 sum x^2 + sum z^2)/(sqrt(2) sum x + sum z)^2; N(1) as above,
## N(4) = 2n/(pi sum z^2) with the standard error of its reciprocal sqrt(1/2) (1/N(4))/n;
## Byth's N(T) = n^2/(2 sqrt(2) sum x sum z), the standard error of its reciprocal
## sqrt(8 (zbar^2 var x + 2 xbar zbar cov(x, z) + xbar^2 var z)/n).
## The limits of every density through its reciprocal: 1/(1/N + t SE) and 1/(1/N - t SE),
## unbounded when 1/N - t SE is not positive; t of the program's 3-decimal table for
## n - 1 d.f., held in 32 bits. The estimate per hectare: N x 10000, SE / 10000.
test_file("engines/NEARDIST/tests/NEARDIST_test.cpp")
PI32 <- f32(pi); RT2 <- f32(sqrt(2))
limits <- function(N, se, n, code) {
  t <- f32(t3(n - 1, code))
  c(1 / (1 / N + t * se), if (1 / N - t * se > 0) 1 / (1 / N - t * se) else Inf)
}
byth <- function(x, r, code) {
  n <- length(x); h <- sum(x^2) / sum(r^2)
  N1 <- n / (PI32 * sum(x^2)); N2 <- n / (PI32 * sum(r^2)); N3 <- sqrt(N1 * N2)
  se <- c(1 / N1, 1 / N2, 1 / N3) / n
  est <- c(N1, se[1], limits(N1, se[1], n, code), N2, se[2], limits(N2, se[2], n, code),
           N3, se[3], limits(N3, se[3], n, code))
  list(h = h, pi = h / (1 + h), est = est)
}
tsquare <- function(x, z, code) {
  n <- length(x)
  h <- 2 * n * (2 * sum(x^2) + sum(z^2)) / (RT2 * sum(x) + sum(z))^2
  N1 <- n / (PI32 * sum(x^2)); N4 <- 2 * n / (PI32 * sum(z^2)); NT <- n^2 / (2 * RT2 * sum(x) * sum(z))
  se1 <- (1 / N1) / n; se4 <- sqrt(0.5) * (1 / N4) / n
  seT <- sqrt(8 * (mean(z)^2 * var(x) + 2 * mean(x) * mean(z) * cov(x, z) + mean(x)^2 * var(z)) / n)
  est <- c(N1, se1, limits(N1, se1, n, code), N4, se4, limits(N4, se4, n, code), NT, seT, limits(NT, seT, n, code))
  list(h = h, est = est)
}
finite <- function(v) v[is.finite(v)]
T <- "BythAndRipley"
b5 <- byth(1:5, c(2, 1, 2, 3, 1), 2)
b3 <- byth(1:3, c(2, 2, 1), 2)
b4 <- byth(2:5, 2:5, 3)
for (b in list(b5, b3, b4)) near(T, c(b$h, b$pi, finite(b$est)), 1e-12)
T <- "UnboundedUpperLimitPrintsInf"
expect(T, sprintf("%.7f", b3$est[3]))
expect(T, sprintf("%.5f", b3$est[9] * 10000))
T <- "BythReportHead"
expect(T, sprintf("H =     %.3f", b5$h))
expect(T, sprintf("INDEX OF PATTERN =      %.2f", b5$pi))
expect(T, sprintf("%.7f to      %.7f", b5$est[3], b5$est[4]))
T <- "BythReportBody"
expect(T, sprintf("%.7f", b5$est))
expect(T, sprintf("%.5f", b5$est[9] * 10000))
expect(T, sprintf("%.7f", c(b5$est[10] / 10000, b5$est[11:12] * 10000)))

tx <- c(1.2, 0.8, 2.5, 1.1, 0.6, 1.9); tz <- c(1.5, 2.2, 0.9, 1.4, 2.0, 1.3)
T <- "TSquare"
t90 <- tsquare(tx, tz, 1); t99 <- tsquare(tx, tz, 3)
near(T, c(t90$h, t90$est, t99$est), 1e-12)
T <- "TSquareReportLines"
expect(T, sprintf("H(T) =     %.3f", t90$h))
expect(T, sprintf("%.7f", t90$est))
expect(T, sprintf("%.5f", t90$est[9] * 10000))
expect(T, sprintf("%.7f", c(t90$est[10] / 10000, t90$est[11:12] * 10000)))

T <- "FieldSamplesAtOtherLevels"
b8 <- byth(c(0.8, 1.6, 0.5, 2.3, 1.1, 0.9, 1.7, 1.3), c(1.2, 0.7, 1.9, 1.4, 0.6, 2.1, 1.0, 1.5), 1)
near(T, c(b8$h, b8$pi, b8$est), 1e-12)
expect(T, sprintf("%.7f to      %.7f", b8$est[3], b8$est[4]))
t16 <- tsquare(c(1.2, 0.4, 2.2, 1.7, 0.9, 3.1, 1.4, 0.6, 2.6, 1.0, 1.9, 0.8, 2.4, 1.3, 0.7, 1.6),
               c(2.0, 1.1, 1.6, 2.9, 1.4, 2.2, 0.9, 1.8, 2.7, 1.3, 2.5, 1.0, 3.3, 1.7, 1.2, 2.1), 2)
near(T, c(t16$h, t16$est), 1e-12)
# Hines' critical values for m = 32: two fifths of the way from the 30 to the 35 row of the
# published table (1.1634, 1.3898; 1.1710, 1.3815).
near(T, c(1.1634 + 0.4 * (1.1710 - 1.1634), 1.3898 + 0.4 * (1.3815 - 1.3898)), 1e-7)
# The published rows themselves, against the distribution of h(T) under a random pattern:
# pi lambda x^2 and pi lambda z^2 / 2 are independent unit exponentials (z searched in a
# half plane), so 40000 simulated samples of n points (10000 of 500) give the lower and upper 5 % points
# of h(T) (each test one-sided at 5 %) for m = 2n = 10, 30, 40, 100, 1000, within about
# three standard errors of the simulation's quantiles.
set.seed(57)
hines_sim <- function(n, reps = 40000) {
  x2 <- matrix(rexp(n * reps), reps) / pi; z2 <- 2 * matrix(rexp(n * reps), reps) / pi
  h <- 2 * n * (2 * rowSums(x2) + rowSums(z2)) / (sqrt(2) * rowSums(sqrt(x2)) + rowSums(sqrt(z2)))^2
  quantile(h, c(0.05, 0.95), names = FALSE)
}
for (n in c(5, 15, 20, 50)) near("HinesCriticalValues", hines_sim(n), c(0.008, 0.004, 0.003, 0.002)[match(n, c(5, 15, 20, 50))] / 1.5)
near("HinesCriticalValues", hines_sim(500, 10000), 0.0012 / 1.3)

## The Byth and Ripley and T-square windows: their tables show each estimate, the standard
## error of its reciprocal and the limits to seven significant digits (compared within
## 5E-7 here), and the statistics with three decimals.
test_file("windows/population/tests/test_byth.cpp")
T <- "BythAndRipleyGivesTheHandWorkedFourPoints"
b <- byth(c(1.2, 2.5, 0.7, 3.1), c(0.8, 1.1, 0.9, 2.0), 2)
expect(T, sprintf("\"%.3f\"", c(b$h, b$pi)))
near(T, b$est, 5e-7)
expect(T, sprintf("h = %.2f / %.2f = %.6f on 8 D.F., index %.6f", sum(c(1.2, 2.5, 0.7, 3.1)^2), sum(c(0.8, 1.1, 0.9, 2.0)^2), b$h, b$pi))
T <- "TsquareGivesHinesTestTheEstimatesAndItsVerdict"
tx <- c(2.1, 3.4, 1.8, 2.9, 4.2, 2.6, 3.1, 1.5, 3.8, 2.4); tz <- c(2.6, 3.0, 2.2, 3.5, 2.8, 3.9, 2.7, 3.1, 2.4, 3.3)
t95 <- tsquare(tx, tz, 2); t99 <- tsquare(tx, tz, 3)
expect(T, sprintf("\"%.3f\"", t95$h))
near(T, c(t95$est, t99$est), 5e-7)
expect(T, sprintf("20 (2 x %.2f + %.2f) / (root2 x %.1f + %.1f)^2 = %.3f", sum(tx^2), sum(tz^2), sum(tx), sum(tz), t95$h))
# The sample files (12 points of black spruce seedlings, 15 of sugar maple saplings): the
# statistics, the estimates with their standard errors and limits, and the Diggle and
# Byth estimates per hectare (x 10000) with their standard errors over 10000.
T <- "SampleFilesGiveTheHelpTopicsWorkedExamples"
bx <- c(2.35, 4.10, 1.82, 3.07, 5.24, 2.66, 3.91, 1.45, 4.58, 2.93, 3.38, 2.11)
br <- c(1.96, 2.84, 2.20, 1.73, 3.15, 2.48, 2.02, 1.69, 2.77, 2.31, 1.88, 2.56)
b <- byth(bx, br, 2)
expect(T, c(sprintf("\"%.3f\"", c(b$h, b$pi)), sprintf("sum x^2 = %.4f, sum r^2 = %.4f", sum(bx^2), sum(br^2))))
near(T, b$est, 5e-7)
# (the standard error over 10000 to seven significant digits in the exponent form for Byth's
# estimate, too small for its 3 decimals, to seven decimals for the T-square one, as the
# window shows them)
per_ha <- function(e, se) paste0("{\"", sprintf("%.1f", e[9] * 10000), "\", \"", se(e[10] / 10000), "\", ",
                                 quoted(e[11:12] * 10000, "%.1f"), "}")
expect(T, per_ha(b$est, function(v) sub("e", "E", formatC(v, digits = 6, format = "e"))))
sx <- c(1.2, 4.8, 2.5, 0.9, 3.6, 6.2, 2.1, 5.4, 1.7, 3.0, 7.1, 2.8, 1.4, 4.3, 3.9)
sz <- c(2.6, 5.9, 1.8, 4.4, 7.3, 3.1, 2.2, 6.5, 3.7, 1.5, 4.9, 8.0, 2.9, 3.4, 5.6)
s <- tsquare(sx, sz, 2)
expect(T, sprintf("\"%.3f\"", s$h))
near(T, s$est, 5e-7)
expect(T, per_ha(s$est, function(v) sprintf("%.7f", v)))
