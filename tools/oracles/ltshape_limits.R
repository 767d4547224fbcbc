# Reference values of the shape-restricted line transect engine's limit search tests
# (LTSHAPE: engines/LTSHAPE/tests/limit_search_test.cpp), from the method as its
# description gives it, independently of the engine.
#     Rscript tools/oracles/ltshape_limits.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
test_file("engines/LTSHAPE/tests/limit_search_test.cpp")
# A 32-bit literal as the test writes it: 4 as 4.0f, 0.15 as 0.15f.
lit32 <- function(v) { s <- sprintf("%.6g", v); ifelse(grepl("[.e]", s), paste0(s, "f"), paste0(s, ".0f")) }

## Start values of the searches: two Poisson deviations either side of the expected count
## in class 1, BBB -+ 2 sqrt(BBB), over 2 x TRANSL x STEP; the lower start at least the
## bottom of the grid, the upper at most its top.
pick <- function(bound, bbb, transl = 10, step = 1, top = 100)
  c(max((bbb - 2 * sqrt(bbb)) / (2 * transl * step), bound), min((bbb + 2 * sqrt(bbb)) / (2 * transl * step), top))
for (case in list(c(0, 100), c(4.5, 100), c(0, 1)))
  expect("TwoPoissonDeviationsAroundTheClassOneCount",
         paste0("{", paste(lit32(c(case, pick(case[1], case[2]))), collapse = ", "), "}"))
expect("TwoPoissonDeviationsAroundTheClassOneCount", sprintf("capped at %.1f", pick(0, 100, top = 5.5)[2]))

## The weighted line: weights T / sum(T), least squares (lm with weights).
wline <- function(t, x, y) { f <- coef(lm(y ~ x, weights = t)); c(a = f[[1]], b = f[[2]]) }
l <- wline(c(1, 1, 2), c(0, 1, 2), c(0, 3, 1))
expect("WeightedLinesByHand", sprintf("%.1ff / 11.0f, %.1ff / 11.0f", l[["a"]] * 11, l[["b"]] * 11))
w <- c(1, 1, 2) / 4; mx <- sum(w * c(0, 1, 2)); my <- sum(w * c(0, 3, 1))
expect("WeightedLinesByHand", sprintf("%.4f", c(sum(w * (c(0, 1, 2) - mx)^2), sum(w * (c(0, 1, 2) - mx) * (c(0, 3, 1) - my)))))
expect("WeightedLinesByHand", sprintf("mean y %.2f", my))

## Negative binomial parameters of the counts per transect for a trial mean E per unit
## length: the observed mean m = total count / total length, the variance per unit length
## S = sum((n - m L)^2 / L) / (NTRAN - 3), at least m; moved to the trial mean by the
## method's correction V = S - (2S/E - 1)(m - E) - (m - E)^2 (K2 + 3 - K1^2)(S/NTRAN)/K2
## with K1^2 = (2S/E - 1)^2/S and K2 = (1 + 6 (S/E)(S/E - 1))/S; then alpha =
## E^2 Lbar/(V - E) and beta = (V - E)/(Lbar E), Lbar the mean length, each transect's
## scale beta x its length.
nb <- function(E, counts, len) {
  n <- length(counts); m <- sum(counts) / sum(len)
  S <- max(sum((counts - m * len)^2 / len) / (n - 3), m)
  K1sq <- (2 * S / E - 1)^2 / S; K2 <- (1 + 6 * (S / E) * (S / E - 1)) / S; d <- m - E
  V <- S - (2 * S / E - 1) * d - d^2 * (K2 + 3 - K1sq) * (S / n) / K2
  Lbar <- mean(len)
  c(S = S, V = V, alpha = E^2 * Lbar / (V - E), beta = (V - E) / (Lbar * E), p = (V - E) / (Lbar * E) * len[1])
}
counts <- c(2, 10, 4, 20, 6); len <- rep(10, 5)
o <- nb(0.84, counts, len)
expect("NegativeBinomialParameters", sprintf("= %.2f", o[["S"]]))
near("NegativeBinomialParameters", o[c("alpha", "p")], 1e-9)
o <- nb(1.2, counts, len)
near("NegativeBinomialParameters", o[c("V", "alpha", "beta", "p")], 1e-9)

## The searches on a grid of points 0.125 k, k = 1..9, where every refit at point 7 and
## below falls below the estimate and every refit at point 8 and above falls above it.
## Each search tries the start point and the next one up, then steps one point from the
## last trial: the lower search (share of refits above the estimate) up after a trial
## with no refit above and down after one with all above; the upper search (share below)
## down after a trial with none below and up after one with all below; 25 trials of 40
## refits. The limit: where the line through asin(sqrt(share)) at the points tried,
## weighted by their trials, meets asin(sqrt(0.025)).
search <- function(start, beyond, away, trials = 25, perc = 0.025) {
  k <- c(start, start + 1)
  while (length(k) < trials) { last <- k[length(k)]; k <- c(k, if (beyond(last)) last - away else last + away) }
  tab <- table(k); p <- as.numeric(names(tab))
  l <- wline(as.numeric(tab), 0.125 * p, asin(sqrt(as.numeric(beyond(p)))))
  (asin(sqrt(perc)) - l[["a"]]) / l[["b"]]
}
T <- "StartPairsAndStepsWhenEveryRefitFallsOnOneSide"
lower <- search(1, function(p) p >= 8, 1)   # every refit above from point 8 up
upper <- search(8, function(p) p <= 7, -1)  # every refit below from point 7 down
near(T, c(lower, upper), 2e-9)

## NMAKER's simulated counts, against their distributions: Poisson counts with mean 0.5 x
## length (lengths 10 and 30: 5 and 15), whose variance is the mean; gamma-mixed counts of
## shape 2 and scale 2.5 x length / 10 (mean 5 per 10 units), a negative binomial whose
## variance is mean + mean^2/shape; the tolerances the test allows (5 standard errors of the
## mean of 20000 draws, 5 % of the variance; 0.1 and 1.0 for the mixed counts).
T <- "PoissonAndGammaMixedCounts"
set.seed(57)
pois <- sapply(c(10, 30), function(L) { y <- rpois(20000, 0.5 * L); c(mean(y), var(y)) })
for (i in 1:2) { lambda <- 0.5 * c(10, 30)[i]; stopifnot(abs(pois[1, i] - lambda) < 5 * sqrt(lambda / 20000),
                                                          abs(pois[2, i] - lambda) < 0.05 * lambda) }
mixed <- rnbinom(20000, size = 2, mu = 2 * 2.5)
stopifnot(abs(mean(mixed) - 5) < 0.1, abs(var(mixed) - (5 + 25 / 2)) < 1)
expect(T, sprintf("%.1f + %.1f / 2.0, 1.0", 2 * 2.5, (2 * 2.5)^2))
