# Reference values for the tests of the spatial pattern windows (dispersion indices,
# Clark and Evans, Campbell and Clarke, contiguous quadrats, adaptive and ranked set
# sampling, the stopping rules).
#     Rscript tools/oracles/pattern_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
# A list of the window's results as a test writes it, opening with "{"; `upto` values when
# the test breaks the list over two lines, `from` for the values after the break.
shownList <- function(v, fmts, upto = length(v), from = NA) {
  fmts <- rep_len(fmts, length(v))
  if (!is.na(from)) return(paste0(quoted(v[from:length(v)], fmts[from:length(v)]), "}"))
  paste0("{", quoted(v[1:upto], fmts[1:upto]), if (upto == length(v)) "}" else "")
}

## Indices of dispersion: the exact upper tail (pchisq) and the program's cube-root
## approximation of it (pchi of oracle.R), which the window shows; Ip from exact quantiles,
## within 2E-4 of the program's polynomial ones.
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
    p = pchisq(chi, n - 1, lower.tail = FALSE), pchi = pchi(chi, n - 1), Id = id, Mu = mu, Mc = mc, Ip = ip)
}
# The window's results: mean, variance, ratio, chi-square, d.f., the program's tail,
# Morisita's index, Ip.
indexFields <- c("mean", "var", "ratio", "chi", "df", "pchi", "Id", "Ip")
indexFmts <- c("%.4f", "%.4f", "%.3f", "%.3f", "%.0f", "%.4f", "%.3f", "%.4f")
rawCounts <- function(counts) { t <- table(counts); dispersion(as.numeric(names(t)), as.numeric(t)) }
test_file("windows/pattern/tests/test_index.cpp")
o <- rawCounts(c(2, 0, 5, 1))
expect("-", shownList(c(o[indexFields[-8]], Ip = NA), indexFmts, 7))
expect("-", sprintf("(upper tail\n//   %.4f; the program's cube-root approximation of it, worked in R, %.4f)", o[["p"]], o[["pchi"]]))
expect("-", sprintf("(exact quantiles would give %.4f)", o[["Ip"]]))
near("-", o[["Ip"]], 2e-4)
o <- dispersion(0:5, c(12, 9, 6, 3, 2, 1))
expect("-", sprintf("\"%.4f\"", o[c("mean", "var", "pchi")]))
expect("-", sprintf("\"%.3f\"", o[c("ratio", "chi", "Id")]))
near("-", o[["Ip"]], 1e-10)
expect("-", sprintf("(tail %.4f, approximated\n//   %.4f)", o[["p"]], o[["pchi"]]))
o <- rawCounts(c(3, 0, 0, 4)); expect("-", sprintf("\"%.4f\"", o[c("mean", "var")]))
o <- rawCounts(c(2, 0, 0, 1)); expect("-", sprintf("\"%.4f\"", o[c("mean", "var")]))
# The sample file Index.in.
o <- rawCounts(c(0, 3, 1, 0, 0, 7, 2, 0, 1, 0, 4, 0, 0, 2, 9, 1, 0, 0, 3, 0, 1, 0, 5, 2, 0,
                 0, 1, 6, 0, 0, 2, 0, 0, 1, 8, 0, 3, 0, 0, 1))
T <- "SampleFileLoadsAndRunsAsTheHelpTopicShows"
expect(T, shownList(o[indexFields], indexFmts))
near(T, o[["Ip"]], 1e-10)

## Clark and Evans, and Thompson's test (the distances as the window holds them, in 32
## bits).
clark <- function(area, xn, sum, ss) {
  rho <- xn / area; ra <- sum / xn; re <- 0.5 / sqrt(rho); sr <- 0.26136 / sqrt(xn * rho)
  tt <- 2 * pi * rho * ss
  c(RA = ra, RE = re, SR = sr, Z = (ra - re) / sr, R = ra / re, TT = tt, IDF = floor(2 * xn),
    Z2 = sqrt(2 * tt) - sqrt(4 * xn - 1))
}
# The Clark and Evans window's results: r_A, r_E, its standard error, z, R.
clarkShown <- function(o) shownList(o[c("RA", "RE", "SR", "Z", "R")], c("%.3f", "%.3f", "%.5f", "%.2f", "%.2f"))
test_file("windows/pattern/tests/test_clark.cpp")
s1 <- f32(c(2.1, 3.4, 1.8, 2.9, 4.2, 3.1, 2.2, 1.5, 3.8, 2.7, 2.4, 3.3, 1.9, 2.6, 4.0, 3.6, 2.8, 2.0,
            3.0, 2.5, 1.7, 3.9, 2.3, 3.2, 2.95))
