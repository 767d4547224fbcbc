# Reference values of the sampling-design engines' tests, from the published formulas in
# R, independently of the engines.
#     Rscript tools/oracles/sampling_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## LYRMEAN: the stratified mean and total with their standard errors (finite population
## corrections), Satterthwaite's degrees of freedom with g = N (N - n)/n, limits with the
## tabled t for the whole degrees of freedom; for proportions the variance
## sum N^2 (N - n)/(N - 1) p q/(n - 1) / N_total^2 with s^2 = p q/(n - 1); the sample
## sizes: proportional allocation t^2 S3/D^2 (t = 2) and its finite correction, optimal
## allocation for a fixed cost (C - c0) sum(N S/sqrt(c))/sum(N S sqrt(c)) and for a fixed
## precision (sum W S sqrt(c))(sum W S/sqrt(c))/((d/t)^2 + S3/N), Neyman's without costs.
test_file("engines/LYRMEAN/tests/LYRMEAN_test.cpp")
strat <- function(N, n, m, v, prop = FALSE, code = 2) {
  W <- N / sum(N); s2 <- if (prop) m * (1 - m) / (n - 1) else v
  var <- if (prop) sum(N^2 * (N - n) / (N - 1) * s2) / sum(N)^2 else sum(W^2 * s2 / n * (1 - n / N))
  g <- N * (N - n) / n; df <- sum(g * s2)^2 / sum(g^2 * s2^2 / (n - 1))
  t <- t3(floor(df), code); xst <- sum(W * m); se <- sqrt(var)
  c(xst = xst, se = se, tot = sum(N) * xst, set = sum(N) * se, df = df, xl = xst - t * se, xu = xst + t * se,
    zl = sum(N) * (xst - t * se), zu = sum(N) * (xst + t * se), S3 = sum(W * s2))
}
o <- strat(c(100, 200), c(10, 20), c(5, 8), c(4, 9))
T <- "MeansWithProportionalAllocationWholeReport"
near(T, o[c("se", "set", "df", "xl", "xu", "zl", "zu")], 1e-6)
en <- 4 * o[["S3"]] / 0.5^2
near(T, c(en, en / (1 + en / 300)), 1e-7)
expect("-", c(o["xst"], o["xl"], o["xu"]), "%.6f")
expect("-", o["se"], "%.7f")
expect("-", o[c("zl", "zu")], "%.4f")
p <- strat(c(100, 200), c(10, 20), c(0.2, 0.5), NULL, prop = TRUE)
near("ProportionsWithoutAllocationWholeReport", p[c("se", "set", "df", "xl", "xu")], 1e-6)
expect("ProportionsWithoutAllocationWholeReport", p[c("xl", "xu")], "%.6f")
en <- 4 * p[["S3"]] / 0.1^2
near("ProportionsFeedPqOverNMinusOneIntoTheAllocation", en, 1e-7)
o90 <- strat(c(100, 200), c(10, 20), c(5, 8), c(4, 9), code = 1)
near("CodesOutsideTheirListsTakeTheirDefaults", o90[c("xl", "zu")], 1e-7)
expect("CodesOutsideTheirListsTakeTheirDefaults", o90[c("xl", "xu")], "%.6f")
# Allocations, costs (1, 4), standard deviations (2, 3).
N <- c(100, 200); W <- N / 300; S <- c(2, 3); cost <- c(1, 4); S3 <- sum(W * S^2)
fixed_cost <- (100 - 10) * sum(N * S / sqrt(cost)) / sum(N * S * sqrt(cost))
fixed_prec <- function(z) sum(W * S * sqrt(cost)) * sum(W * S / sqrt(cost)) / ((0.5 / z)^2 + S3 / 300)
neyman <- sum(W * S)^2 / ((0.5 / 2)^2 + S3 / 300)
near("OptimalAllocations", c(fixed_cost, fixed_prec(2), fixed_prec(1.67), neyman), 2e-7)
expect("OptimalAllocations", sprintf("needed =%12.1f", c(fixed_cost, fixed_prec(2), fixed_prec(1.67), neyman)))
expect("OptimalAllocations", sprintf("n =%11.1f", c(fixed_cost * N * S / sqrt(cost) / sum(N * S / sqrt(cost)),
                                                  neyman * N * S / sum(N * S))))

