# Reference values of the tests of rarefaction (SUBSAMSP), the jackknife estimate of
# richness (JACKSPP), the logarithmic series (ALPHADIV) and the lognormal fit (DOUBLING),
# from base R and vegan, independently of the engines.
#     Rscript tools/oracles/richness_abundance.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(vegan))

## SUBSAMSP: rarefy(x, n, se = TRUE), the variance being se^2.
test_file("engines/SUBSAMSP/tests/SUBSAMSP_test.cpp")
rare <- function(x, n) { r <- rarefy(x, n, se = TRUE); rbind(E = r[1, ], VAR = r[2, ]^2) }
near("AgainstVeganRarefy", rare(c(20, 10, 6, 3, 2, 1, 1, 1, 1), c(5, 10, 20, 30, 44, 45)), 1e-9)
T <- "SpeciesThatCannotBeAbsentStillCountInTheVariance"
near(T, c(rare(c(5, 5), 5), rare(c(10, 5, 3, 1, 1), 19), rare(c(4, 4, 2), 3)), 1e-9)
r <- rare(c(4, 4, 2), 3)
expect("WholeReport", c(r, sqrt(r[2])), "%.4f")

## JACKSPP: specpool()$jack1 of the two tables (sites as rows); the variance
## ((Q - 1)/Q)(sum m^2 f_m - k^2/Q) written out, limits with the tabled t (3.182, 2.776).
test_file("engines/JACKSPP/tests/JACKSPP_test.cpp")
jack <- function(q, t) {
  Q <- nrow(q); inc <- q > 0; uniq <- colSums(inc) == 1
  m <- rowSums(inc[, uniq, drop = FALSE]); k <- sum(uniq)
  est <- specpool(q)$jack1; sd <- sqrt((Q - 1) / Q * (sum(m^2) - k^2 / Q))
  c(est = est, sd = sd, lo = est - t * sd, hi = est + t * sd)
}
j <- jack(rbind(c(1, 0, 0), c(1, 0, 0), c(0, 1, 0), c(0, 0, 1)), 3.182)
expect("TwoUniqueSpeciesInTwoQuadrats", c(j[1], 3.182), "%.4g")
near("TwoUniqueSpeciesInTwoQuadrats", j[2], 1e-7)
j <- jack(rbind(c(3, 0, 1, 0, 2), c(1, 1, 0, 0, 0), c(0, 2, 0, 0, 4), c(2, 0, 0, 5, 1), c(0, 0, 0, 0, 3)), 2.776)
expect("FiveQuadratsAndARowOfZeros", j[1], "%.2g")
near("FiveQuadratsAndARowOfZeros", c(j[2]^2, j[3:4]), 1e-6)

## ALPHADIV: the root of S = alpha ln(1 + N/alpha) (x = N/(N + alpha)), against which the
## engine's stepped x may pass by one step.
test_file("engines/ALPHADIV/tests/ALPHADIV_test.cpp")
logseries <- function(N, S) {
  a <- uniroot(function(a) a * log(1 + N / a) - S, c(1e-6, 1e9), tol = 1e-13)$root
  c(alpha = a, x = N / (N + a))
}
roots <- sapply(list(c(100, 20), c(1000, 48), c(20950, 1000), c(120, 100)), function(p) logseries(p[1], p[2]))
near("HundredIndividualsInTwentySpecies", roots[1, 1], 1e-9)
near("AlphaWithinOneStepOfTheRoot", roots[1, 2:4], 1e-9)
# The engine's own step for (100, 20): x = 0.93 + 0.0001 (both 32-bit), alpha, variance
# alpha ln 2/(ln(x/(1 - x)) - 1)^2 with ln 2 as a 32-bit real, limits -+ 1.96 SE.
x <- f32(0.93) + f32(0.0001)
alpha <- 100 * (1 - x) / x
v <- alpha * f32(log(2)) / (log(x / (1 - x)) - 1)^2
step <- c(x, alpha, v, sqrt(v), alpha - 1.96 * sqrt(v), alpha + 1.96 * sqrt(v))
near("HundredIndividualsInTwentySpecies", step, 1e-9)
expect("WholeReport", step[2:6], "%.4f")
expect("WholeReport", x, "%.7f")
# N/S beyond the steps of x: the root in double precision (ln(1 + N/alpha) as
# ln N - ln alpha + log1p(alpha/N)), the variance alpha ln 2/(ln N - ln alpha - 1)^2 and
# the 95 % limits.
deep <- function(N, S) {
  f <- function(la) exp(la) * (log(N) - la + log1p(exp(la) / N)) - S
  a <- exp(uniroot(f, c(-30, 30), tol = 1e-14)$root)
  v <- a * log(2) / (log(N) - log(a) - 1)^2
  c(alpha = a, var = v, lo = a - 1.96 * sqrt(v), hi = a + 1.96 * sqrt(v), tail = a / (N + a))
}
d <- sapply(list(c(1e9, 100), c(2e6, 10), c(1e40, 100), c(1e308, 98)), function(p) deep(p[1], p[2]))
near("NumbersOfIndividualsBeyondTheStepsAreSolvedInDoublePrecision", d[1:4, ], 1e-10)
big <- deep(3e7, 3)
near("RatiosBeyondTheSeriesAreSaidInTheReport", big["alpha"], 1e-10)
near("RatiosBeyondTheSeriesAreSaidInTheReport", big["tail"], 1e-14)
test_file("engines/ALPHADIV/tests/logseries_test.cpp")
near("FirstStepPastTheRoot", c(alpha, roots[1, 2:3]), 1e-9)
near("StartsPastTheRootStepDown", c(roots[2, 4], roots[1, 4]), 1e-9)
# SEI: E1(0.5), E1(2) and E1(1) by integrate.
E1 <- function(y) integrate(function(u) exp(-y * u) / u, 1, Inf, rel.tol = 1e-10)$value
near("ApproximationsOfTheExponentialIntegral", c(E1(0.5), E1(2)), 1e-9)
near("ApproximationsOfTheExponentialIntegral", E1(1), 1e-7)
test_file("engines/ALPHADIV/tests/ALPHADIV_test.cpp")
# x as the engine steps it: the start of its table, steps of 0.0001, 0.00001 above 0.95
# and 0.000001 above 0.985 (all 32-bit), up to the first x past the root.
TX <- f32(c(0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.985,
            0.99, 0.991, 0.992, 0.993, 0.994, 0.995, 0.996, 0.997, 0.998, 0.999, 0.9992, 0.9994,
            0.9996, 0.9998, 0.9999, 0.99995, 0.99999, 0.999995, 0.999999))
