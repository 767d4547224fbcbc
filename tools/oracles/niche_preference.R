# Reference values of the tests of the niche breadth and overlap (RESUSE), resource
# selection (USEAVAIL), dietary preference (DIETPICK) and cafeteria preference (FOODRANK)
# engines, from base R and vegan, independently of the engines.
#     Rscript tools/oracles/niche_preference.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(vegan))

## RESUSE, breadth: use (10,20,30,40), Y = 100, 95 %.
test_file("engines/RESUSE/tests/RESUSE_test.cpp")
breadth <- function(u, a = rep(1, length(u)), Y = 100, z = 1.96, cutoff = 0.25) {
  p <- u / sum(u); a <- a / sum(a); n <- length(u)
  B <- 1 / sum(p^2)
  FT <- sum(sqrt(p * a))
  d <- z / (2 * sqrt(Y)); x <- asin(min(FT, 1))
  Bp <- 1 / sum(p^2 / a); amin <- min(1, a)
  V <- sum(p^3 / a^2)
  se <- sqrt(4 * Bp^4 * (V - 1 / Bp^2) / Y)
  c(B = B, BA = (B - 1) / (n - 1), SW = diversity(u) / log(n), FT = FT,
    FTlow = sin(x - d), FTup = sin(min(x + d, pi / 2)), FTupAsWritten = sin(x + d),
    J = sum(p >= cutoff), Bp = Bp, BPA = (Bp - amin) / (1 - amin), SE = se,
    Bplow = Bp - z * se, Bpup = Bp + z * se,
    BPAlow = (Bp - z * se - amin) / (1 - amin), BPAup = (Bp + z * se - amin) / (1 - amin))
}
b <- breadth(c(10, 20, 30, 40))
near("EquallyAbundantStates", b[c("BA", "SW", "FT", "FTlow", "FTup")], 1e-6)
ba <- breadth(c(10, 20, 30, 40), c(5, 10, 20, 65))  # abundances (5,10,20,65)
near("HurlbertsMeasuresWithAbundances", ba[c("Bp", "BPA", "SE", "Bplow", "Bpup", "BPAlow", "BPAup", "FT", "BA")], 1e-6)
expect("WholeBreadthReport", sprintf("%6.3f", c(b["BA"], b["SW"], ba[c("FT", "FTlow", "FTup", "Bp", "SE", "Bplow",
                                                                       "Bpup", "BPA", "BPAlow", "BPAup")])))
# Ten equal uses: FT = 1 and its lower limit cos(1.96/20); use (49,51) near 1.
near("LimitsOfFTStayAtOrBelowOne", breadth(rep(7, 10))["FTlow"], 1e-6)
near("LimitsOfFTStayAtOrBelowOne", breadth(c(49, 51))[c("FT", "FTlow", "FTupAsWritten")], 1e-6)

## RESUSE, overlap of three species over four states.
m <- rbind(c(10, 5, 0, 5), c(2, 8, 8, 2), c(0, 0, 10, 10))
p <- m / rowSums(m)
pairs <- function(f) outer(1:3, 1:3, Vectorize(f))
xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
ov <- list(
  Pianka = pairs(function(i, k) sum(p[i, ] * p[k, ]) / sqrt(sum(p[i, ]^2) * sum(p[k, ]^2))),
  Percentage = pairs(function(i, k) 100 * sum(pmin(p[i, ], p[k, ]))),
  Horn = pairs(function(i, k) (xlx(p[i, ] + p[k, ]) - xlx(p[i, ]) - xlx(p[k, ])) / (2 * log(2))),
  Morisita = 1 - as.matrix(vegdist(m, "morisita")),
  SimplifiedMorisita = 1 - as.matrix(vegdist(m, "horn")),
  Hurlbert = pairs(function(i, k) sum(p[i, ] * p[k, ] / (1:4 / 10))))
pick <- function(a) a[upper.tri(a)]
near("SixMatricesOfThreeSpecies", unlist(lapply(ov, pick)), 1e-6)
near("SixMatricesOfThreeSpecies",
     rowSums(p^2) / apply(m, 1, function(v) sum(v * (v - 1)) / (sum(v) * (sum(v) - 1))), 1e-6)

