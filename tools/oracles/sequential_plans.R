# Reference values for the sequential decision plans (means, variances, proportions,
# negative binomial counts), the sequential Schnabel estimate and Iwao's lines: the
# engine's tests (STEPSAMP) and the windows' tests hold the numbers, so the build never
# needs R.
#     Rscript tools/oracles/sequential_plans.R   (prints CHECK lines; see oracle.R)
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
source("tools/oracles/oracle.R")
g9 <- function(v) sprintf("%.9g", v)  # as the tests write the values: nine digits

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
  n <- c(0, 10, 50, 100, 300)
  pairs <- NULL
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
    pairs <- rbind(pairs, c(t, asn))
  }
  list(g = g, s = s, h0 = h0, h1 = h1, n = n, y = h0 + s * n, yy = h1 + s * n, pairs = pairs)
}
# The checks of one plan in the engine's table of cases: slope, intercepts, the lines at
# 0, 10, 50, 100, 300, the parameter values and expected sample sizes.
engineCase <- function(o) {
  expect("-", paste0(paste(g9(c(o$s, o$h0, o$h1)), collapse = ", "), ","))
  expect("-", paste0("{", paste(g9(o$y), collapse = ", "), "}"))
  expect("-", paste0("{", paste(g9(o$yy), collapse = ", "), "}"))
  expect("-", paste0("{", paste0("{", g9(o$pairs[, 1]), ", ", g9(o$pairs[, 2]), "}", collapse = ", "), "}"))
}
# The same in the windows' table of the sample files: intercepts and slope, each row of
# the lines, each pair.
windowCase <- function(o) {
  expect("-", paste0(paste(g9(c(o$h0, o$s, o$h1)), collapse = ", "), ","))
  expect("-", sprintf("{%d, %s, %s}", o$n, g9(o$y), g9(o$yy)))
  expect("-", sprintf("{%s, %s}", g9(o$pairs[, 1]), g9(o$pairs[, 2])))
}

# ---- The engine's cases ---------------------------------------------------------------
test_file("engines/STEPSAMP/tests/STEPSAMP_test.cpp")
engineCase(wald("means 10 12 var 4, 0.05 0.05", 0.05, 0.05, 10, 12, "means", ss = 4, at = c(10, 12, 11)))
engineCase(wald("means 10 12 var 4, 0.05 0.10", 0.05, 0.10, 10, 12, "means", ss = 4, at = c(10, 12, 11)))
engineCase(wald("means 5 8 var 9, 0.10 0.20", 0.10, 0.20, 5, 8, "means", ss = 9, at = c(5, 8, 6.5)))
engineCase(wald("variances 4 9, 0.05 0.05", 0.05, 0.05, 4, 9, "variances", at = c(4, 9, NA)))
engineCase(wald("proportions 0.2 0.4, 0.05 0.05", 0.05, 0.05, 0.2, 0.4, "proportions", at = c(0, 0.2, 0.3, 0.4, 1)))
engineCase(wald("proportions 0.1 0.3, 0.10 0.05", 0.10, 0.05, 0.1, 0.3, "proportions", at = c(0, 0.1, 0.2, 0.3, 1)))
engineCase(wald("negative binomial 2 4 k 1.5, 0.05 0.05", 0.05, 0.05, 2, 4, "nb", k = 1.5, at = c(0, 2, 3, 4, 8)))
engineCase(wald("negative binomial 1 3 k 2, 0.10 0.10", 0.10, 0.10, 1, 3, "nb", k = 2, at = c(0, 1, 2, 3, 6)))
# The risks unequal both ways in every plan: each line is built from its own risk (the
# lower from beta / (1 - alpha), the upper from (1 - beta) / alpha), which alpha = beta
# cannot tell apart.
engineCase(wald("means 10 12 var 4, 0.10 0.05", 0.10, 0.05, 10, 12, "means", ss = 4, at = c(10, 12, 11)))
engineCase(wald("variances 4 9, 0.10 0.05", 0.10, 0.05, 4, 9, "variances", at = c(4, 9, NA)))
engineCase(wald("variances 2.5 6, 0.05 0.10", 0.05, 0.10, 2.5, 6, "variances", at = c(2.5, 6, NA)))
engineCase(wald("proportions 0.2 0.4, 0.05 0.10", 0.05, 0.10, 0.2, 0.4, "proportions", at = c(0, 0.2, 0.3, 0.4, 1)))
engineCase(wald("negative binomial 2 4 k 1.5, 0.10 0.05", 0.10, 0.05, 2, 4, "nb", k = 1.5, at = c(0, 2, 3, 4, 8)))
engineCase(wald("negative binomial 1 3 k 2, 0.05 0.10", 0.05, 0.10, 1, 3, "nb", k = 2, at = c(0, 1, 2, 3, 6)))
# The coefficient g of the accumulated total in the log likelihood ratio, which the engine
# keeps in its work storage.
T <- "WorkStorageZKeepsWhatEachPlanLeavesInIt"
expect(T, sprintf("%.1f / 36.0", 36 * 2 * wald("", 0.05, 0.05, 4, 9, "variances", at = 4)$g))  # 1/4 - 1/9
near(T, c(wald("", 0.10, 0.05, 0.1, 0.3, "proportions", at = 0)$g, wald("", 0.05, 0.05, 2, 4, "nb", k = 1.5, at = 0)$g), 1e-7)

