# Reference values of the Kaplan-Meier, likelihood ratio and growth rates window tests
# (windows/survival/tests/test_pollock.cpp, test_likerat.cpp, test_growth.cpp) and of their
# help topics' worked examples. Run once by hand: Rscript tools/oracles/kaplan_meier_likelihood_growth_windows.R
library(survival)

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
print(summary(f, times=c(2,4)))
s <- summary(f, times=c(2,4))
cat(sprintf("%.7f %.7f %.7f %.7f\n", s$surv, s$std.err, s$lower, s$upper))
cat(sprintf("conv %.7f %.7f %.7f\n", s$surv[2]^(1/4), s$lower[2]^(1/4), s$upper[2]^(1/4)))
cat(sprintf("conv int2 %.7f %.7f %.7f\n", s$surv[1]^(1/2), s$lower[1]^(1/2), s$upper[1]^(1/2)))
# The 90 % limits of the window use the deviate 1.645 (qnorm gives 1.644854):
cat(sprintf("90 %% by the table: %.6f %.6f\n", 0.7 - 1.645 * s$std.err[2], 0.7 + 1.645 * s$std.err[2]))

# The Kaplan-Meier sample (snowshoe hares, steps of 4 weeks, converted to 52 weeks), by
# the product-limit and Greenwood formulas.
r <- c(24,23,25,24,24,21,23,22,21,20,20,18)
d <- c(1,0,1,0,2,0,1,0,1,0,0,1)
cc <- c(0,1,0,0,1,0,0,1,0,0,2,0)
for (m in c(4,8,12)) {
  s <- prod(1-d[1:m]/r[1:m]); g <- sum(d[1:m]/((r[1:m]-d[1:m])*r[1:m])); se <- sqrt(s^2*g)
  lo <- max(0, s-1.96*se); hi <- min(1, s+1.96*se)
  ntot <- r[1] + sum(pmax(0, r[2:m] - (r[1:(m-1)]-d[1:(m-1)]-cc[1:(m-1)])))
  cat(sprintf("m=%d S=%.9f SE=%.9f lo=%.9f hi=%.9f ntot=%d conv52 %.9f %.9f %.9f\n", m, s, se, lo, hi, ntot, s^(52/m), lo^(52/m), hi^(52/m)))
}

# Likelihood ratio: the worked example and the sample (ruffed grouse).
lr <- function(d) {
  m1 <- survreg(Surv(t, ev) ~ grp, data = d, dist = "exponential"); m0 <- survreg(Surv(t, ev) ~ 1, data = d, dist = "exponential")
  cat(sprintf("chi %.6f rates %.7f %.7f\n", 2 * (m1$loglik[2] - m0$loglik[1]), 1 / exp(coef(m1)[1]), 1 / exp(sum(coef(m1)))))
}
lr(data.frame(t = c(1, 2, 3, 4, 5, 10, 15), ev = c(1, 1, 1, 0, 1, 1, 1), grp = factor(c(1, 1, 1, 1, 2, 2, 2))))
g1d <- c(12, 25, 31, 44, 58, 63, 77, 90, 104, 118, 131, 152); g1c <- c(60, 180, 180)
g2d <- c(4, 9, 11, 15, 19, 22, 27, 31, 38, 46, 53, 61); g2c <- c(35, 180)
lr(data.frame(t = c(g1d, g1c, g2d, g2c), ev = c(rep(1, 12), rep(0, 3), rep(1, 12), rep(0, 2)), grp = factor(c(rep(1, 15), rep(2, 14)))))

# Growth rates: 10 to 20 in 5 units, and the sample (lake trout, 12.4 g to 57.9 g in 16 weeks).
growth <- function(x, y, t) cat(sprintf("%.6f %.6f %.6f %.6f %.6f %.6f\n", y - x, ((y - x) / x) / t, ((y - x) / (0.5 * (x + y))) / t, y / x, log(y / x) / t, 100 * (exp(log(y / x) / t) - 1)))
growth(10, 20, 5); growth(20, 10, 5); growth(12.4, 57.9, 16)
