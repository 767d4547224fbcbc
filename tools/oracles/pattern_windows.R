# Reference values for the tests of the spatial pattern windows (dispersion indices,
# Clark and Evans, Campbell and Clarke, contiguous quadrats). Run once by hand (Rscript
# tools/oracles/pattern_windows.R); the tests hold the numbers it prints.
options(digits = 10)

cat("== Indices of dispersion\n")
dispersion <- function(x, f) {
  n <- sum(f); sx <- sum(f * x); sx2 <- sum(f * x^2)
  m <- sx / n; v <- (sx2 - sx^2 / n) / (n - 1)
  chi <- (n - 1) * v / m
  id <- n * (sx2 - sx) / (sx^2 - sx)
  mu <- (qchisq(0.025, n - 1) - n + sx) / (sx - 1)
  mc <- (qchisq(0.975, n - 1) - n + sx) / (sx - 1)
  ip <- if (id >= mc) 0.5 + 0.5 * (id - mc) / (n - mc) else if (id > 1) 0.5 * (id - 1) / (mc - 1) else
        if (id >= mu) -0.5 * (id - 1) / (mu - 1) else -0.5 + 0.5 * (id - mu) / mu
  c(n = n, mean = m, var = v, ratio = v / m, chi = chi, df = n - 1,
    p = pchisq(chi, n - 1, lower.tail = FALSE), Id = id, Mu = mu, Mc = mc, Ip = ip)
}
rawCounts <- function(counts) { t <- table(counts); dispersion(as.numeric(names(t)), as.numeric(t)) }
print(rawCounts(c(2, 0, 5, 1)))
print(dispersion(0:5, c(12, 9, 6, 3, 2, 1)))
cat("Index.in\n")
print(rawCounts(c(0, 3, 1, 0, 0, 7, 2, 0, 1, 0, 4, 0, 0, 2, 9, 1, 0, 0, 3, 0, 1, 0, 5, 2, 0,
            0, 1, 6, 0, 0, 2, 0, 0, 1, 8, 0, 3, 0, 0, 1)))

cat("== Clark and Evans, Thompson\n")
clark <- function(area, xn, sum, ss) {
  rho <- xn / area; ra <- sum / xn; re <- 0.5 / sqrt(rho); sr <- 0.26136 / sqrt(xn * rho)
  tt <- 2 * pi * rho * ss
  c(RA = ra, RE = re, SR = sr, Z = (ra - re) / sr, R = ra / re, TT = tt, IDF = floor(2 * xn),
    Z2 = sqrt(2 * tt) - sqrt(4 * xn - 1))
}
f32 <- function(x) { # a value through 32 bits
  sapply(x, function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4))
}
s1 <- f32(c(2.1, 3.4, 1.8, 2.9, 4.2, 3.1, 2.2, 1.5, 3.8, 2.7, 2.4, 3.3, 1.9, 2.6, 4.0, 3.6, 2.8, 2.0,
            3.0, 2.5, 1.7, 3.9, 2.3, 3.2, 2.95))
print(clark(400, 25, sum(s1), sum(s1^2)))
print(clark(1000, 50, 118, 350))
cat("Clark.in\n")
# 24 creosote bushes in 1200 m2 (drawn once from a normal, mean 4.6 m, sd 0.8 m)
clarkin <- f32(c(4.1, 4.6, 3.4, 3.5, 5.5, 3.9, 5.7, 5.1, 4.6, 3.8, 3.9, 4.3, 3.4, 4.4, 3.7, 4.6,
                 4.4, 5.3, 4.1, 4.1, 4.1, 4.6, 4.2, 4.9))
print(c(n = length(clarkin), sum = sum(clarkin), ss = sum(clarkin^2)))
print(clark(1200, length(clarkin), sum(clarkin), sum(clarkin^2)))

cat("== Campbell and Clarke\n")
campbell <- function(area, d, limits, e = exp(1), twopi = 2 * pi) {
  n <- length(d); rho <- n / area
  obs <- sapply(seq_along(limits), function(j) sum(sapply(d, function(x) {
    k <- which(limits >= x); if (length(k) == 0) length(limits) else k[1] }) == j))
  P <- 1 - e^(-0.5 * twopi * rho * limits^2)
  ex <- n * diff(c(0, P))
  chi <- 0; ii <- 0
  for (j in seq_along(limits)) {
    ii <- j - 2
    if (ex[j] < 3) { chi <- chi + (sum(obs[j:length(limits)]) - sum(ex[j:length(limits)]))^2 /
                                  sum(ex[j:length(limits)]); break }
    chi <- chi + (obs[j] - ex[j])^2 / ex[j]
  }
  list(obs = obs, exp = ex, chi = chi, df = ii,
       p = if (ii < 1e-6) 1 else pchisq(chi, ii, lower.tail = FALSE))
}
d25 <- f32(c(0.42, 1.10, 0.85, 1.35, 0.61, 0.97, 1.72, 0.30, 1.05, 0.78, 1.48, 0.93, 0.55,
             1.21, 2.30, 0.88, 0.69, 1.15, 0.47, 1.02, 1.63, 0.81, 1.27, 0.74, 1.91))