# ---- The window tests: plans and sample files -------------------------------------------
test_file("windows/pattern/tests/test_sequent.cpp")
o <- wald("", 0.05, 0.05, 10, 12, "means", ss = 4, at = c(10, 12, 11))
expect("-", sprintf("\"%.5f\"", c(o$h0, o$h1, o$s)))
expect("-", paste0("{", quoted(t(o$pairs), c("%.4f", "%.1f")), "}"))
expect("-", sprintf("Lower Sequential Line:  Y =%15.5f + %15.5f N", o$h0, o$s))
o <- wald("", 0.05, 0.10, 10, 12, "means", ss = 4, at = c(10, 12, 11))
near("-", c(o$h0, o$h1), 5e-7)
expect("-", paste0("{", quoted(t(o$pairs), c("%.4f", "%.1f")), "}"))
windowCase(wald("Sequent1.in", 0.05, 0.10, 8, 12, "means", ss = 36, at = c(8, 12, 10)))
windowCase(wald("Sequent2.in", 0.05, 0.05, 2.5, 6, "variances", at = c(2.5, 6, NA)))
windowCase(wald("Sequent3.in", 0.05, 0.10, 0.1, 0.3, "proportions", at = c(0, 0.1, 0.2, 0.3, 1)))
windowCase(wald("Sequent4.in", 0.10, 0.10, 5, 10, "nb", k = 2.2, at = c(0, 5, 7.5, 10, 20)))
# The worked inputs of each member with alpha 0.10 and beta 0.05 typed.
windowCase(wald("means, 0.10 0.05", 0.10, 0.05, 10, 12, "means", ss = 4, at = c(10, 12, 11)))
windowCase(wald("variances, 0.10 0.05", 0.10, 0.05, 4, 9, "variances", at = c(4, 9, NA)))
windowCase(wald("proportions, 0.10 0.05", 0.10, 0.05, 0.2, 0.4, "proportions", at = c(0, 0.2, 0.3, 0.4, 1)))
windowCase(wald("counts, 0.10 0.05", 0.10, 0.05, 2, 4, "nb", k = 1.5, at = c(0, 2, 3, 4, 8)))
test_file("windows/bindings/tests/sequential_bindings_test.cpp")
o <- wald("", 0.10, 0.20, 5, 8, "means", ss = 9, at = 6.5)
near("-", c(o$h0, o$h1, o$pairs[1, 2]), 1e-8)

