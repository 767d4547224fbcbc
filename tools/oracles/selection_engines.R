# Reference values of the multinomial limits engine's tests (CATLIMIT), from Bailey's and
# Goodman's simultaneous limits with the Bonferroni deviate of the program's table,
# independently of the engine.
#     Rscript tools/oracles/selection_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## CATLIMIT
test_file("engines/CATLIMIT/tests/CATLIMIT_test.cpp")
catlimit <- function(u) {
  k <- length(u); N <- sum(u); C <- bonferroni_z(k)^2; C6 <- C / (4 * N)
  x <- pmax(u - 0.5, 0); y <- u + 0.5
  gl <- (C + 2 * x - sqrt(C * (C + 4 * x * (N - x) / N))) / (2 * (N + C))
  gu <- (C + 2 * y + sqrt(C * (C + 4 * y * (N - y) / N))) / (2 * (N + C))
  x <- pmax((u - 0.125) / (N + 0.125), 0); y <- (u + 0.875) / (N + 0.125)
  d <- sqrt(x) - sqrt(C6 * (C6 + 1 - x))
  bl <- ifelse(d > 0, d^2 / (C6 + 1)^2, 0)  # Bailey's lower limit is 0 where the difference is not positive
  bu <- (sqrt(y) + sqrt(C6 * (C6 + 1 - y)))^2 / (C6 + 1)^2
  data.frame(p = u / N, bl = bl, bu = pmin(bu, 1), gl = pmax(gl, 0), gu = pmin(gu, 1))
}
o <- catlimit(c(10, 20, 30, 40))
expect("BaileyAndGoodmanLimitsWorkedByHand", c(o$p), "%.1f")
expect("BaileyAndGoodmanLimitsWorkedByHand", c(o$bl, o$bu, o$gl, o$gu), "%.6f")
expect("WholeReport", c(o$p, o$bl, o$bu, o$gl, o$gu), "%.4f")
expect("WholeReport", sprintf("(Alpha corrected to %.4f", 0.05 / 4))
o <- catlimit(c(1, 1, 2, 2, 2, 2, 2, 2, 3, 3))
expect("BaileyLowerLimitIsZeroWhereTheRootDifferenceIsNotPositive",
       c(o$bl[9], o$gl[c(1, 3, 9)], o$bu[9], o$gu[9]), "%.6f")
o <- catlimit(c(0, 5, 95))
expect("ZeroCountHasLowerLimitsOfExactlyZero", c(o$bu[1], o$gu[1], o$bl[3], o$gu[3]), "%.6f")