## ORDERSAM: ranked set sampling: the mean of all measurements, var() of each rank over
## the cycles, SE = sqrt(sum(var)/(M^2 NR)), limits mean -+ t SE with the tabled t for
## M NR - 1 degrees of freedom, relative precision M var(all)/sum(var), sd(all).
test_file("engines/ORDERSAM/tests/ORDERSAM_test.cpp")
rss <- function(cycles, code = 2, f = identity) {
  y <- f(do.call(rbind, cycles)); M <- ncol(y); NR <- nrow(y)
  rv <- apply(y, 2, var); se <- sqrt(sum(rv) / (M^2 * NR)); t <- t3(M * NR - 1, code); m <- mean(y)
  c(mean = m, se = se, lo = m - t * se, hi = m + t * se, rp = M * var(c(y)) / sum(rv), sd = sd(c(y)))
}
report <- function(T, o) {
  expect(T, sprintf("%-22s%12.5f", c("     Mean", "     Standard Error", "        Lower C.L.", "        Upper C.L."),
                    o[c("mean", "se", "lo", "hi")]))
  expect(T, sprintf("     Standard Deviation %14.5f", o["sd"]))
}
o <- rss(list(c(1, 3), c(2, 5)))
near("TwoRanksWholeReport", o[c("se", "lo", "hi", "rp")], 1e-6)
report("TwoRanksWholeReport", o)
o <- rss(list(c(1.5, 2.25, 3, 4.5, 5, 6.5, 7.25), c(1, 2, 3.5, 4, 5.5, 6, 7), c(2, 2.5, 3.5, 5, 5, 7, 8.5)))
near("SevenRanksContinueOnASecondRecordWholeReport", o[c("mean", "se", "lo", "hi", "rp")], 1e-6)
report("SevenRanksContinueOnASecondRecordWholeReport", o)
o <- rss(list(c(2, 4, 7), c(1, 5, 6), c(3, 4, 9), c(2, 6, 8)))
near("ThreeRanksFourCycles", o[c("se", "lo", "hi", "rp")], 1e-6)
report("ThreeRanksFourCycles", o)
expect("ThreeRanksFourCycles", sprintf("Simple Random Sampling is %6.2f", o["rp"]))
o <- rss(list(c(1, 4), c(4, 9), c(9, 16)), 1, sqrt)
near("SquareRootsAtNinetyPerCent", o[c("se", "lo", "hi")], 1e-6)
expect("SquareRootsAtNinetyPerCent", sprintf("%-22s%12.5f", c("        Lower C.L.", "        Upper C.L."), o[c("lo", "hi")]))
expect("SquareRootsAtNinetyPerCent", sprintf("     Standard Deviation %14.5f", o["sd"]))

## NEEDSIZE, means: n = (t s/d)^2 (absolute) or (100 t CV/r)^2 (relative), starting from
## t = 1.7, 2.0 or 2.6 and taking the tabled t for n degrees of freedom (n rounded; the
## program's rule, where the textbook takes n - 1) for at most three passes in all; the
## finite population correction n/(1 + n/N).
test_file("engines/NEEDSIZE/tests/NEEDSIZE_test.cpp")
needsize_means <- function(ratio, code) {
  t <- c(1.7, 2.0, 2.6)[code]; n <- (t * ratio)^2
  for (pass in 2:3) { t <- t3(round(n), code); n <- (t * ratio)^2 }
  n
}
n1 <- needsize_means(10 / 5, 2)
near("MeansAbsolutePrecisionWithFiniteCorrectionWholeReport", c(n1, n1 / (1 + n1 / 100)), 1e-7)
expect("MeansAbsolutePrecisionWithFiniteCorrectionWholeReport",
       sprintf("Sample Size Needed = %11.1f", c(n1, n1 / (1 + n1 / 100))))
near("MeansIterations", c(n1, needsize_means(100 * 0.5 / 20, 1), needsize_means(10 / 5, 3)), 1e-7)
