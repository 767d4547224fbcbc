# Reference values and timings for the bootstrapped-mean engine (RESAMEAN).
#     Rscript tools/oracles/bootstrap_oracles.R
# 1. The plain percentile interval of the bootstrapped mean of the test sample, which the
#    engine's tests compare with loosely (its limits are bias-adjusted, and its resamples
#    come from its own generator).
# 2. The time of R's boot() for the same work (5000 resamples of the mean), set beside
#    the engine's benchmark in the README's performance notes.
x <- c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 6.0, 3.9, 4.1)
set.seed(2024)
q <- quantile(replicate(5000, mean(sample(x, replace = TRUE))), c(0.025, 0.975))
cat(sprintf("mean %.6f  sd %.6f  4 sd / sqrt(50000) %.6f\n", mean(x), sd(x), 4 * sd(x) / sqrt(50000)))
cat(sprintf("percentile interval (95 %%): %.4f %.4f\n", q[1], q[2]))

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
