# Reference values of the Kaplan-Meier, likelihood ratio and growth rates window tests
# (windows/survival/tests/test_pollock.cpp, test_likerat.cpp, test_growth.cpp) and of their
# help topics' worked examples.
#     Rscript tools/oracles/kaplan_meier_likelihood_growth_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(survival))

# Kaplan-Meier (survfit at 95 %, counting-process records): the animals behind at risk (10, 9, 9, 8), deaths (1, 1, 0, 1), censored (0, 1, 1, 0).
recs <- rbind(
 data.frame(start=0, stop=1, event=1),            # dies in period 1
 data.frame(start=0, stop=2, event=1),            # dies in period 2
 data.frame(start=0, stop=2, event=0),            # censored in period 2
 data.frame(start=0, stop=3, event=0),            # censored in period 3
 data.frame(start=0, stop=4, event=1),            # dies in period 4
 data.frame(start=rep(0,5), stop=4, event=0),     # survive
 data.frame(start=rep(2,2), stop=4, event=0))     # enter at period 3, survive
f <- survfit(Surv(start, stop, event) ~ 1, data=recs, conf.type="plain")
s <- summary(f, times=c(2,4))
test_file("windows/survival/tests/test_pollock.cpp")
# The window's whole-study fields: survival, S.E., limits, animals, the same converted;
# a step row: the period, survival, S.E. (six decimals), limits, animals, converted.
whole <- function(v, n, conv) paste0("{", quoted(c(v, n, conv), c(rep("%.5f", 4), "%.0f", rep("%.5f", 3))), "}")
step <- function(period, v, n) paste0("{", quoted(c(period, v, n), c("%.0f", "%.5f", "%.6f", "%.5f", "%.5f", "%.0f")))
at4 <- c(s$surv[2], s$std.err[2], s$lower[2], s$upper[2]); at2 <- c(s$surv[1], s$std.err[1], s$lower[1], s$upper[1])
expect("-", whole(at4, 12L, c(0, 0, 0)))
expect("-", whole(at4, 12L, at4[c(1, 3, 4)]^(1/4)))
expect("-", step(4L, at4, 12L)); expect("-", step(2L, at2, 10L))
expect("-", paste0(step(2L, at2, 10L), ", ", quoted(at2[c(1, 3)]^(1/2), "%.5f")))
expect("-", paste0("{", quoted(at4[c(1, 3, 4)]^(1/4), "%.5f"), "}"))
# The 90 % limits take the deviate 1.645 of the program's table (qnorm gives 1.644854).
expect("-", paste0("{", quoted(at4[1] + c(-1, 1) * 1.645 * at4[2], "%.5f"), "}"))
expect("-", sprintf("%.7f", c(at4[-1], at4[c(1, 3, 4)]^(1/4), at2[1]^(1/2))))

# The Kaplan-Meier sample (snowshoe hares, steps of 4 weeks, converted to 52 weeks), by
# the product-limit and Greenwood formulas.
r <- c(24,23,25,24,24,21,23,22,21,20,20,18)
d <- c(1,0,1,0,2,0,1,0,1,0,0,1)
cc <- c(0,1,0,0,1,0,0,1,0,0,2,0)
km <- function(m) {
  s <- prod(1-d[1:m]/r[1:m]); g <- sum(d[1:m]/((r[1:m]-d[1:m])*r[1:m])); se <- sqrt(s^2*g)
  lo <- max(0, s-1.96*se); hi <- min(1, s+1.96*se)
  ntot <- r[1] + sum(pmax(0, r[2:m] - (r[1:(m-1)]-d[1:(m-1)]-cc[1:(m-1)])))
  list(v = c(s, se, lo, hi), n = as.integer(ntot), conv = c(s, lo, hi)^(52/m))
}
T <- "TheSampleFileGivesWhatItsHelpTopicQuotes"
k <- km(12); expect(T, whole(k$v, k$n, k$conv))
expect(T, step(12L, k$v, k$n))
k <- km(4); expect(T, paste0(step(4L, k$v, k$n), ", ", quoted(k$conv[1:2], "%.5f")))
k <- km(8); expect(T, paste0(step(8L, k$v, k$n), ", ", quoted(k$conv[1], "%.5f"), "}"))

# Likelihood ratio: the worked example and the sample (ruffed grouse).
# The window's fields: the two rates, the chi-square.
lr <- function(d) {
  m1 <- survreg(Surv(t, ev) ~ grp, data = d, dist = "exponential"); m0 <- survreg(Surv(t, ev) ~ 1, data = d, dist = "exponential")
  v <- c(1 / exp(coef(m1)[[1]]), 1 / exp(sum(coef(m1))), 2 * (m1$loglik[2] - m0$loglik[1]))
  expect("-", paste0("{", quoted(v, c("%.5f", "%.5f", "%.3f")), "}"))
  expect("-", sprintf("chi-square %.6f", v[3]))
}
test_file("windows/survival/tests/test_likerat.cpp")
lr(data.frame(t = c(1, 2, 3, 4, 5, 10, 15), ev = c(1, 1, 1, 0, 1, 1, 1), grp = factor(c(1, 1, 1, 1, 2, 2, 2))))
g1d <- c(12, 25, 31, 44, 58, 63, 77, 90, 104, 118, 131, 152); g1c <- c(60, 180, 180)
g2d <- c(4, 9, 11, 15, 19, 22, 27, 31, 38, 46, 53, 61); g2c <- c(35, 180)
lr(data.frame(t = c(g1d, g1c, g2d, g2c), ev = c(rep(1, 12), rep(0, 3), rep(1, 12), rep(0, 2)), grp = factor(c(rep(1, 15), rep(2, 14)))))

# Growth rates: 10 to 20 in 5 units, and the sample (lake trout, 12.4 g to 57.9 g in 16 weeks).
# The window's fields: absolute growth, relative growth on the first and on the mean size,
# finite rate, instantaneous rate, per cent change per unit of time.
growth <- function(x, y, t) {
  v <- c(y - x, ((y - x) / x) / t, ((y - x) / (0.5 * (x + y))) / t, y / x, log(y / x) / t, 100 * (exp(log(y / x) / t) - 1))
  expect("-", paste0("{", quoted(v, "%.4f"), "}"))
  v
}
test_file("windows/survival/tests/test_growth.cpp")
growth(10, 20, 5)
expect("-", sprintf("%.6f", growth(20, 10, 5)[6]))
expect("-", sprintf("%.6f", growth(12.4, 57.9, 16)[-c(1, 4)]))
