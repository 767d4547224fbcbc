# Reference values of the worked examples in the help topics of the stopping rule,
# adaptive sampling and ranked set sampling windows, from their sample files (the
# windows' tests take theirs from tools/oracles/pattern_windows.R).
#     Rscript tools/oracles/sampling_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

# ---- Stopping rules ---------------------------------------------------------------
# Kuno: variance = A(1) mean + A(2) mean^2 (with a constant the rule does not use), stop
# line A(1) / (D^2 - A(2) / n) with D = standard error / density, negative: continue.
# Green: Taylor's power law log(variance) = b log(mean) + log(A), stop line
# (D^2 / A)^(1 / (b - 2)) n^((b - 1) / (b - 2)), below 1: continue.
# The stop lines shown in whole counts, thousands grouped.
whole <- function(v) formatC(round(v), format = "d", big.mark = ",")
stopping <- function(m, s2, density, se) {
  D <- se / density
  k <- coef(lm(s2 ~ m + I(m^2))); g <- coef(lm(log10(s2) ~ log10(m)))
  b <- g[[2]]; A <- 10^g[[1]]
  list(a = k[2:3], kuno = function(n) k[[2]] / (D^2 - k[[3]] / n),
       b = b, A = A, green = function(n) (D^2 / A)^(1 / (b - 2)) * n^((b - 1) / (b - 2)))
}
test_file("resources/help/Sequential_Stopping_Rule_Kuno.rtf")
o <- stopping(c(1.2, 2.5, 3.8, 5.1, 7.4, 9.0, 12.3, 15.6), c(2.1, 4.6, 9.5, 13.2, 26.8, 33.9, 62.4, 89.5), 6, 1.2)
stopifnot(all(o$kuno(1:6) < 0))  # "Continue sampling!"
expect("-", sprintf("a slope of %.4f and a Y-intercept of %.4f", o$a[1], o$a[2]))
expect("-", sprintf("Row 7 reads %s and row 8 reads %s", whole(o$kuno(7)), whole(o$kuno(8))))
expect("-", sprintf("after 10 leaves you may stop once more than %s aphids have been counted, after 20 leaves more than %s, and after 50 leaves more than %s",
                    whole(o$kuno(10)), whole(o$kuno(20)), whole(o$kuno(50))))
test_file("resources/help/Sequential_Stopping_Rule_Green.rtf")
o <- stopping(c(0.8, 1.5, 2.6, 4.1, 6.3, 9.7), c(1.25, 3.4, 6.8, 14.9, 24.2, 51.3), 4, 0.8)
expect("-", sprintf("a slope of %.4f and a Y-intercept of %.4f", o$b, o$A))
expect("-", sprintf("starts at %s for a single tip and falls to %s after 2 tips, %s after 10 tips, %s after 20 and %s after 200",
                    whole(o$green(1)), whole(o$green(2)), whole(o$green(10)), whole(o$green(20)), whole(o$green(200))))

# ---- Adaptive cluster sampling ----------------------------------------------------
# Each network counts as one unit with w = organisms / units, each empty unit as 0;
# n = empty units + networks; variance of the mean from the networks' w only:
# with replacement SS / ((n - 1) n), without SS (N - n) / (n N (n - 1)); limits with the
# program's t (3 decimals) for n - 1 degrees of freedom.
adaptive <- function(name, N, empty, units, organisms, t) {
  w <- organisms / units
  n <- empty + length(w)
  mean <- sum(w) / n
  ss <- sum((w - mean)^2)
  v <- ss * (N - n) / (n * N * (n - 1))  # without replacement
  # The window shows a lower limit below 0 raised to 0; the topic gives the formula's value after.
  expect("-", sprintf("a mean of %.5f sea stars per quadrat, a variance of %.6f and a standard error of %.6f (Eq. 8.38), limits %.5f to %.5f (t = %.3f with %d degrees of freedom), and %d units counted",
                      mean, v, sqrt(v), max(0, mean - t * sqrt(v)), mean + t * sqrt(v), t, n - 1, n))
  expect("-", sprintf("The formula puts the lower limit at %.5f", mean - t * sqrt(v)))
}
test_file("resources/help/Adaptive_Sampling.rtf")
adaptive("Adapt.in", 200, 9, c(5, 3, 8), c(34, 11, 62), 2.201)

# ---- Ranked set sampling ----------------------------------------------------------
# y: cycles in rows, ranks in columns. Standard error sqrt(sum of rank variances /
# (M^2 NR)), limits with the program's t for M NR - 1 degrees of freedom, relative
# precision M var(all) / sum of rank variances.
ranked <- function(name, y, t) {
  M <- ncol(y); NR <- nrow(y)
  v <- as.vector(t(y))
  s2 <- apply(y, 2, var)
  se <- sqrt(sum(s2) / (M^2 * NR))
  expect("-", sprintf("%.5f, limits %.5f to %.5f (t = %.3f with %d degrees of freedom) and a relative precision of %.2f",
                      se, mean(v) - t * se, mean(v) + t * se, t, M * NR - 1, M * var(v) / sum(s2)))
  expect("-", sprintf("%.5f", mean(v)))
}
test_file("resources/help/Ranked_Set_Sampling.rtf")
ranked("RankSet.in", rbind(c(12.4, 18.9, 25.3, 36.8), c(10.1, 17.2, 27.9, 33.5), c(14.6, 20.3, 24.8, 41.2),
                           c(9.8, 16.5, 29.4, 38.7), c(13.2, 21.7, 26.1, 35.0)), 2.093)
