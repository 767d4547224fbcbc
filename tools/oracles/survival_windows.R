# Reference values for the survival windows (Mayfield, log-rank) and the repeatability
# window; the window tests hold the numbers.
#     Rscript tools/oracles/survival_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressPackageStartupMessages(library(survival))

## Mayfield: daily survival from intervals between checks.
# xl interval lengths, x animals alive at the end, y found dead; xd days; z the deviate.
may <- function(xl, x, y, xd, z) {
  mayfield <- 1 - sum(y) / sum(xl * (x + 0.5 * y))
  ll <- function(s) sum(x * xl * log(s) + y * log(1 - s^xl))
  sm <- optimize(ll, c(0.5, 0.99999), maximum = TRUE, tol = 1e-13)$maximum
  xn <- x + y
  sp <- 1 / sqrt(sum(xn * xl^2 * sm^(xl - 2) / (1 - sm^xl)))
  xlbar <- sum(xn * xl) / sum(xn)
  p <- sm^xlbar; pt <- sqrt(1 - p)
  spt <- xlbar * sm^(xlbar - 1) * sp / (2 * sqrt(1 - p))
  pu <- (1 - (pt - z * spt)^2)^(1 / xlbar); pl <- (1 - (pt + z * spt)^2)^(1 / xlbar)
  c(mayfield, sm, sp, pl, pu, sm^xd, pl^xd, pu^xd)
}
test_file("windows/survival/tests/test_mayfiel.cpp")
# The window's eight results: Mayfield's estimate, the likelihood's, its standard error,
# the limits, the finite rate over the days and its limits (the test breaks the list).
shown8 <- function(v) c(paste0("{", quoted(v[1:6], "%.6f"), ","), paste0(quoted(v[7:8], "%.6f"), "}"))
v <- may(c(1, 3, 7), c(20, 15, 10), c(1, 2, 3), 30, 1.960)
expect("-", shown8(v))
expect("-", sprintf("Mayfield's Estimate of Daily Survival Rate = %.6f", v[1]))
expect("-", sprintf("* Finite Survival Rate per   30. days = %9.6f", v[6]))
for (z in c(1.645, 2.576, 1.960)) expect("-", paste0("{", quoted(may(c(1, 3, 7), c(20, 15, 10), c(1, 2, 3), 30, z)[c(4, 5, 7, 8)], "%.6f"), "}"))
expect("-", shown8(may(c(1, 2, 3, 4, 7), c(38, 45, 31, 22, 16), c(1, 2, 2, 1, 3), 30, 1.960)))  # the sample file

## Log-rank with the binomial variance r1 r2 d / r^2.
lr <- function(r1, d1, r2, d2) {
  r3 <- r1 + r2; d3 <- d1 + d2
  e1 <- d3 * r1 / r3; v <- r1 * r2 * d3 / r3^2
  c(E1 = sum(e1), V = sum(v), chi = (sum(d1) - sum(e1))^2 / sum(v))
}
test_file("windows/survival/tests/test_logrank.cpp")
o <- lr(c(10, 9, 9, 8), c(1, 0, 1, 1), c(10, 10, 9, 9), c(0, 1, 0, 0))
# The same four periods as animals: one death per period, so survdiff agrees.
t <- c(1, 3, 4, rep(5, 7), 2, rep(5, 9)); st <- c(1, 1, 1, rep(0, 7), 1, rep(0, 9))
stopifnot(abs(survdiff(Surv(t, st) ~ rep(1:2, each = 10))$chisq - o[["chi"]]) < 1e-9)
expect("-", sprintf("\"%.2f\"", o[["chi"]]))
o <- lr(c(15, 15, 14), c(0, 1, 0), c(15, 11, 7), c(4, 4, 3))
expect("-", sprintf("\"%.2f\"", o[["chi"]]))
expect("-", sprintf("= %.6f against 1 observed; variance\n    // 1 + 825/676 + 2/3 = %.6f; (%.6f)^2 / %.6f = %.2f", o[["E1"]], o[["V"]], o[["E1"]] - 1, o[["V"]], o[["chi"]]))
# The sample file LogRank.in.
d1 <- c(2, 1, 1, 0, 1, 0, 0, 1); r1 <- 30 - c(0, cumsum(d1)[-8])
d2 <- c(3, 4, 2, 3, 1, 2, 1, 0); r2 <- 32 - c(0, cumsum(d2)[-8])
expect("-", sprintf("\"%.2f\"", lr(r1, d1, r2, d2)[["chi"]]))

## Repeatability: the mean squares of anova(lm(y ~ group)), the effective group size
## n0 = (N - sum n_i^2 / N) / (k - 1), the components among items (MSA - MSW) / n0 and
## within MSW, the repeatability SA / (SA + SE), its limits (F0/F - 1) / (F0/F + n0 - 1)
## with F0 = MSA / MSW and F the upper and the lower qf() percentile.
test_file("windows/survival/tests/test_repeat.cpp")
repeatability <- function(groups, code = 2) {
  y <- unlist(groups); g <- factor(rep(seq_along(groups), lengths(groups)))
  ms <- anova(lm(y ~ g))[["Mean Sq"]]; N <- length(y); k <- length(groups)
  n0 <- (N - sum(lengths(groups)^2) / N) / (k - 1)
  sa <- (ms[1] - ms[2]) / n0; se <- ms[2]; F0 <- ms[1] / ms[2]; a <- c(0.10, 0.05, 0.01)[code]
  Fs <- qf(c(1 - a / 2, a / 2), k - 1, N - k)
  c(N, sa, se, sa / (sa + se), (F0 / Fs - 1) / (F0 / Fs + n0 - 1))
}
four <- list(c(10, 12), c(15, 14, 16), c(9, 8), c(11, 13, 12))
expect("-", paste0("{", quoted(repeatability(four), c("%.0f", "%.5f", "%.5f", "%.4f", "%.4f", "%.4f")), "}"))
for (code in c(1, 3)) expect("-", sprintf("\"%.4f\"", repeatability(four, code)[5:6]))
# Groups of equal means: the component among items negative (the window shows it blank).
o <- repeatability(list(c(1, 3), c(2, 2), c(3, 1)))
expect("NoComponentAmongItemsShowsTheWarning", sprintf("%.5f", o[2])); expect("NoComponentAmongItemsShowsTheWarning", sprintf("\"%.5f\"", o[3]))
sparrows <- list(c(68.2, 68.6, 67.9), c(71.4, 71.0), c(65.8, 66.3, 66.0), c(70.1, 69.5, 70.4, 69.9), c(67.0, 67.6),
                 c(72.3, 72.8, 72.0), c(66.9, 66.4), c(69.2, 69.8, 69.0))  # the sample file Repeat.in
o <- repeatability(sparrows)
expect("SampleFileGivesTheHelpTopicsExample", c(sprintf("\"%.4f\"", o[4:6]), sprintf("\"%.5f\"", f32(o[2:3]))))
near("SampleFileGivesTheHelpTopicsExample", o[2:3], 5e-6)
