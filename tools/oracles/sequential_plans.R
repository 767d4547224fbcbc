# Reference values for the sequential decision plans (means, variances, proportions,
# negative binomial counts) and the sequential Schnabel estimate: the engine's tests, the
# windows' tests and the worked examples of the help topics hold the printed numbers, so
# the build never needs R. Run once with Rscript (base R).
#
# Wald's sequential probability ratio test of H(1): parameter = t1 against H(2):
# parameter = t2 (t1 < t2), alpha = P(decide H(2) | H(1)), beta = P(decide H(1) | H(2)).
# With z the log likelihood ratio of one observation, sampling stops when the sum of z
# reaches log((1 - beta) / alpha) (decide H(2)) or log(beta / (1 - alpha)) (decide H(1)).
# Each plan's z is g (x - s) for the plan's statistic x (the measurement, its square, the
# 0/1 outcome, the count), so the lines in the accumulated total are
#   lower = log(beta / (1 - alpha)) / g + s n,   upper = log((1 - beta) / alpha) / g + s n.
# Operating characteristic and average sample number at a parameter value t (Wald 1947):
# h != 0 solves E_t[exp(h z)] = 1, L = (A^h - 1) / (A^h - B^h) with A = (1 - beta) / alpha
# and B = beta / (1 - alpha), ASN = (L log B + (1 - L) log A) / E_t[z]; where E_t[z] = 0,
# ASN = -log A log B / E_t[z^2]. Here h is found by uniroot on E_t[exp(h z)] - 1 itself,
# not by the closed forms the engine uses.
options(digits = 10)

wald <- function(name, al, be, t1, t2, plan, ss = NA, k = NA, at) {
  lA <- log((1 - be) / al); lB <- log(be / (1 - al))
  # One observation's log likelihood ratio as g (x - s), its mean and moment generator.
  if (plan == "means") {
    g <- (t2 - t1) / ss; s <- (t1 + t2) / 2
    mgf <- function(h, t) exp(h * g * (t - s) + h^2 * g^2 * ss / 2)
    Ez <- function(t) g * (t - s); Ez2 <- function(t) g^2 * ss + Ez(t)^2
  } else if (plan == "variances") {
    # x = squared deviation of a normal measurement, z = x (1/t1 - 1/t2) / 2 - log(t2/t1) / 2
    g <- (1 / t1 - 1 / t2) / 2; s <- log(t2 / t1) / (2 * g)
    mgf <- function(h, t) exp(-h * g * s) / sqrt(1 - 2 * h * g * t)
    Ez <- function(t) g * (t - s); Ez2 <- function(t) g^2 * (2 * t^2) + Ez(t)^2
  } else if (plan == "proportions") {
    g <- log(t2 * (1 - t1) / (t1 * (1 - t2))); s <- log((1 - t1) / (1 - t2)) / g
    mgf <- function(h, t) t * exp(h * g * (1 - s)) + (1 - t) * exp(-h * g * s)
    Ez <- function(t) g * (t - s); Ez2 <- function(t) g^2 * (t * (1 - t)) + Ez(t)^2
  } else {
    p1 <- t1 / k; p2 <- t2 / k
    g <- log(p2 * (1 + p1) / (p1 * (1 + p2))); s <- k * log((1 + p2) / (1 + p1)) / g
    # E t^x of a negative binomial with mean t and exponent k: (1 + (t/k)(1 - u))^-k
    mgf <- function(h, t) exp(-h * g * s) * (1 + (t / k) * (1 - exp(h * g)))^(-k)
    Ez <- function(t) g * (t - s); Ez2 <- function(t) g^2 * (t + t^2 / k) + Ez(t)^2
  }
  h0 <- lB / g; h1 <- lA / g
  cat("==", name, "\n")
  cat(sprintf("slope %.9g  lower %.9g  upper %.9g\n", s, h0, h1))
  for (n in c(0, 10, 50, 100, 300)) cat(sprintf("  n %3d  %.9g  %.9g\n", n, h0 + s * n, h1 + s * n))
  for (t in at) {
    if (is.na(t)) t <- s  # NA: at the slope, where E_t[z] = 0
    if (abs(t - s) < 1e-12 * max(1, abs(s))) {
      L <- lA / (lA - lB); asn <- -lA * lB / Ez2(t)
    } else if (t == 0) {           # every outcome 0: decides H(1)
      L <- 1; asn <- lB / Ez(t)
    } else if (plan == "proportions" && t == 1) {
      L <- 0; asn <- lA / Ez(t)
    } else {
      f <- function(h) log(mgf(h, t))
      # the root other than 0: on the side where E_t[z] points away from it
      side <- if (Ez(t) < 0) 1 else -1
      # (the variances' generator exists only for h < 1 / (2 g t))
      cap <- if (plan == "variances" && side > 0) 1 / (2 * g * t) else Inf
      lo <- side * 1e-6; hi <- side * min(1, cap / 2)
      while (f(hi) * f(lo) > 0) hi <- side * min(2 * abs(hi), (abs(hi) + cap) / 2)
      h <- uniroot(f, sort(c(lo, hi)), tol = 1e-14)$root
      L <- (exp(h * lA) - 1) / (exp(h * lA) - exp(h * lB))
      asn <- (L * lB + (1 - L) * lA) / Ez(t)
    }
    cat(sprintf("  at %.9g  OC %.9g  ASN %.9g\n", t, L, asn))
  }
  invisible(list(g = g, s = s, h0 = h0, h1 = h1))
}