o <- clark(400, 25, sum(s1), sum(s1^2))
expect("-", clarkShown(o)); near("-", o[["Z"]], 1e-9)
expect("-", sprintf("Observed Mean Distance to Nearest Neighbor = %11.3f", o[["RA"]]))
expect("-", clarkShown(clark(1000, 50, 118, 350)))
expect("-", clarkShown(clark(16, 4, 6, 9.5)))
expect("-", clarkShown(clark(10000, 2500, 2500, 2500)))  # 2500 distances of 1 in 10000
# 24 creosote bushes in 1200 m2 (drawn once from a normal, mean 4.6 m, sd 0.8 m)
clarkin <- f32(c(4.1, 4.6, 3.4, 3.5, 5.5, 3.9, 5.7, 5.1, 4.6, 3.8, 3.9, 4.3, 3.4, 4.4, 3.7, 4.6,
                 4.4, 5.3, 4.1, 4.1, 4.1, 4.6, 4.2, 4.9))
expect("SampleFileLoadsAndRunsAsTheHelpTopicShows", clarkShown(clark(1200, length(clarkin), sum(clarkin), sum(clarkin^2))))
expect("SampleFileLoadsAndRunsAsTheHelpTopicShows", sprintf("summing to %.1f", sum(clarkin)))

## Campbell and Clarke: the program's e and 2 pi (2.7182827, 6.28318) against R's, the same
## to the decimals shown.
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
# The window's results: r_A, r_E, its standard error, z, R, Thompson's chi-square, its d.f.
# and z, the chi-square of the classes, its d.f. and the program's tail; a row of the class
# table: the class, its upper limit, observed and expected numbers.
campbellShown <- function(cl, cc, upto = 11, from = NA) {
  v <- c(cl[c("RA", "RE", "SR", "Z", "R", "TT", "IDF", "Z2")], cc$chi, cc$df, if (cc$df < 1e-6) 1 else pchi(cc$chi, cc$df))
  shownList(v, c(rep("%.3f", 6), "%.0f", "%.3f", "%.3f", "%.0f", "%.3f"), upto, from)
}
classRows <- function(cc, limits) sprintf("{\"%d\", \"%.5f\", \"%.3f\", \"%.3f\"}", seq_along(limits), limits, cc$obs, cc$exp)
test_file("windows/pattern/tests/test_campbell.cpp")
cl <- clark(100, 25, sum(d25), sum(d25^2))
cc <- campbell(100, d25, c(0.5, 1.0, 1.5, 2.0), e = 2.7182827, twopi = 6.28318)
ccR <- campbell(100, d25, c(0.5, 1.0, 1.5, 2.0))
stopifnot(all(sprintf("%.3f", cc$exp) == sprintf("%.3f", ccR$exp)))
expect("-", campbellShown(cl, cc, 9)); expect("-", campbellShown(cl, cc, from = 10))
near("-", ccR$chi, 1e-6)
expect("-", classRows(cc, c(0.5, 1.0, 1.5, 2.0)))
expect("-", sprintf("(p %.3f; the program's\n//   cube-root approximation of the tail, worked in R, %.3f)", cc$p, pchi(cc$chi, cc$df)))
# The first 19 of them, without classes; sums 118 and 350 of 50 in 1000.
none <- list(chi = 0, df = 0)
o <- campbellShown(clark(100, 19, sum(d25[1:19]), sum(d25[1:19]^2)), none, 8)
expect("-", sub("\"-?0.000\", \"0\", \"1.000\"\\}$", "", o))
expect("-", campbellShown(clark(1000, 50, 118, 350), none, 8))
# Twenty classes of 0.25 up to 5: the first expects 25 (1 - exp(-pi/64)); pooled from the
# first class on: -1 d.f., no test (the window shows it blank).
cc <- campbell(100, d25, 0.25 * (1:20), e = 2.7182827, twopi = 6.28318)
expect("TwentyClassesFillEveryRowOfTheOutputTable", sprintf("\"%.3f\"", cc$exp[1]))
stopifnot(cc$df == -1)

