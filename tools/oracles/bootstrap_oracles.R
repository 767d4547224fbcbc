# Reference values and timings for the bootstrapped-mean engine (RESAMEAN).
#     Rscript tools/oracles/bootstrap_oracles.R             prints CHECK lines (see oracle.R)
#     Rscript tools/oracles/bootstrap_oracles.R --timings   also times R's boot()
# 1. The mean, the standard deviation and the plain percentile interval of the bootstrapped
#    mean of the test sample, which the engine's tests compare with loosely (its limits are
#    bias-adjusted, and its resamples come from its own generator).
# 2. Two observations: the mean -+ t sqrt(SS)/sqrt(2) with Student's t for one degree of
#    freedom to three decimals (qt), the lower limit raised to 0.
# 3. With --timings, the time of R's boot() for the same work (5000 resamples of the mean),
#    set beside the engine's benchmark in the README's performance notes.
source("tools/oracles/oracle.R")
test_file("engines/RESAMEAN/tests/RESAMEAN_test.cpp")
x <- c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 6.0, 3.9, 4.1)
set.seed(2024)
q <- quantile(replicate(5000, mean(sample(x, replace = TRUE))), c(0.025, 0.975))
expect("BootstrapOfASample", c(mean(x), sd(x)), "%.7g")
expect("BootstrapOfASample", q, "%.2f")
t1 <- round(qt(c(0.95, 0.975, 0.995), 1), 3)
two <- function(x, t) { m <- mean(x); h <- t * sqrt(sum((x - m)^2)) / sqrt(2); c(max(0, m - h), m + h) }
T <- "TwoObservationsTakeStudentsTWithOneDegreeOfFreedom"
expect(T, c(two(c(4, 6), t1[2])[2], two(c(4, 6), t1[3])[2], two(c(4, 6), t1[1])[2]), "%.3f")
expect(T, c(two(c(4, 6), t1[2]), two(c(4, 6), t1[3]), two(c(4, 6), t1[1])), "%.5f")
expect(T, c(two(c(1000, 1040), t1[2]), two(c(-100, -98), t1[2]), two(c(-1, 5), t1[1])), "%.5f")
expect(T, c(two(c(1000, 1040), t1[2]), two(c(-100, -98), t1[2])), "%.3f")

# 4. The windows' values. The bootstrapped-means window: two observations 4 and 6 at each
#    level (mean 5, limits 0 to 5 + t), and its sample file, 20 bank vole masses, whose
#    runs vary a little with the generator: the mean, sd and the percentile limits of
#    20000 resampled means, each within the test's tolerance of the topic's value. The
#    diversity bootstrap window's sample file (240 beetles): the measures of the sample,
#    1-D (Simpson's unbiased form), 1/D, H' and N1 in bits, Brillouin's H in bits, and the
#    means and percentile limits of 5000 resamples of its individuals, each within the
#    test's tolerance of the topic's value.
test_file("windows/survival/tests/test_bootstr.cpp")
expect("-", sprintf("0 to %.3f", 5 + t1[c(2, 1, 3)]))
expect("-", quoted(c(5, 0, 5 + t1[2]), "%.5f"))
expect("-", quoted(c(5, 0, 5 + t1[1]), "%.5f"))
expect("-", quoted(c(5, 0, 5 + t1[3]), "%.5f"))
voles <- c(18.2, 21.5, 19.8, 23.1, 17.4, 20.6, 22.8, 16.9, 19.2, 24.3, 18.7, 21.0, 20.1, 17.8, 22.4, 19.5, 25.6, 18.1,
           20.9, 21.7)
set.seed(2024)
q <- quantile(replicate(20000, mean(sample(voles, replace = TRUE))), c(0.025, 0.975))
expect("-", sprintf("mean %.2f, sd %.5f", mean(voles), sd(voles)))
expect("-", c(sprintf("limits %.2f to", q[1]), sprintf("%.2f at 95 %%", q[2])))
T <- "SampleFileRunsToTheHelpTopicsNumbers"
near(T, mean(voles), 0.02 / 21)
near(T, q, 0.1 / 22)
test_file("windows/community/tests/test_divboot.cpp")
measures <- function(n) {
  n <- n[n > 0]; N <- sum(n); p <- n / N
  c(1 - sum(n * (n - 1)) / (N * (N - 1)), 1 / sum(p^2), -sum(p * log2(p)), 2^(-sum(p * log2(p))),
    (lfactorial(N) - sum(lfactorial(n))) / (N * log(2)))
}
beetles <- c(84, 51, 37, 22, 15, 11, 8, 5, 3, 2, 1, 1)
ind <- rep(seq_along(beetles), beetles)
set.seed(2024)
boots <- replicate(5000, measures(tabulate(sample(ind, replace = TRUE), length(beetles))))
m <- measures(beetles)
expect("-", c(sprintf("1-D %.4f", m[1]), sprintf("1/D %.3f", m[2]), sprintf("H' %.3f bits", m[3]),
              sprintf("N1 %.3f", m[4]), sprintf("%.3f bits", m[5])))
b <- rowMeans(boots)
expect("-", c(sprintf("average %.3f, %.2f, %.3f,", b[1], b[2], b[3]), sprintf("%.2f, %.3f (set.seed(2024)", b[4], b[5])))
within <- c(0.01, 0.05, 0.015, 0.1, 0.015)
T <- "SampleFileRunsToTheHelpTopicsNumbers"
for (k in 1:5) {
  est <- c(mean(boots[k, ]), quantile(boots[k, ], c(0.025, 0.975)))
  for (v in est) near(T, v, within[k] / max(1, abs(v)))
}

if (!("--timings" %in% commandArgs(trailingOnly = TRUE))) quit(save = "no")

library(boot)
set.seed(1)
for (n in c(10, 100, 9000)) {
  y <- rnorm(n, 20, 4)
  reps <- if (n == 9000) 3 else 10
  tt <- numeric(reps)
  for (i in 1:reps) tt[i] <- system.time(boot(y, function(d, i) mean(d[i]), R = 5000))[["elapsed"]]
  cat(sprintf("boot, N = %d: %.4f s per run (median of %d, fastest %.4f), %.2f us per resample\n", n, median(tt),
              reps, min(tt), 1e6 * median(tt) / 5000))
}
