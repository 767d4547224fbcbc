# Reference values for the tests of the niche breadth, niche overlap and dietary
# preference windows and of their sample files. Run once with Rscript (base R and vegan);
# the tests hold the printed numbers, so the build never needs R.
suppressMessages(library(vegan))
options(digits = 10)

breadth <- function(u, a = rep(1, length(u)), Y = 100, z = 1.96, cutoff = 0.25) {
  p <- u / sum(u); a <- a / sum(a); n <- length(u)
  B <- 1 / sum(p^2); FT <- sum(sqrt(p * a)); d <- z / (2 * sqrt(Y)); x <- asin(min(FT, 1))
  Bp <- 1 / sum(p^2 / a); amin <- min(1, a); V <- sum(p^3 / a^2)
  se <- sqrt(4 * Bp^4 * (V - 1 / Bp^2) / Y)
  c(BA = (B - 1) / (n - 1), SW = diversity(u) / log(n), FT = FT, FTlow = sin(x - d),
    FTup = sin(min(x + d, pi / 2)), J = sum(p >= cutoff), Bp = Bp, SE = se, Bplow = Bp - z * se,
    Bpup = Bp + z * se, BPA = (Bp - amin) / (1 - amin), BPAlow = (Bp - z * se - amin) / (1 - amin),
    BPAup = (Bp + z * se - amin) / (1 - amin))
}
cat("== Niche breadth: use (10,20,30,40), Y 100, cutoff 0.25 at 95, 90 and 99 %\n")
for (z in c(1.96, 1.645, 2.576)) print(breadth(c(10, 20, 30, 40), z = z))
cat("abundances (5,10,20,65) at 95 and 99 %\n")
print(breadth(c(10, 20, 30, 40), c(5, 10, 20, 65)))
print(breadth(c(10, 20, 30, 40), c(5, 10, 20, 65), z = 2.576))
cat("sample NicheB.in: Y 170, cutoff 0.15\n")
print(breadth(c(34, 52, 18, 7, 0, 41, 12, 6), c(120, 85, 60, 210, 45, 95, 150, 35), Y = 170, cutoff = 0.15))

overlap <- function(m, a = rep(1, ncol(m))) {
  p <- m / rowSums(m); a <- a / sum(a); s <- nrow(m)
  pairs <- function(f) outer(seq_len(s), seq_len(s), Vectorize(f))
  xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
  P3 <- sapply(seq_len(s), function(i) if (sum(m[i, ]) > 1) sum(p[i, ] * (m[i, ] - 1) / (sum(m[i, ]) - 1)) else 0)
  hl <- pairs(function(i, k) sum(p[i, ] * p[k, ] / a)); diag(hl) <- 1
  list(Pianka = pairs(function(i, k) sum(p[i, ] * p[k, ]) / sqrt(sum(p[i, ]^2) * sum(p[k, ]^2))),
       Percentage = pairs(function(i, k) 100 * sum(pmin(p[i, ], p[k, ]))),
       MorisitaOriginal = pairs(function(i, k) if (P3[i] + P3[k] > 0) 2 * sum(p[i, ] * p[k, ]) / (P3[i] + P3[k]) else 0),
       SimplifiedMorisita = 1 - as.matrix(vegdist(m, "horn")),
       Horn = pairs(function(i, k) (xlx(p[i, ] + p[k, ]) - xlx(p[i, ]) - xlx(p[k, ])) / (2 * log(2))),
       Hurlbert = hl)
}
cat("== Niche overlap of species (10,5,0,5), (2,8,8,2), (0,0,10,10), abundances 1,2,3,4\n")
m <- rbind(c(10, 5, 0, 5), c(2, 8, 8, 2), c(0, 0, 10, 10))
print(overlap(m, 1:4))
cat("the same as proportions: every Morisita sum P3 is 0\n")
print(overlap(m / rowSums(m))$MorisitaOriginal)
cat("sample NicheO.in: four lizard species on six perch types, area of each type\n")
lz <- rbind(c(12, 30, 18, 4, 9, 2), c(25, 8, 6, 14, 1, 0), c(0, 3, 2, 11, 26, 19), c(6, 22, 15, 3, 5, 1))
print(overlap(lz, c(40, 15, 8, 20, 10, 7)))

cat("== Dietary preference: forage ratios and Manly's alpha\n")
pref <- function(xn, r, rr = NULL) {
  o <- r / sum(r); p <- xn / sum(xn); w <- o / p
  list(FR = w, constant = w / sum(w), variable = if (is.null(rr)) NULL else log(rr) / sum(log(rr)),
       expected = 1 / length(xn))
}
print(pref(c(100, 200, 700), c(30, 30, 40), c(0.5, 0.8, 0.9)))
cat("a ratio above a thousand\n")
print(pref(c(1, 1000, 1000), c(1000, 1, 1)))
cat("sample Prefer.in: stocked, eaten, proportion alive\n")
print(pref(c(60, 40, 80, 50, 30), c(24, 6, 20, 30, 3), c(0.6, 0.85, 0.75, 0.4, 0.9)))

cat("== Correction for means of log transformations (base 2.71828 as the engine takes it)\n")
finney <- function(x, c, t) {
  b <- 2.71828; a <- log(x + c); n <- length(x); m <- mean(a); s2 <- var(a); se <- sqrt(s2 / n)
  xll <- m - t * se; xul <- m + t * se
  aum <- b^m - c; bll <- max(b^xll - c, 0); bul <- b^xul - c
  M <- 1 - s2 * (s2 + 2) / (4 * n) + s2^2 * (3 * s2^2 + 44 * s2 + 84) / (96 * n^2)
  aum2 <- M * b^(m + s2 / 2) - c; bll2 <- max(M * b^(xll + s2 / 2), 0) - c; bul2 <- M * b^(xul + s2 / 2) - c
  c(SUM = m, SSUM = s2, ZSUM = se, CV = 100 * sqrt(s2) / m, XLL = xll, XUL = xul,
    PLL = 100 * (xll - m) / m, PUL = 100 * (xul - m) / m, AUM = aum, BLL = bll, BUL = bul,
    PLLA = 100 * (bll - aum) / aum, PULA = 100 * (bul - aum) / aum, AUM2 = aum2, BLL2 = bll2, BUL2 = bul2,
    PLL2 = 100 * (bll2 - aum2) / aum2, PUL2 = 100 * (bul2 - aum2) / aum2, M = M)
}
cat("x = 2, 4, 8, 16, c = 0 at 95, 90 and 99 % (t(3) 3.182, 2.353, 5.841)\n")
for (t in c(3.182, 2.353, 5.841)) print(finney(c(2, 4, 8, 16), 0, t))
cat("sample Finney.in, c = 1, t(11) = 2.201\n")
print(finney(c(23, 41, 8, 67, 15, 112, 34, 19, 52, 9, 28, 76), 1, 2.201))
