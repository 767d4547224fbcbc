# Reference values for the tests of rarefaction (SUBSAMSP), the jackknife estimate of
# richness (JACKSPP), the logarithmic series (ALPHADIV) and the lognormal fit (DOUBLING).
# Run once with Rscript (base R and vegan); the tests hold the printed numbers, so the
# build never needs R.
suppressMessages(library(vegan))
options(digits = 10)

cat("== Rarefaction: rarefy(x, n, se = TRUE), variance = se^2\n")
rare <- function(x, n) {
  r <- rarefy(x, n, se = TRUE)
  print(rbind(n = n, E = r[1, ], VAR = r[2, ]^2))
}
rare(c(20, 10, 6, 3, 2, 1, 1, 1, 1), c(5, 10, 20, 30, 44, 45))
rare(c(5, 5), 5)
rare(c(10, 5, 3, 1, 1), 19)
rare(c(4, 4, 2), 3)

cat("== Jackknife: specpool()$jack1 of the two tables (sites as rows)\n")
q1 <- rbind(c(1, 0, 0), c(1, 0, 0), c(0, 1, 0), c(0, 0, 1))
print(specpool(q1)[, c("Species", "jack1", "n")])
q2 <- rbind(c(3, 0, 1, 0, 2), c(1, 1, 0, 0, 0), c(0, 2, 0, 0, 4), c(2, 0, 0, 5, 1), c(0, 0, 0, 0, 3))
print(specpool(q2)[, c("Species", "jack1", "n")])
cat("t values of the table: 3 and 4 degrees of freedom at 95 %\n")
print(qt(0.975, c(3, 4)))

cat("== Logarithmic series: root of S = alpha ln(1 + N/alpha), x = N / (N + alpha)\n")
logseries <- function(N, S) {
  a <- uniroot(function(a) a * log(1 + N / a) - S, c(1e-6, 1e9), tol = 1e-13)$root
  c(N = N, S = S, alpha = a, x = N / (N + a), fisher.alpha = fisher.alpha(c(rep(1, S - 1), N - S + 1)))
}
for (p in list(c(100, 20), c(1000, 48), c(20950, 1000), c(120, 100))) print(logseries(p[1], p[2]))
cat("the engine's own step for (100, 20): x = 0.93f + 0.0001f, alpha, variance (ln 2 as 32-bit)\n")
x <- 0.930000007152557373046875 + 0.000099999997473787516355514526367
alpha <- 100 * (1 - x) / x
ln2 <- 0.693147182464599609375
v <- alpha * ln2 / (log(x / (1 - x)) - 1)^2
print(c(x = x, alpha = alpha, var = v, se = sqrt(v), lo = alpha - 1.96 * sqrt(v), hi = alpha + 1.96 * sqrt(v)))
cat("SEI: E1(0.5), E1(2)\n")
E1 <- function(y) integrate(function(u) exp(-y * u) / u, 1, Inf, rel.tol = 1e-10)$value
print(c(E1(0.5), E1(2)), digits = 9)
cat("x as the engine steps it: the start of its table, steps of 0.0001, 0.00001 above 0.95\n")
cat("and 0.000001 above 0.985 (all 32-bit), up to the first x past the root\n")
f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", n = length(v), size = 4)
TX <- f32(c(0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.985,
            0.99, 0.991, 0.992, 0.993, 0.994, 0.995, 0.996, 0.997, 0.998, 0.999, 0.9992, 0.9994,
            0.9996, 0.9998, 0.9999, 0.99995, 0.99999, 0.999995, 0.999999))
TN <- f32(c(1.443, 1.637, 1.938, 2.483, 2.987, 3.909, 4.198, 4.551, 4.995, 5.567, 6.34, 7.458,
            9.214, 12.53, 15.63, 21.47, 23.38, 25.68, 28.58, 32.38, 37.48, 45.11, 57.21, 80.33,
            144.6, 175.1, 224.5, 319.4, 586.9, 1086, 2020, 8696, 16390, 71430))
engineX <- function(N, S) {
  k <- 2; while (k <= 34 && !(N / S < TN[k])) k <- k + 1
  x <- TX[min(k, 34) - 1]
  z <- function(x) -((1 - x) / x) * log(1 - x)
  while (!(S / N > z(x))) x <- x + if (x > f32(0.985)) f32(1e-6) else if (x > f32(0.95)) f32(1e-5) else f32(1e-4)
  x
}
cat("Whittaker plots: roots n_i of alpha E1(n y) = i with the engine's alpha, y = ln(1 + alpha/N),\n")
cat("and the roots scaled to sum N\n")
plot <- function(N, S, ranks) {
  x <- engineX(N, S); alpha <- N * (1 - x) / x; y <- log(1 + alpha / N)
  n <- sapply(1:S, function(i) uniroot(function(n) alpha * E1(n * y) - i, c(1e-9, N), tol = 1e-12)$root)
  print(c(x = x, alpha = alpha))
  print(rbind(rank = ranks, raw = n[ranks], scaled = (n * N / sum(n))[ranks]))
}
plot(100, 20, 1:20)
plot(100000, 300, c(1, 2, 3, 10, 50, 100, 200, 299, 300))

cat("== Lognormal (Cohen): theta from its definition\n")
gam <- function(xi) {
  Q <- dnorm(xi) / pnorm(xi, lower.tail = FALSE)
  (1 - Q * (Q - xi)) / (Q - xi)^2
}
theta <- function(g) {
  xi <- uniroot(function(xi) gam(xi) - g, c(-30, 30), tol = 1e-14)$root
  Q <- dnorm(xi) / pnorm(xi, lower.tail = FALSE)
  Q / (Q - xi)
}
k <- c(10, 100, 229, 230, 441, 657, 800, 810)
print(rbind(k = k, gamma = 0.049 + k / 1000, theta = sapply(0.049 + k / 1000, theta)), digits = 7)
cohen <- function(a) {
  a <- a[a >= 1 & a < 32768]
  y <- log10(a); n <- length(y); m <- mean(y); s2 <- var(y); x0 <- log10(0.5)
  g <- s2 / (m - x0)^2; th <- theta(g)
  cs <- m - th * (m - x0); css <- s2 + th * (m - x0)^2; sd <- sqrt(css)
  st <- n / (1 - pnorm((x0 - cs) / sd))
  up <- c(0.5, 2^(1:15) - 0.5)
  cum <- st * pnorm((log10(up) - cs) / sd)
  obs <- sapply(1:15, function(k) sum(a >= 2^(k - 1) & a < 2^k))
  print(c(SN = n, TOT = sum(a), gamma = g, theta = th, CS = cs, CSS = css, ST = st))
  print(rbind(expected = c(cum[1], diff(cum)), observed = c(0, obs)), digits = 6)
  cat("share of the normal below log10 32767.5:", format(pnorm((log10(32767.5) - cs) / sd), digits = 10), "\n")
}
cohen(c(1, 2, 3, 4, 7, 8, 15, 16, 31, 32))
cohen(c(1, 1, 1, 2, 2, 3, 4, 5, 6, 8, 9, 12, 15, 20, 25, 40, 60, 100, 150, 400))
