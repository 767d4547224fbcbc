# Reference values for the tests of the niche breadth and overlap (RESUSE), resource
# selection (USEAVAIL), dietary preference (DIETPICK) and cafeteria preference (FOODRANK)
# engines. Run once with Rscript (base R and vegan); the tests hold the printed numbers,
# so the build never needs R.
suppressMessages(library(vegan))
options(digits = 10)

cat("== Niche breadth: use (10,20,30,40), Y = 100, 95 %\n")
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
print(breadth(c(10, 20, 30, 40)))
cat("abundances (5,10,20,65)\n")
print(breadth(c(10, 20, 30, 40), c(5, 10, 20, 65)))
cat("ten equal uses; use (49,51)\n")
print(breadth(rep(7, 10))[c("FT", "FTlow", "FTup")])
print(breadth(c(49, 51))[c("FT", "FTlow", "FTup", "FTupAsWritten")])
cat("use (5,10,20,65) with abundances (5,10,20,65): B' = 1 and V - 1/B'^2 = 0 exactly, but a\n")
cat("rounding rest below 0 even in double precision (NaN below); the standard error is 0\n")
print(suppressWarnings(breadth(c(5, 10, 20, 65), c(5, 10, 20, 65))[c("Bp", "BPA", "SE", "FT")]))

cat("== Niche overlap of three species over four states\n")
m <- rbind(c(10, 5, 0, 5), c(2, 8, 8, 2), c(0, 0, 10, 10))
p <- m / rowSums(m)
pairs <- function(f) outer(1:3, 1:3, Vectorize(f))
xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
print(list(
  Pianka = pairs(function(i, k) sum(p[i, ] * p[k, ]) / sqrt(sum(p[i, ]^2) * sum(p[k, ]^2))),
  Percentage = pairs(function(i, k) 100 * sum(pmin(p[i, ], p[k, ]))),
  Horn = pairs(function(i, k) (xlx(p[i, ] + p[k, ]) - xlx(p[i, ]) - xlx(p[k, ])) / (2 * log(2))),
  Morisita = 1 - as.matrix(vegdist(m, "morisita")),
  MorisitaDiagonal = rowSums(p^2) / apply(m, 1, function(v) sum(v * (v - 1)) / (sum(v) * (sum(v) - 1))),
  SimplifiedMorisita = 1 - as.matrix(vegdist(m, "horn")),
  Hurlbert = pairs(function(i, k) sum(p[i, ] * p[k, ] / (1:4 / 10))),
  HurlbertOf1124 = pairs(function(i, k) sum(p[i, ] * p[k, ] / (c(1, 1, 2, 4) / 8)))))

cat("== Resource selection, design 1: P (.3,.5,.2), U (30,30,40)\n")
select <- function(u, avail, xm = NULL) {
  Ta <- sum(avail); P <- avail / Ta; Up <- sum(u); o <- u / Up; w <- o / P
  k <- length(u)
  # Bonferroni deviate as tabled: the rational approximation, four decimals
  pr <- 0.05 / (2 * k); t <- sqrt(-2 * log(pr))
  z <- round(t - (2.515517 + 0.802853 * t + 0.010328 * t^2) /
               (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3), 4)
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
print(select(c(30, 30, 40), c(0.3, 0.5, 0.2)))
cat("design 2: XM (20,50,30)\n")
print(select(c(30, 30, 40), c(20, 50, 30), c(20, 50, 30)))
cat("the upper-tail probabilities by the cube-root normal approximation used by the engines\n")
pchi <- function(x, df) {
  f <- x / df; d1 <- df; d2 <- 1e10; flip <- f < 1
  if (flip) { f <- 1 / f; d1 <- 1e10; d2 <- df }
  a1 <- 2 / (9 * d1); a2 <- 2 / (9 * d2)
  z <- abs(((1 - a2) * f^(1 / 3) - (1 - a1)) / sqrt(a1 + a2 * f^(2 / 3)))
  if (d2 <= 3) z <- z * (1 + 0.08 * z^4 / d2^3)
  t <- 1 / (1 + 0.2316419 * z)
  q <- 0.3989423 * exp(-z^2 / 2) * t * (0.3193815 + t * (-0.3565638 + t * (1.781478 + t * (-1.821256 + 1.330274 * t))))
  if (flip) 1 - q else q
}
print(c(pchi(24.80224, 2), pchi(8.500453, 2)))

cat("== Dietary preference: environment (100,200,700), diet (30,30,40)\n")
env <- c(100, 200, 700); diet <- c(30, 30, 40)
fr <- (diet / sum(diet)) / (env / sum(env))
print(list(FR = fr, alpha = fr / sum(fr), depleting = log(c(.5, .8, .9)) / sum(log(c(.5, .8, .9))),
           MurdochC = (0.75 * 0.6) / (0.25 * 0.4)))

cat("== Rodgers' index: T (1,2,3)\n")
area <- function(t, x) sum(diff(c(0, t)) * (c(0, x[-length(x)]) + x) / 2)
a <- c(area(1:3, c(.2, .5, .9)), area(1:3, c(.1, .2, .3)), area(1:3, c(0, 0, 0)))
print(list(areas = a, index = a / max(a)))

cat("== Resource selection, edge cases\n")
cat("NF = 2 (z 2.2418) and NF = 100 (z 3.4809): upper limits of the proportion used\n")
print(c(0.3 + 2.2418 * sqrt(0.3 * 0.7 / 100), 0.01 + 3.4809 * sqrt(0.01 * 0.99 / 100)))
cat("design 1, a zero use (its count 1E-14 adds nothing): U (0,50,50), P equal\n")
print(select(c(1e-14, 50, 50), c(1, 1, 1))[c("chi2", "CLU", "SEW")])
cat("design 2, a category missing from the availability sample: XM (0,50,50), U (10,20,30)\n")
print(select(c(10, 20, 30), c(0, 50, 50), c(0, 50, 50))[c("chi2", "SEW")])
