# Reference values for the tests of the diversity bootstrap (HETRESAM) and the similarity
# coefficients (AFFINITY). Run once with Rscript (base R and vegan); the tests hold the
# printed numbers, so the build never needs R.
suppressMessages(library(vegan))
options(digits = 10)

cat("== Diversity measures of (20,10,6,3,2,1,1,1,1)\n")
x <- c(20, 10, 6, 3, 2, 1, 1, 1, 1)
N <- sum(x)
H <- diversity(x, "shannon", base = 2)
print(c(simpson.unb(x), diversity(x, "invsimpson"), H, 2^H,
        (lfactorial(N) - sum(lfactorial(x))) / N / log(2)))
cat("log10 factorials of 2, 5, 45, 20000\n")
print(lfactorial(c(2, 5, 45, 20000)) / log(10), digits = 17)

cat("== Bootstrap of (50,30,20): 200000 resamples, 95 %\n")
set.seed(20240611)
x <- c(50, 30, 20); T <- sum(x); ind <- rep(seq_along(x), x)
R <- 200000
m <- matrix(0, R, 5)
for (k in 1:R) {
  n <- tabulate(sample(ind, T, replace = TRUE), nbins = length(x))
  p <- n / T
  h <- -sum(ifelse(p > 0, p * log2(p), 0))
  m[k, ] <- c(1 - sum(n * (n - 1)) / (T * (T - 1)), 1 / sum(p^2), h, 2^h,
              (lfactorial(T) - sum(lfactorial(n))) / T / log(2))
}
cat("means\n"); print(colMeans(m), digits = 6)
cat("standard deviations\n"); print(apply(m, 2, sd), digits = 4)
# The bias-adjusted rule on these replicates: share at or below the mean, b = |z(share)|,
# d = z + 2b, limits at the upper tail q = P(Z > d) and 1 - q.
z <- qnorm(0.975)
for (j in 1:5) {
  v <- sort(m[, j]); mu <- mean(v); share <- mean(v <= mu)
  d <- z + 2 * abs(qnorm(share)); a <- max(1, round(pnorm(-d) * R))
  cat("measure", j, "limits", v[a], v[R + 1 - a], "\n")
}

cat("== Similarity of A, B, C (species 1..5)\n")
m <- rbind(A = c(10, 0, 5, 3, 2), B = c(8, 2, 0, 6, 4), C = c(0, 1, 12, 1, 16))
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
  list(ED = as.matrix(vegdist(m, "euclidean")) / sqrt(n),
       BCN = 1 - as.matrix(vegdist(m, "bray")),
       S = 100 * (1 - as.matrix(vegdist(m / rowSums(m), "manhattan")) / 2),
       CM = 1 - as.matrix(vegdist(m, "canberra")) * nz / n,
       Morisita = 1 - as.matrix(vegdist(m, "morisita")),
       MorisitaHorn = 1 - as.matrix(vegdist(m, "horn")),
       R1 = horn,
       MorisitaDiagonal = rowSums(m^2) / (lam * rowSums(m)^2))
}
print(similarity(m))
cat("A and B of the last pair (C with itself): 2 N, 2N ln 2N - 2 N ln N\n")
print(c(60, 60 * log(60) - 2 * 30 * log(30)))

cat("== Two samples (2,1,0) and (1,1,3)\n")
print(similarity(rbind(c(2, 1, 0), c(1, 1, 3))))

cat("== Binary coefficients, a = 10, b = 5, c = 3, d = 20\n")
a <- 10; b <- 5; c <- 3; d <- 20
print(c(SJ = a / (a + b + c), SS = 2 * a / (2 * a + b + c), SM = (a + d) / (a + b + c + d),
        BUB = (sqrt(a * d) + a) / (a + b + c + sqrt(a * d))))
