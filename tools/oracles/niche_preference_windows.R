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