## USEAVAIL: design 1, P (.3,.5,.2), U (30,30,40); design 2, XM (20,50,30); limits with
## the Bonferroni deviates of the program's table; probabilities of the cube-root normal
## approximation the engines use.
test_file("engines/USEAVAIL/tests/USEAVAIL_test.cpp")
select <- function(u, avail, xm = NULL) {
  Ta <- sum(avail); P <- avail / Ta; Up <- sum(u); o <- u / Up; w <- o / P
  k <- length(u)
  z <- bonferroni_z(k)
  if (is.null(xm)) {
    G <- sum(u * log(u / (P * Up)))
    sew <- sqrt(o * (1 - o) / (P * (P * Up)))
  } else {
    eu <- (u + xm) * Up / (Up + Ta); em <- (u + xm) * Ta / (Up + Ta)
    G <- sum(u * log(u / eu) + ifelse(xm > 0, xm * log(xm / em), 0))
    sew <- w * sqrt(1 / u - 1 / Up + 1 / xm - 1 / Ta)
  }
  se <- sqrt(o * (1 - o) / Up)
  list(o = o, w = w, B = w / sum(w), chi2 = 2 * G, pchisq = pchisq(2 * G, k - 1, lower.tail = FALSE),
       z = z, CLL = pmax(o - z * se, 0), CLU = o + z * se, SEW = sew,
       CLWL = pmax(w - z * sew, 0), CLWU = w + z * sew)
}
rows <- function(o) c(o$o, o$w, o$B, o$CLL, o$CLU, o$SEW, o$CLWL, o$CLWU)
d1 <- select(c(30, 30, 40), c(0.3, 0.5, 0.2))
near("KnownProportions", c(rows(d1), d1$chi2), 1e-6)
d2 <- select(c(30, 30, 40), c(20, 50, 30), c(20, 50, 30))
near("SampledProportions", c(rows(d2), d2$chi2), 1e-6)
near("KnownProportions", pchi(d1$chi2, 2), 1e-9)
near("SampledProportions", pchi(d2$chi2, 2), 1e-7)

## DIETPICK: environment (100,200,700), diet (30,30,40): forage ratios, Manly's alpha
## (constant prey), alpha for depleting prey, Murdoch's C.
test_file("engines/DIETPICK/tests/DIETPICK_test.cpp")
env <- c(100, 200, 700); diet <- c(30, 30, 40)
fr <- (diet / sum(diet)) / (env / sum(env))
near("ForageRatiosAndManlysAlphaForConstantPrey", c(fr, fr / sum(fr)), 1e-6)
expect("WholeReport", fr, "%.2f")
expect("WholeReport", fr / sum(fr), "%.3f")
near("ManlysAlphaForDepletingPrey", log(c(.5, .8, .9)) / sum(log(c(.5, .8, .9))), 1e-6)
expect("MurdochsCWithTwoFoodTypes", (0.75 * 0.6) / (0.25 * 0.4), "%.3f")

## FOODRANK: Rodgers' index, the trapezoid areas from (0, 0) relative to the largest.
test_file("engines/FOODRANK/tests/FOODRANK_test.cpp")
area <- function(t, x) sum(diff(c(0, t)) * (c(0, x[-length(x)]) + x) / 2)
a <- c(area(1:3, c(.2, .5, .9)), area(1:3, c(.1, .2, .3)), area(1:3, c(0, 0, 0)))
near("AreasRelativeToTheLargest", (a / max(a))[2], 1e-6)
expect("WholeReport", a / max(a), "%.3f")

## USEAVAIL, edge cases: NF = 2 (z 2.2418) and NF = 100 (z 3.4809): upper limits of the
## proportion used; design 1 with a zero use (its count 1E-14 adds nothing); design 2 with a
## category missing from the availability sample.
test_file("engines/USEAVAIL/tests/USEAVAIL_test.cpp")
near("BonferroniDeviateOfTheTable", c(0.3 + bonferroni_z(2) * sqrt(0.3 * 0.7 / 100),
                                      0.01 + bonferroni_z(100) * sqrt(0.01 * 0.99 / 100)), 1e-6)
z0 <- select(c(1e-14, 50, 50), c(1, 1, 1))
near("ZeroUseAndZeroAvailability", c(z0$chi2, z0$CLU[2]), 1e-6)
m0 <- suppressWarnings(select(c(10, 20, 30), c(0, 50, 50), c(0, 50, 50)))
near("ZeroUseAndZeroAvailability", c(m0$chi2, m0$SEW[2]), 1e-6)
