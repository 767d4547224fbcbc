# Reference values for the tests of the multinomial confidence limits window. Run once
# with Rscript (base R); the tests hold the printed numbers. Simultaneous 95 % limits of
# multinomial proportions with alpha shared over the k categories: Goodman's (the score
# interval with the Bonferroni chi-squared of 1 df and a continuity correction of 1/2)
# and Bailey's (square-root form with the 1/8 and 7/8 corrections). The Bonferroni
# deviate as the program tabulates it: the rational approximation of the upper
# 0.05 / (2k) normal point rounded to four decimals.
options(digits = 10)

zbon <- function(k) {
  tt <- sqrt(-2 * log(0.05 / (2 * k)))
  round(tt - (2.515517 + 0.802853 * tt + 0.010328 * tt^2) / (1 + 1.432788 * tt + 0.189269 * tt^2 + 0.001308 * tt^3), 4)
}

limits <- function(u) {
  k <- length(u); N <- sum(u); C <- zbon(k)^2; C6 <- C / (4 * N)
  x <- pmax(u - 0.5, 0); y <- u + 0.5
  gll <- (C + 2 * x - sqrt(C * (C + 4 * x * (N - x) / N))) / (2 * (N + C))
  glu <- (C + 2 * y + sqrt(C * (C + 4 * y * (N - y) / N))) / (2 * (N + C))
  bx <- pmax((u - 0.125) / (N + 0.125), 0); by <- (u + 0.875) / (N + 0.125)
  cll <- (sqrt(bx) - sqrt(C6 * (C6 + 1 - bx)))^2 / (C6 + 1)^2
  clu <- (sqrt(by) + sqrt(C6 * (C6 + 1 - by)))^2 / (C6 + 1)^2
  cll[bx < 1e-10] <- 0
  cat("k", k, " z", zbon(k), " alpha", 0.05 / k, "\n")
  print(round(data.frame(u, p = u / N, cll = pmax(cll, 0), clu = pmin(clu, 1), gll = pmax(gll, 0),
                         glu = pmin(glu, 1)), 8))
}

cat("== Counts 10, 20, 30, 40\n")
limits(c(10, 20, 30, 40))
cat("== Counts 0, 5, 95 (a zero count, an upper limit near 1)\n")
limits(c(0, 5, 95))
cat("== Sample file MultiCL.in: bird nests in six habitat types\n")
limits(c(14, 37, 22, 9, 51, 3))
