# Reference values of the diversity bootstrap (HETRESAM) and the similarity coefficients
# (AFFINITY), from base R and vegan, independently of the engines.
#     Rscript tools/oracles/diversity_similarity.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(vegan))

## HETRESAM: the five measures of (20,10,6,3,2,1,1,1,1): 1 - D (simpson.unb), 1/D
## (invsimpson), H' in bits, 2^H', Brillouin's H in bits from lfactorial.
test_file("engines/HETRESAM/tests/diversity_test.cpp")
measures <- function(x) {
  N <- sum(x); H <- diversity(x, "shannon", base = 2)
  c(simpson.unb(x), diversity(x, "invsimpson"), H, 2^H, (lfactorial(N) - sum(lfactorial(x))) / N / log(2))
}
near("-", measures(c(20, 10, 6, 3, 2, 1, 1, 1, 1)), 1e-9)
near("LogarithmOfTheFactorialOfTheIntegerPart", lfactorial(c(2, 5, 45, 20000)) / log(10), 1e-15)

## HETRESAM: the bootstrap of (50,30,20), 200000 resamples in R, 95 %: the means, the
## standard deviations and the bias-adjusted limits (share at or below the mean,
## d = z + 2 |z(share)|, limits at the upper tail P(Z > d) and 1 - P).
test_file("engines/HETRESAM/tests/HETRESAM_test.cpp")
set.seed(20240611)
x <- c(50, 30, 20); T <- sum(x); ind <- rep(seq_along(x), x)
R <- 200000
m <- matrix(0, R, 5)
# The same five measures in base R (vegan's functions are too slow for 200000 calls).
fast <- function(n) {
  p <- n / T; h <- -sum(ifelse(p > 0, p * log2(p), 0))
  c(1 - sum(n * (n - 1)) / (T * (T - 1)), 1 / sum(p^2), h, 2^h, (lfactorial(T) - sum(lfactorial(n))) / T / log(2))
}
stopifnot(isTRUE(all.equal(fast(x), measures(x))))
for (k in 1:R) m[k, ] <- fast(tabulate(sample(ind, T, replace = TRUE), nbins = length(x)))
z <- qnorm(0.975)
lim <- sapply(1:5, function(j) {
  v <- sort(m[, j]); share <- mean(v <= mean(v))
  a <- max(1, round(pnorm(-(z + 2 * abs(qnorm(share)))) * R))
  c(v[a], v[R + 1 - a])
})
TT <- "ThreeSpeciesAgainstResamplesDrawnInR"
expect(TT, colMeans(m), "%.6f")
expect(TT, apply(m, 2, sd), "%.5f")
expect(TT, c(lim), "%.7g")

## AFFINITY: samples A, B, C over five species. Average Euclidean distance = euclidean /
## sqrt(n), Bray-Curtis = 1 - bray, percentage similarity = 100 (1 - manhattan of the
## proportions / 2), Canberra = 1 - canberra x (species present in the pair) / n, Horn's
## R1 from the x ln x sums, Morisita = 1 - morisita, Morisita-Horn = 1 - horn; a sample
## with itself sum x^2 / (lambda N^2).
test_file("engines/AFFINITY/tests/AFFINITY_test.cpp")
similarity <- function(m) {
  n <- ncol(m)
  xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
  pairs <- function(f) outer(seq_len(nrow(m)), seq_len(nrow(m)), Vectorize(f))
  horn <- pairs(function(i, j) {
    a <- m[i, ]; b <- m[j, ]; na <- sum(a); nb <- sum(b)
    (xlx(a + b) - xlx(a) - xlx(b)) / ((na + nb) * log(na + nb) - na * log(na) - nb * log(nb))
  })
  nz <- pairs(function(i, j) sum(m[i, ] + m[j, ] > 0))
  lam <- apply(m, 1, function(v) sum(v * (v - 1)) / (sum(v) * (sum(v) - 1)))
  C <- 1 - as.matrix(vegdist(m, "morisita")); diag(C) <- rowSums(m^2) / (lam * rowSums(m)^2)
  list(ED = as.matrix(vegdist(m, "euclidean")) / sqrt(n),
       BCN = 1 - as.matrix(vegdist(m, "bray")),
       S = 100 * (1 - as.matrix(vegdist(m / rowSums(m), "manhattan")) / 2),
       CM = 1 - as.matrix(vegdist(m, "canberra")) * nz / n,
       R1 = horn, C = C,
       MH = 1 - as.matrix(vegdist(m, "horn")))
}
upper <- function(a) a[upper.tri(a, diag = TRUE)]
abc <- rbind(A = c(10, 0, 5, 3, 2), B = c(8, 2, 0, 6, 4), C = c(0, 1, 12, 1, 16))
s <- similarity(abc)
TT <- "SixMatricesOfThreeSamplesAgainstVegan"
for (k in c("ED", "BCN", "S", "CM", "R1", "C")) near(TT, upper(s[[k]]), 1e-9)
p <- abc / rowSums(abc)
near(TT, p[p * 30 != round(p * 30)], 1e-15)  # (thirtieths are written as fractions)
# A and B hold the last pair's values (C with itself): 2 N and 2N ln 2N - 2 N ln N.
near(TT, c(60, 60 * log(60) - 2 * 30 * log(30)), 1e-9)
near("BiomassAndPercentagesTakeTheMorisitaHornIndex", upper(s$MH), 1e-9)
s <- similarity(rbind(c(2, 1, 0), c(1, 1, 3)))
near("SmallCasesWorkedByHand", c(s$S[1, 2], s$ED[1, 2], s$BCN[1, 2], s$CM[1, 2], s$R1[1, 2], s$C[1, 2],
                                 diag(s$C), s$MH[1, 2]), 1e-9)
expect("ReportOfEachSection", c(s$ED[1, 2], s$BCN[1, 2], s$CM[1, 2], s$R1[1, 2], diag(s$C), s$C[1, 2],
                                s$MH[1, 2]), "%.3f")
# The absent species: one Canberra term |3 - 1|/4 over n = 2, the Euclidean mean sqrt(4/2).
s <- similarity(rbind(c(3, 0), c(1, 0)))
near("SmallCasesWorkedByHand", s$CM[1, 2], 1e-9)  # (and ED = sqrt(2.0))
## The binary coefficients for a = 10, b = 5, c = 3, d = 20.
a <- 10; b <- 5; c <- 3; d <- 20
bin <- c(a / (a + b + c), 2 * a / (2 * a + b + c), (a + d) / (a + b + c + d),
         (sqrt(a * d) + a) / (a + b + c + sqrt(a * d)))
near("BinaryCoefficients", bin, 1e-9)
expect("BinaryCoefficients", bin, "%.3f")
