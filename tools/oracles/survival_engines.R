# Reference values of the survival engines' tests (KMSURV, DAILYSUR, SURVCOMP, SURVTEST,
# LONGEVTY), from R's survival package where it computes the same quantity and from the
# methods' formulas otherwise, independently of the engines.
#     Rscript tools/oracles/survival_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressPackageStartupMessages(library(survival))
z <- 1.960

## KMSURV: staggered entry, four periods (R, D, C) = (10,1,0), (9,1,1), (9,0,1), (8,1,0):
## ten animals from the start, two more enter at the start of period 3. Kaplan-Meier by
## survfit, its std.err as Greenwood's standard error, limits S -+ 1.96 SE held to 0..1,
## standardized to one period as S^(1/periods).
test_file("engines/KMSURV/tests/KMSURV_test.cpp")
start <- c(rep(0, 10), 2, 2)
stop <- c(1, 2, 2, 3, rep(4, 8))
ev <- c(1, 1, 0, 0, 1, rep(0, 7))
s <- summary(survfit(Surv(start, stop, ev) ~ 1, conf.type = "plain"), times = c(2, 4))
S <- s$surv; se <- s$std.err; lo <- pmax(0, S - z * se); hi <- pmin(1, S + z * se); per <- c(2, 4)
T <- "StaggeredEntryAgainstSurvfit"
expect(T, c(se[2], S[2] - z * se[2], S[2] + z * se[2], S[2]^(1 / 4), lo[2]^(1 / 4), hi[2]^(1 / 4)), "%.10f")
expect(T, c(se[1], lo[1], S[1]^(1 / 2), lo[1]^(1 / 2)), "%.10f")
T <- "WholeReport"
expect(T, c(S, lo, hi, S^(1 / per), lo^(1 / per), hi^(1 / per)), "%.5f")
expect(T, se, "%.6f")
expect(T, sprintf("%10.5f%10.5f%10.5f%10.5f", S, se, lo, hi))

## DAILYSUR: Mayfield's estimate 1 - deaths/exposure (half an interval for each death),
## the maximum of the likelihood sum(x l ln s + y ln(1 - s^l)) by optimize(), its standard
## error from the second derivative, limits on the square-root scale over the mean
## interval, and the finite rate over 30 days.
test_file("engines/DAILYSUR/tests/DAILYSUR_test.cpp")
xl <- c(1, 3, 7); x <- c(20, 15, 10); y <- c(1, 2, 3)
ll <- function(s) sum(x * xl * log(s) + y * log(1 - s^xl))
mayfield <- 1 - sum(y) / sum(xl * (x + 0.5 * y))
sm <- optimize(ll, c(0.5, 0.9999), maximum = TRUE, tol = 1e-12)$maximum
xn <- x + y
sp <- 1 / sqrt(sum(xn * xl^2 * sm^(xl - 2) / (1 - sm^xl)))
xlbar <- sum(xn * xl) / sum(xn)
p <- sm^xlbar; pt <- sqrt(1 - p); spt <- xlbar * sm^(xlbar - 1) * sp / (2 * sqrt(1 - p))
pu <- (1 - (pt - z * spt)^2)^(1 / xlbar); pl <- (1 - (pt + z * spt)^2)^(1 / xlbar)
expect("IntervalsOfUnequalLength", c(sm, pl, pu, sm^30, pu^30), "%.10f")
expect("IntervalsOfUnequalLength", c(sp, pl^30), "%.10g")
expect("WholeReport", sprintf("Survival Rate = %.6f  (Eq. 14.34)", mayfield))
expect("WholeReport", sprintf("Survival Rate = %.6f  (Eq. 14.37)", sm))
expect("WholeReport", c(sp, pl, pu, sm^30, pl^30, pu^30), "%.6f")
one <- optimize(function(s) 9 * log(s) + log(1 - s), c(0.5, 0.9999), maximum = TRUE, tol = 1e-12)$maximum
expect("OneDayIntervalsReachTheBinomialRate", sprintf("Survival Rate = %.6f", one))