# 30 trees in one hectare (drawn once from the distribution of a random pattern)
camp <- f32(c(1.1, 9.9, 15.1, 16.8, 12.2, 5, 10.7, 1.7, 13.8, 9.1, 13.7, 12.5, 5.2, 15.8, 9.2,
              16.2, 7.8, 22.4, 1.2, 11, 6.9, 11.4, 0.6, 3.2, 1.1, 17, 7, 8.7, 1.8, 10.4))
cl <- clark(10000, length(camp), sum(camp), sum(camp^2))
cc <- campbell(10000, camp, c(4, 8, 12, 16, 24), e = 2.7182827, twopi = 6.28318)
expect("-", campbellShown(cl, cc, 9)); expect("-", campbellShown(cl, cc, from = 10))
expect("-", paste0("{", quoted(cc$exp, "%.3f"), "}")); expect("-", paste0("{", quoted(cc$obs, "%.3f"), "}"))
expect("-", sprintf("distances summing to %.1f with squares summing\n  // to %.2f", sum(camp), sum(camp^2)))
expect("-", sprintf("(p %.4f, approximated %.3f)", cc$p, pchi(cc$chi, cc$df)))

## Hill's two-term local quadrat variance.
ttlqv <- function(x, nm) {
  L <- length(x)
  t(sapply(1:nm, function(b) {
    j <- seq_len(max(0, L - 2 * b + 1))
    if (length(j) == 0) return(c(b = b, pairs = 0, v = 0))
    v <- sapply(j, function(s) (sum(x[(s + b):(s + 2 * b - 1)]) - sum(x[s:(s + b - 1)]))^2 / (2 * b))
    c(b = b, pairs = length(j), v = mean(v))
  }))
}
test_file("windows/pattern/tests/test_hill.cpp")
o <- ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 1), 4)
expect("-", sprintf("{\"%d\", \"%d\", \"%.4f\"}", o[, "b"], o[, "pairs"], o[, "v"]))
expect("-", shownList(o[, "v"], "%.4f"))
hill <- c(0, 1, 3, 5, 4, 2, 0, 0, 0, 1, 4, 6, 5, 2, 1, 0, 0, 0, 0, 2, 5, 7, 4, 1, 0, 0, 0, 1, 3, 6,
          5, 3, 0, 0, 0, 0, 2, 4, 6, 3, 1, 0, 0, 0, 1, 5, 6, 4, 2, 0, 0, 0, 0, 1, 3, 5, 4, 2, 0, 0)
o <- ttlqv(hill, 12)
T <- "SampleFileLoadsAndRunsAsTheHelpTopicShows"
expect(T, sprintf("{\"%.4f\", \"%.4f\", \"%.4f\", \"%.4f\", \"%.4f\", \"%.4f\",", o[1, "v"], o[2, "v"], o[3, "v"], o[4, "v"], o[5, "v"], o[6, "v"]))
expect(T, sprintf("\"%.4f\", \"%.4f\", \"%.4f\",  \"%.4f\",  \"%.4f\",  \"%.4f\"}", o[7, "v"], o[8, "v"], o[9, "v"], o[10, "v"], o[11, "v"], o[12, "v"]))
expect(T, sprintf("row(%d)[1], \"%d\"", c(1, 12), o[c(1, 12), "pairs"]))
# A negative count, an emptied one, an eleventh quadrat.
expect("-", shownList(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, -1), 4)[, "v"], "%.4f"))
expect("-", shownList(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 0), 4)[, "v"], "%.4f"))
expect("-", shownList(ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 1, 3), 5)[, "v"], "%.4f"))


