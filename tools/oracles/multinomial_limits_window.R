# Reference values for the tests of the multinomial confidence limits window
# (windows/survival/tests/test_multicl.cpp).
#     Rscript tools/oracles/multinomial_limits_window.R   (prints CHECK lines; see oracle.R)
# Simultaneous 95 % limits of
# multinomial proportions with alpha shared over the k categories: Goodman's (the score
# interval with the Bonferroni chi-squared of 1 df and a continuity correction of 1/2)
# and Bailey's (square-root form with the 1/8 and 7/8 corrections). The Bonferroni
# deviate as the program tabulates it: the rational approximation of the upper
# 0.05 / (2k) normal point rounded to four decimals (bonferroni_z of oracle.R).
source("tools/oracles/oracle.R")
zbon <- bonferroni_z

limits <- function(u) {
  k <- length(u); N <- sum(u); C <- zbon(k)^2; C6 <- C / (4 * N)
  x <- pmax(u - 0.5, 0); y <- u + 0.5
  gll <- (C + 2 * x - sqrt(C * (C + 4 * x * (N - x) / N))) / (2 * (N + C))
  glu <- (C + 2 * y + sqrt(C * (C + 4 * y * (N - y) / N))) / (2 * (N + C))
  bx <- pmax((u - 0.125) / (N + 0.125), 0); by <- (u + 0.875) / (N + 0.125)
  cll <- (sqrt(bx) - sqrt(C6 * (C6 + 1 - bx)))^2 / (C6 + 1)^2
  clu <- (sqrt(by) + sqrt(C6 * (C6 + 1 - by)))^2 / (C6 + 1)^2
  cll[bx < 1e-10] <- 0
  # A table row: count, proportion, Bailey's and Goodman's limits.
  rows <- sprintf("\"%.0f\", %s", u, sapply(seq_len(k), function(i)
    quoted(c(u[i] / N, max(cll[i], 0), min(clu[i], 1), max(gll[i], 0), min(glu[i], 1)), "%.4f")))
  list(rows = rows, alpha = 0.05 / k, z = zbon(k))
}
test_file("windows/survival/tests/test_multicl.cpp")
o <- limits(c(10, 20, 30, 40))
expect("-", o$rows)
expect("-", sprintf("(Alpha corrected to %.4f", o$alpha))
expect("-", sprintf("z_4 = %.4f", o$z))
o <- limits(c(0, 5, 95))       # a zero count, an upper limit near 1
expect("-", o$rows[c(1, 3)])
o <- limits(c(14, 37, 22, 9, 51, 3))  # the sample file MultiCL.in: bird nests in six habitat types
expect("-", o$rows[5:6])
