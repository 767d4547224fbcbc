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
expect("ThreeRanksFourCycles", sprintf("%.5f", apply(rbind(c(2, 4, 7), c(1, 5, 6), c(3, 4, 9), c(2, 6, 8)), 2, var)))
# Perch lengths near 250 mm (32-bit values), three ranks over eight cycles.
o <- rss(list(c(248.3, 251.2, 253.9), c(247.6, 250.8, 254.4), c(249.1, 251.7, 252.8), c(248.0, 250.3, 254.9),
              c(248.8, 251.5, 253.1), c(247.2, 250.9, 253.6), c(249.4, 252.0, 254.2), c(248.5, 251.1, 252.7)),
         f = function(y) matrix(f32(y), nrow(y)))
T <- "MeasurementsNearTheirMeanKeepTheirDigits"
near(T, o[c("se", "rp", "lo", "hi")], 1e-9)
expect(T, c(sprintf("%-22s%12.5f", c("     Mean", "     Standard Error"), o[c("mean", "se")]),
            sprintf("     Standard Deviation %14.5f", o["sd"])))
o <- rss(list(c(1, 3), c(2, 5)))
expect("LevelsAndTheirLabels", c(sprintf("%.3f, %.3f, %.3f", t3(3, 1), t3(3, 2), t3(3, 3)), sprintf("%.2f - c.t * %.10f", o["mean"], o["se"])))
# The transformations of single values: square roots, squares, logarithms, the angular
# transformation in degrees (of a proportion, and of a percentage over 100), reciprocals.
T <- "TransformationsOneByOne"
expect(T, sprintf("%.1ff", c(sqrt(9), sqrt(3.5 + 0.5), (-3)^2, log10(1000), log10(99 + 1), asin(sqrt(0.25)) * 180 / pi,
                            asin(sqrt(1)) * 180 / pi, asin(sqrt(0.5)) * 180 / pi)))
expect(T, sprintf("%.2ff", 1 / 4))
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
T <- "MeansIterations"
expect(T, c(sprintf("(100 * 1.7 * 0.5 / 20)^2 = %.4f", (100 * 1.7 * 0.5 / 20)^2),
            sprintf("with %.3f: %.4f", t3(18, 1), (100 * t3(18, 1) * 0.5 / 20)^2), sprintf("with %.3f", t3(19, 1))))
expect(T, sprintf("%.2f -> (%.3f * 2)^2 = %.4f -> (%.3f * 2)^2 = %.4f", (2.6 * 2)^2, t3(27, 3), (t3(27, 3) * 2)^2,
                  t3(31, 3), (t3(31, 3) * 2)^2))