## Adaptive cluster sampling (the program's method: the sum of squares over the networks
## only, the empty units counting in n): w = organisms / units of each network, mean
## sum(w) / n, variance SS (N - n) / (n N (n - 1)) without and SS / (n (n - 1)) with
## replacement, limits mean -+ t SE (t of the program's table for n - 1 d.f.).
test_file("windows/pattern/tests/test_adapt.cpp")
adapt <- function(N, organisms, units, empty, with = FALSE, code = 2) {
  w <- organisms / units; n <- length(w) + empty; m <- sum(w) / n; ss <- sum((w - m)^2)
  v <- if (with) ss / (n * (n - 1)) else ss * (N - n) / (n * N * (n - 1))
  t <- t3(n - 1, code)
  c(m, v, sqrt(v), m - t * sqrt(v), m + t * sqrt(v), n)
}
fmts <- c("%.5f", "%.6f", "%.6f", "%.5f", "%.5f", "%.0f")
# A lower limit below 0 shows raised to 0 (a mean of counts is not negative); the tests
# name the formula's value in their comments.
shownAdapt <- function(v) { w <- v; w[4] <- max(0, w[4]); shownList(w, fmts) }
for (with in c(FALSE, TRUE)) {
  v <- adapt(100, c(20, 6), c(4, 2), 3, with = with)
  expect("-", shownAdapt(v)); expect("-", sprintf("%.5f", v[4]))
}
v <- adapt(100, c(20, 6), c(4, 2), 3, code = 1)
expect("-", sprintf("%.5f", v[4])); expect("-", sprintf("\"%.5f\"", v[5]))

## Ranked set sampling: M ranks measured in NR cycles; the mean of all, the standard error
## sqrt(sum of the variances within ranks / (M^2 NR)), limits with t of the program's table
## for N - 1 d.f., the relative precision M s^2 / sum of the variances within ranks; the same
## on the square roots.
test_file("windows/pattern/tests/test_rankset.cpp")
rankset <- function(cycles, code = 2) {
  x <- do.call(rbind, cycles); M <- ncol(x); NR <- nrow(x); N <- M * NR
  within <- apply(x, 2, var); se <- sqrt(sum(within) / (M^2 * NR)); m <- mean(x); t <- t3(N - 1, code)
  c(N, m, se, m - t * se, m + t * se, M * var(as.vector(x)) / sum(within))
}
fmts <- c("%.0f", "%.5f", "%.5f", "%.5f", "%.5f", "%.2f")
cycles <- list(c(2, 5, 9), c(3, 4, 11))
expect("-", shownList(rankset(cycles), fmts))
expect("-", shownList(rankset(lapply(cycles, sqrt)), fmts))
expect("-", sprintf("\"%.5f\"", rankset(cycles, 1)[4:5]))

## The stopping rules for means 2, 4, 6, 8 with variances 3, 9, 20, 32, density 5 and
## standard error 1 (D = 0.2). Kuno: A(1), A(2) the m and m^2 coefficients of
## lm(s2 ~ m + I(m^2)), the stop line A(1) / (D^2 - A(2) / n). Green: b and A = 10^a of
## lm(log10(s2) ~ log10(m)), the stop line (D^2 / A)^(1 / (b - 2)) n^((b - 1) / (b - 2)).
## The lines shown in whole counts (thousands grouped).
test_file("windows/pattern/tests/test_stopping_rule.cpp")
m <- c(2, 4, 6, 8); s2 <- c(3, 9, 20, 32); D <- 1 / 5
k <- coef(lm(s2 ~ m + I(m^2)))
kuno <- function(n) k[[2]] / (D^2 - k[[3]] / n)
expect("-", sprintf("\"%.4f\"", k[2:3]))
expect("-", sprintf("stop(%d), \"%.0f\"", c(10:12, 200), kuno(c(10:12, 200))))
stopifnot(all(kuno(1:9) < 0))
expect("-", sprintf("then %.0f, %.1f, %.1f ...\n// %.2f at n = 200", kuno(10), kuno(11), kuno(12), kuno(200)))
g <- coef(lm(log10(s2) ~ log10(m))); b <- g[[2]]; A <- 10^g[[1]]
green <- function(n) (D^2 / A)^(1 / (b - 2)) * n^((b - 1) / (b - 2))
expect("-", sprintf("\"%.4f\"", c(b, A)))
expect("-", sprintf("%.7f and 10^a = %.7f", b, A))
expect("-", sprintf("stop(%d), \"%s\"", c(1, 2, 5, 10, 73), formatC(round(green(c(1, 2, 5, 10, 73))), format = "d", big.mark = ",")))
expect("-", sprintf("%.1f at n = 1 (%.1f at 2, %.1f at 5, %.1f at 10) to %.4f at n = 73", green(1), green(2), green(5), green(10), green(73)))
stopifnot(green(74) < 1)