print(clark(100, 25, sum(d25), sum(d25^2)))
print(campbell(100, d25, c(0.5, 1.0, 1.5, 2.0)))
print(campbell(100, d25, c(0.5, 1.0, 1.5, 2.0), e = 2.7182827, twopi = 6.28318))
cat("Campbell.in\n")
# 30 trees in one hectare (drawn once from the distribution of a random pattern)
camp <- f32(c(1.1, 9.9, 15.1, 16.8, 12.2, 5, 10.7, 1.7, 13.8, 9.1, 13.7, 12.5, 5.2, 15.8, 9.2,
              16.2, 7.8, 22.4, 1.2, 11, 6.9, 11.4, 0.6, 3.2, 1.1, 17, 7, 8.7, 1.8, 10.4))
print(c(n = length(camp), sum = sum(camp), ss = sum(camp^2)))
print(clark(10000, length(camp), sum(camp), sum(camp^2)))
print(campbell(10000, camp, c(4, 8, 12, 16, 24)))
print(campbell(10000, camp, c(4, 8, 12, 16, 24), e = 2.7182827, twopi = 6.28318))
cat("19 distances\n")
print(clark(100, 19, sum(d25[1:19]), sum(d25[1:19]^2)))

cat("== Two-term local quadrat variance\n")
ttlqv <- function(x, nm) {
  L <- length(x)
  t(sapply(1:nm, function(b) {
    j <- seq_len(max(0, L - 2 * b + 1))
    if (length(j) == 0) return(c(b = b, pairs = 0, v = 0))
    v <- sapply(j, function(s) (sum(x[(s + b):(s + 2 * b - 1)]) - sum(x[s:(s + b - 1)]))^2 / (2 * b))
    c(b = b, pairs = length(j), v = mean(v))
  }))
}
print(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 1), 4))
print(ttlqv(c(3, 5, 4, 0, 1, 0, 2, 6, 5, 1, 0, 0, 1), 6))
cat("Hill.in\n")
hill <- c(0, 1, 3, 5, 4, 2, 0, 0, 0, 1, 4, 6, 5, 2, 1, 0, 0, 0, 0, 2, 5, 7, 4, 1, 0, 0, 0, 1, 3, 6,
          5, 3, 0, 0, 0, 0, 2, 4, 6, 3, 1, 0, 0, 0, 1, 5, 6, 4, 2, 0, 0, 0, 0, 1, 3, 5, 4, 2, 0, 0)
print(length(hill))
print(ttlqv(hill, 12))
cat("a negative count, an emptied one\n")
print(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, -1), 4))
print(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 0), 4))
print(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 1, 3), 5))

cat("== The program's chi-square tail (cube-root normal approximation of an F ratio)\n")
pchiProgram <- function(x, n1) {
  if (x == 0) return(1)
  d1 <- n1; d2 <- 1e10; f <- x / n1; inv <- FALSE
  if (f < 1) { t <- d1; d1 <- d2; d2 <- t; f <- 1 / f; inv <- TRUE }
  a1 <- 2 / (9 * d1); a2 <- 2 / (9 * d2)
  z <- abs((1 - a2) * f^(1/3) - (1 - a1)) / sqrt(a2 * f^(2/3) + a1)
  if (d2 <= 3) z <- z * (1 + 0.08 * z^4 / d2^3)
  t <- 1 / (1 + 0.2316419 * z)
  tail <- 0.398942292 * exp(-z^2 / 2) * t * (0.319381530 + t * (-0.356563782 + t * (1.781477937 +
          t * (-1.821255978 + t * 1.330274429))))
  if (inv) 1 - tail else tail
}
print(c(p_7_3 = pchiProgram(7, 3), p_46.79_32 = pchiProgram(46.79069767, 32),
        p_0.8685_2 = pchiProgram(0.8685053335, 2), p_6.173_3 = pchiProgram(6.172996803, 3),
        p_140.8_39 = pchiProgram(140.8095238, 39)))