# Below one degree of freedom there is no t: the next pass gives 0. Beyond the table the
# normal deviate.
near("MeansBelowTwoWriteTheNoteAndCollapseToZero", (2 * 1 / 5)^2, 1e-9)
near("HugeSampleSizeTakesTheInfinityRow", (t3(round((2 * 1e6)^2), 2) * 1e6)^2, 1e-6)
## NEEDSIZE, variances: r the half-width as a fraction of the variance, VV = 1/r + sqrt(|1/r^2
## - 1|), n = z^2 (VV/r - 1/2) + 3/2 with the normal deviate z (1.645, 1.96, 2.576), each
## step held in 32 bits as the engine holds it.
## Proportions: n = t^2 p q/d^2 with the approximate t (1.7, 2.0, 2.6), above 500 the normal
## deviate. Poisson counts: n = (100 t CV/r)^2 with CV = 1/sqrt(mean). Negative binomial
## counts: n = (100 t/r)^2 (1/mean + 1/k), passes with the tabled t for n degrees of freedom
## until they repeat (at most three in all).
z3 <- c(1.645, 1.96, 2.576); ta <- c(1.7, 2.0, 2.6)
ns_var <- function(pct, code) {
  r <- f32(pct / 100); VV <- f32(1 / r + sqrt(abs(f32(1 / r^2 - 1))))
  c(n = f32(f32(f32(z3[code])^2) * (VV / r - 0.5) + 1.5), VV = VV)
}
v <- ns_var(50, 1); w <- ns_var(25, 2)
near("VariancesWholeReportAndChangedArguments", c(v, w), 1e-7)
expect("VariancesWholeReportAndChangedArguments", sprintf("Needed = %11.1f", v["n"]))
expect("VariancesWholeReportAndChangedArguments", c(sprintf("VV = 2 + sqrt 3 = %.7f", 2 + sqrt(3)), sprintf("VV = 4 + sqrt 15 = %.7f", 4 + sqrt(15))))
near("VarianceHalfWidthAbove100PercentTakesTheRootOfTheMagnitude", ns_var(150, 2), 1e-6)
ns_prop <- function(d, p, code) { n <- ta[code]^2 * p * (1 - p) / d^2; if (n > 500) z3[code]^2 * p * (1 - p) / d^2 else n }
ns_nb <- function(mean, k, d, code) {
  t <- ta[code]; n <- (100 * t / d)^2 * (1 / mean + 1 / k); df <- round(n)
  for (pass in 2:3) { n <- (100 * t3(df, code) / d)^2 * (1 / mean + 1 / k); if (round(n) == df) break; df <- round(n) }
  n
}
x <- c(ns_prop(0.05, 0.3, 2), (100 * (1 / sqrt(10)) * 2 / 20)^2, ns_nb(10, 2, 20, 2))
near("ProportionsPoissonAndNegativeBinomialReports", x, 1e-6)
expect("ProportionsPoissonAndNegativeBinomialReports", sprintf("Needed = %11.1f", x))
near("ProportionsAbove500UseTheNormalDeviate", ns_prop(f32(0.03), 0.5, 2), 1e-5)
near("PoissonReturnsTheCoefficientOfVariation", 1 / sqrt(10), 1e-8)
near("NegativeBinomialIterations", c(ns_nb(10, 2, 20, 2), ns_nb(10, 2, 30, 2), ns_nb(5, 1, 25, 3)), 1e-6)
## NEEDSIZE, designs 6 to 9: CV = (r/100)/t with the approximate t; Petersen C = N/(M CV^2),
## Schnabel 1/CV^2 recaptures, line transect 3/CV^2 distances over a length of that / the
## density along the line, plotless (1/CV^2 + 2)/(order of the neighbour); the finite
## population correction n/(1 + n/N).
ns_special <- function(d, code, N = 1000, M = 100, x = 2) {
  cv <- f32(d / 100) / ta[code]
  c(petersen = N / (M * cv^2), schnabel = 1 / cv^2, transect = 3 / cv^2, length = 3 / x / cv^2,
    plotless = (1 / cv^2 + 2) / 1:3, cv = cv)
}
a <- ns_special(20, 1)
near("SpecialisedDesignsAt90Percent", a[names(a) != "cv"], 1e-6)
a <- ns_special(25, 2)
near("PetersenReportWithAndWithoutCorrection", c(a["petersen"], a["petersen"] / (1 + a["petersen"] / 500), a["cv"]), 1e-7)
expect("PetersenReportWithAndWithoutCorrection", c(sprintf("(C) = %14.1f", a["petersen"]),
       sprintf("Needed = %11.1f", a["petersen"] / (1 + a["petersen"] / 500))))
expect("SchnabelReportNeverCorrected", sprintf("of %12.1f", a["schnabel"]))
expect("LineTransectReportWithAndWithoutTransectLength", c(sprintf("DISTANCES) =%15.1f", a["transect"]),
       sprintf("Length %12.2f units", a["length"])))
near("LineTransectReportWithAndWithoutTransectLength", 3 / f32(0.00001) / a[["cv"]]^2, 1e-6)
expect("PlotlessReportAndNeighbourOrder", sprintf("Needed = %11.1f random points", a["plotless1"]))
near("PlotlessReportAndNeighbourOrder", a[c("plotless1", "plotless2")], 1e-7)
near("LevelCodesOutsideTheTableTake90Percent", c(ns_special(20, 1)["schnabel"], ns_special(26, 3)["schnabel"]), 1e-5)