# ---- The engine's cases ---------------------------------------------------------------
wald("means 10 12 var 4, 0.05 0.05", 0.05, 0.05, 10, 12, "means", ss = 4, at = c(10, 12, 11))
wald("means 10 12 var 4, 0.05 0.10", 0.05, 0.10, 10, 12, "means", ss = 4, at = c(10, 12, 11))
wald("means 5 8 var 9, 0.10 0.20", 0.10, 0.20, 5, 8, "means", ss = 9, at = c(5, 8, 6.5))
wald("variances 4 9, 0.05 0.05", 0.05, 0.05, 4, 9, "variances", at = c(4, 9, NA))
wald("proportions 0.2 0.4, 0.05 0.05", 0.05, 0.05, 0.2, 0.4, "proportions", at = c(0, 0.2, 0.3, 0.4, 1))
wald("proportions 0.1 0.3, 0.10 0.05", 0.10, 0.05, 0.1, 0.3, "proportions", at = c(0, 0.1, 0.2, 0.3, 1))
wald("negative binomial 2 4 k 1.5, 0.05 0.05", 0.05, 0.05, 2, 4, "nb", k = 1.5, at = c(0, 2, 3, 4, 8))
wald("negative binomial 1 3 k 2, 0.10 0.10", 0.10, 0.10, 1, 3, "nb", k = 2, at = c(0, 1, 2, 3, 6))

# ---- The sample files -----------------------------------------------------------------
wald("Sequent1.in", 0.05, 0.10, 8, 12, "means", ss = 36, at = c(8, 12, 10))
wald("Sequent2.in", 0.05, 0.05, 2.5, 6, "variances", at = c(2.5, 6, NA))
wald("Sequent3.in", 0.05, 0.10, 0.1, 0.3, "proportions", at = c(0, 0.1, 0.2, 0.3, 1))
wald("Sequent4.in", 0.10, 0.10, 5, 10, "nb", k = 2.2, at = c(0, 5, 7.5, 10, 20))