TN <- f32(c(1.443, 1.637, 1.938, 2.483, 2.987, 3.909, 4.198, 4.551, 4.995, 5.567, 6.34, 7.458,
            9.214, 12.53, 15.63, 21.47, 23.38, 25.68, 28.58, 32.38, 37.48, 45.11, 57.21, 80.33,
            144.6, 175.1, 224.5, 319.4, 586.9, 1086, 2020, 8696, 16390, 71430))
engineX <- function(N, S) {
  k <- 2; while (k <= 34 && !(N / S < TN[k])) k <- k + 1
  x <- TX[min(k, 34) - 1]
  z <- function(x) -((1 - x) / x) * log(1 - x)
  while (!(S / N > z(x))) x <- x + if (x > f32(0.985)) f32(1e-6) else if (x > f32(0.95)) f32(1e-5) else f32(1e-4)
  x
}
# Whittaker plots: the roots n_i of alpha E1(n y) = i with the engine's alpha,
# y = ln(1 + alpha/N), and the roots scaled to sum N.
plot <- function(N, S, ranks) {
  x <- engineX(N, S); alpha <- N * (1 - x) / x; y <- log(1 + alpha / N)
  n <- sapply(1:S, function(i) uniroot(function(n) alpha * E1(n * y) - i, c(1e-9, N), tol = 1e-12)$root)
  c(x, alpha, rbind(n[ranks], (n * N / sum(n))[ranks]))
}
near("HundredIndividualsInTwentySpecies", plot(100, 20, 1:20)[-(1:2)], 1e-8)
near("LargeSampleWhosePlotSearchesGoFar", plot(100000, 300, c(1, 2, 3, 10, 50, 100, 200, 299, 300)), 1e-8)

## DOUBLING: Cohen's fit of a lognormal truncated at log10 0.5: theta from its definition
## (xi found by uniroot on gamma), the sample variance with n - 1, pnorm for Phi.
test_file("engines/DOUBLING/tests/cohen_test.cpp")
gam <- function(xi) {
  Q <- dnorm(xi) / pnorm(xi, lower.tail = FALSE)
  (1 - Q * (Q - xi)) / (Q - xi)^2
}
theta <- function(g) {
  xi <- uniroot(function(xi) gam(xi) - g, c(-30, 30), tol = 1e-14)$root
  Q <- dnorm(xi) / pnorm(xi, lower.tail = FALSE)
  Q / (Q - xi)
}
k <- c(10, 100, 229, 230, 441, 657, 800, 810)
th <- sapply(0.049 + k / 1000, theta)
expect("TableRowsFromTheDefinition", sprintf(c("%.6e", "%.6e", rep("%.7g", 6)), th))
near("LowerTailOfTheNormal", pnorm(1), 1e-7)
test_file("engines/DOUBLING/tests/DOUBLING_test.cpp")
# Two thousand species of 1000 to 1999: gamma below the table (theta 0), so the fit is the
# sample's mean and variance of log10 abundance.
a <- rep(c(1000, 1100, 1250, 1400, 1600, 1800, 1999), length.out = 2000)
T <- "ManySpeciesOfLikeAbundanceKeepTheDigitsOfTheirVariance"
near(T, c(mean(log10(a)), var(log10(a))), 1e-12)
expect(T, c(sum(a), var(log10(a))), c("%.0f", "%.5f"))
cohen <- function(a) {
  a <- a[a >= 1 & a < 32768]
  y <- log10(a); n <- length(y); m <- mean(y); s2 <- var(y); x0 <- log10(0.5)
  g <- s2 / (m - x0)^2; th <- theta(g)
  cs <- m - th * (m - x0); css <- s2 + th * (m - x0)^2; sd <- sqrt(css)
  st <- n / (1 - pnorm((x0 - cs) / sd))
  up <- c(0.5, 2^(1:15) - 0.5)
  cum <- st * pnorm((log10(up) - cs) / sd)
  list(cs = cs, css = css, st = st, expected = c(cum[1], diff(cum)), below = pnorm((log10(32767.5) - cs) / sd))
}
o <- cohen(c(1, 2, 3, 4, 7, 8, 15, 16, 31, 32))
near("TenSpeciesInSixOctaves", c(o$cs, o$css, o$st), 1e-10)
expect("TenSpeciesInSixOctaves", o$expected, "%.6g")
expect("WholeReport", o$cs, "%.4f")
expect("WholeReport", o$css, "%.5f")
o <- cohen(c(1, 1, 1, 2, 2, 3, 4, 5, 6, 8, 9, 12, 15, 20, 25, 40, 60, 100, 150, 400))
near("TwentySpeciesWithAWideSpread", c(o$cs, o$css, o$st, o$below), 1e-10)
expect("TwentySpeciesWithAWideSpread", o$expected, "%.6g")