# ---- Sequential Schnabel (Sequent5.in) ------------------------------------------------
# Samples until the recaptures reach 25; Goodman N = (sum C)^2 / (2 R), limits
# 2 (sum C)^2 / (sqrt(4R - 1) -+ 1.96)^2; Chapman N = sum C M / R, limits
# 4 sum C M / (sqrt(4R - 1) -+ 1.96)^2, with R the recaptures obtained.
schnabel <- function(target, caught, recaptured) {
  marked <- cumsum(c(0, caught - recaptured))[seq_along(caught)]
  j <- which(cumsum(recaptured) >= target)[1]
  C <- caught[1:j]; M <- marked[1:j]; R <- sum(recaptured[1:j])
  s <- sqrt(4 * R - 1)
  sc <- sum(C); scm <- sum(C * M)
  c(sc^2 / (2 * R), 2 * sc^2 / (s + 1.96)^2, 2 * sc^2 / (s - 1.96)^2, scm / R, 4 * scm / (s + 1.96)^2, 4 * scm / (s - 1.96)^2,
    Z = (s + 1.96)^2, R = R, j = j)
}
test_file("engines/STEPSAMP/tests/STEPSAMP_test.cpp")
o <- schnabel(10, c(10, 12, 15, 10, 30), c(0, 2, 4, 5, 9))
T <- "SchnabelReachingTheRecapturesReport"
expect(T, sprintf("%.6f", o[c(1:6, 7)]))
expect(T, paste0("estimates({", paste0("\"", sprintf("%.0f", o[1:6]), ".\"", collapse = ", "), "})"))
o <- schnabel(5, c(20, 20, 20), c(0, 3, 4))
expect("SchnabelFromThreeSamples", sprintf("%.6f", o[c(1, 3, 4)]))
test_file("windows/pattern/tests/test_sequent5.cpp")
o <- schnabel(10, c(10, 12, 15, 10), c(0, 2, 4, 5))
expect("-", paste0("{", quoted(o[1:6], "%.1f"), "}"))
expect("-", sprintf("Goodman 2209 / 22 = %.4f, %.5f to\n//   %.4f; Chapman %.5f, %.5f to %.4f", o[1], o[2], o[3], o[4], o[5], o[6]))
s5 <- read.table(text = readLines("resources/data/Sequent5.in")[-(1:5)], sep = "\t", fill = TRUE)

## Iwao's lines for a critical density m0 under Taylor's power law s^2 = a m^b: after n
## quadrats the total lies within m0 n -+ t sqrt(n a m0^b); the maximum sample size
## t^2 a m0^b / z^2 for a half-width z; t 1.645, 1.96, 2.576 and its square as the program
## tabulates it, 2.71, 4, 6.64 (codes outside 1..3 take the 90 % values).
test_file("engines/STEPSAMP/tests/STEPSAMP_test.cpp")
iwao <- function(b, a, m0, z, code, n) {
  t <- c(1.645, 1.96, 2.576)[code]; t2 <- c(2.71, 4, 6.64)[code]; v <- a * m0^b
  list(lower = m0 * n - t * sqrt(n * v), upper = m0 * n + t * sqrt(n * v), xn5 = t2 * v / z^2)
}
o <- iwao(2, 1, 12, 3, 3, 1 + 5 * (0:24))
T <- "IwaoReport"
expect(T, paste0("{\"", sprintf("%.0f", o$lower), ".\", \"", sprintf("%.0f", o$upper), ".\"}"))
near(T, c(o$xn5, o$lower[1], o$upper[1], o$lower[25], o$upper[25]), 1e-7)
T <- "IwaoWorkedExamples"
o <- iwao(1.5, 2, 5, 2, 2, c(1, 73)); near(T, c(o$lower, o$upper, o$xn5), 5e-5)
o <- iwao(1.2, 3, 60, 10, 1, c(1, 481)); near(T, c(o$lower, o$upper, o$xn5), 5e-5)

# ---- Whole reports: the lines as the engine stores them -------------------------------
# Each named value rounded to 32 bits where the engine stores it, so the printed digits of
# the report's line records can be compared whole; the expected sizes from wald() above.
lines32 <- function(T, plan, al, be, x0, x1, ss = 0, k = 0, at, type) {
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
  f5 <- function(v) sprintf("\"%.5f\"", v)
  expect(T, sprintf("lineGroup(%s, %s, %s)", f5(h0), f5(b), f5(h1)))
  n <- c(0, 10, 50, 100, 300)
  expect(T, sprintf("{%s, %s}", f5(f32(b * n + h0)), f5(f32(b * n + h1))))
  o <- wald("", al, be, x0, x1, type, ss = ss, k = k, at = at)
  expect(T, paste0("{", paste0("{\"", sprintf("%.4f", o$pairs[, 1]), "\", \"", sprintf("%.1f", o$pairs[, 2]), "\"}", collapse = ", "), "}"))
}
lines32("MeansReport", 1, 0.10, 0.20, 5, 8, ss = 9, at = c(5, 8, 6.5), type = "means")
lines32("VariancesReport", 2, 0.05, 0.05, 4, 9, at = c(4, 9, NA), type = "variances")
lines32("ProportionsReport", 3, 0.10, 0.05, 0.1, 0.3, at = c(0, 0.1, 0.2, 0.3, 1), type = "proportions")
lines32("NegativeBinomialReport", 4, 0.10, 0.10, 1, 3, k = 2, at = c(0, 1, 2, 3, 6), type = "nb")
