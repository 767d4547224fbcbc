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