## SURVCOMP: the likelihood ratio of one exponential rate against two, from survreg.
test_file("engines/SURVCOMP/tests/SURVCOMP_test.cpp")
lr <- function(t, st, g) 2 * diff(survreg(Surv(t, st) ~ g, dist = "exponential")$loglik)
chi <- lr(c(1, 2, 3, 4, 5, 10, 15), c(1, 1, 1, 0, 1, 1, 1), factor(c(1, 1, 1, 1, 2, 2, 2)))
expect("WholeReport", chi, "%.9f")
expect("WholeReport", sprintf("CHI-SQUARED = %8.3f", chi))
expect("WholeReport", c(3 / 10, 3 / 30), "%.6f")  # deaths over time at risk in each group
t1 <- rep(c(1, 2, 3, 4), each = 125); t2 <- rep(c(2, 4, 6, 8), each = 125)
chi <- lr(c(t1, t2), rep(1, 1000), factor(rep(1:2, each = 500)))
expect("ManyDeathsDoNotUnderflow", chi, "%.7f")
expect("ManyDeathsDoNotUnderflow", sprintf("CHI-SQUARED = %8.3f", chi))

## SURVTEST: the log-rank statistic. With at most one death a period survdiff() uses the
## method's variance; otherwise the method's (O - E)^2 / sum(r1 r2 d / r^2) is written out.
test_file("engines/SURVTEST/tests/SURVTEST_test.cpp")
g1 <- data.frame(t = c(1, 3, 4, rep(5, 7)), st = c(1, 1, 1, rep(0, 7)))
g2 <- data.frame(t = c(2, rep(5, 9)), st = c(1, rep(0, 9)))
d <- rbind(cbind(g1, g = 1), cbind(g2, g = 2))
expect("Statistics", survdiff(Surv(t, st) ~ g, data = d)$chisq, "%.9f")
logrank <- function(r1, d1, r2, d2) {
  r <- r1 + r2; dd <- d1 + d2
  (sum(d1) - sum(dd * r1 / r))^2 / sum(r1 * r2 * dd / r^2)
}
expect("Statistics", sprintf("%.2f", logrank(c(20, 19), c(1, 1), c(20, 14), c(6, 5))))
expect("WholeReport", sprintf("%.2f", logrank(10, 1, 10, 5)))

## LONGEVTY: expectation of further life of a cohort life table and its standard error
## (the sum over ages of S_x^2 q_x / (n_x' p_x)), limits with the tabled t (1.984, 100 d.f.).
test_file("engines/LONGEVTY/tests/LONGEVTY_test.cpp")
n <- c(100, 80, 50, 20, 0); a <- c(5, 0, 10, 0, 0); M <- length(n)
dx <- n[-M] - n[-1] - a[-M]
qx <- dx / (n[-M] - a[-M] / 2); px <- 1 - qx
lx <- cumprod(c(1, px))
ex <- (sum((n[-M] + n[-1]) / 2) + (n[M] - a[M]) / 2) / n[1]
s1 <- sum(lx[-M]) + lx[M] / 2
sx <- s1 - c(0, cumsum(lx[-M]))
zz <- (n[-M] - a[-M] / 2) * px
se <- sqrt(sum(ifelse(zz != 0, sx[-1]^2 * qx / zz, 0)))
expect("-", se, "%.10f")
expect("WholeReport", c(ex - 1.984 * se, ex + 1.984 * se), "%.9f")
expect("WholeReport", sprintf("EXPECTATION OF LIFE = %8.3f", ex))
expect("WholeReport", sprintf("STANDARD ERROR = %9.3f", se))
expect("WholeReport", sprintf("%8.3f to %8.3f", ex - 1.984 * se, ex + 1.984 * se))