# ---- Sequential Schnabel (Sequent5.in) ------------------------------------------------
# Samples until the recaptures reach 25; Goodman N = (sum C)^2 / (2 R), limits
# 2 (sum C)^2 / (sqrt(4R - 1) -+ 1.96)^2; Chapman N = sum C M / R, limits
# 4 sum C M / (sqrt(4R - 1) -+ 1.96)^2, with R the recaptures obtained.
schnabel <- function(name, target, caught, recaptured) {
  marked <- cumsum(c(0, caught - recaptured))[seq_along(caught)]
  j <- which(cumsum(recaptured) >= target)[1]
  cat("==", name, " reached at sample", j, "\n")
  C <- caught[1:j]; M <- marked[1:j]; R <- sum(recaptured[1:j])
  s <- sqrt(4 * R - 1)
  sc <- sum(C); scm <- sum(C * M)
  cat(sprintf("  R %d  sum C %d  sum CM %d\n", R, sc, scm))
  cat(sprintf("  Goodman %.6f (%.6f to %.6f)\n", sc^2 / (2 * R), 2 * sc^2 / (s + 1.96)^2, 2 * sc^2 / (s - 1.96)^2))
  cat(sprintf("  Chapman %.6f (%.6f to %.6f)\n", scm / R, 4 * scm / (s + 1.96)^2, 4 * scm / (s - 1.96)^2))
}
schnabel("engine case", 10, c(10, 12, 15, 10), c(0, 2, 4, 5))
schnabel("three samples", 5, c(20, 20, 20), c(0, 3, 4))
s5 <- read.table(text = readLines("resources/data/Sequent5.in")[-(1:5)], sep = "\t", fill = TRUE)
schnabel("Sequent5.in", 25, s5$V1, s5$V2)

# ---- Whole reports: the lines as the engine stores them -------------------------------
# Each named value rounded to 32 bits where the engine stores it (writeBin size 4), so
# the printed digits of the report's line records can be compared whole.
f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4)
lines32 <- function(name, plan, al, be, x0, x1, ss = 0, k = 0) {
  al <- f32(al); be <- f32(be); x0 <- f32(x0); x1 <- f32(x1); ss <- f32(ss); k <- f32(k)
  c <- f32(log((1 - al) / be)); d <- f32(log((1 - be) / al))
  if (plan == 1) {
    b <- f32((x0 + x1) / 2); h0 <- f32(ss * c / (x0 - x1)); h1 <- f32(ss * d / (x1 - x0))
  } else if (plan == 2) {
    z <- f32(1 / x0 - 1 / x1); b <- f32(log(x1 / x0) / z); h0 <- f32(-2 * c / z); h1 <- f32(2 * d / z)
  } else if (plan == 3) {
    q0 <- f32(1 - x0); q1 <- f32(1 - x1); z <- f32(log(x1 * q0 / (x0 * q1)))
    b <- f32(log(q0 / q1) / z); h0 <- f32(-c / z); h1 <- f32(d / z)
  } else {
    p0 <- f32(x0 / k); p1 <- f32(x1 / k); g <- f32(log((1 + p1) / (1 + p0)))
    z <- f32(log((p1 * p0 + p1) / (p1 * p0 + p0))); b <- f32(k * g / z); h0 <- f32(-c / z); h1 <- f32(d / z)
  }
  cat("==", name, "(32-bit)\n")
  cat(sprintf("  lines %15.5f %15.5f %15.5f\n", h0, b, h1))
  for (n in c(0, 10, 50, 100, 300)) cat(sprintf("  %4d %15.5f %15.5f\n", n, f32(b * n + h0), f32(b * n + h1)))
}
lines32("means report", 1, 0.10, 0.20, 5, 8, ss = 9)
lines32("variances report", 2, 0.05, 0.05, 4, 9)
lines32("proportions report", 3, 0.10, 0.05, 0.1, 0.3)
lines32("negative binomial report", 4, 0.10, 0.10, 1, 3, k = 2)
wald("means report sizes", 0.10, 0.20, 5, 8, "means", ss = 9, at = c(5, 8, 6.5))
wald("negative binomial report sizes", 0.10, 0.10, 1, 3, "nb", k = 2, at = c(0, 1, 2, 3, 6))
