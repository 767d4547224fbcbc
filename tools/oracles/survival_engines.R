# Reference values for the survival engines (KMSURV, DAILYSUR, SURVCOMP, SURVTEST,
# LONGEVTY). Run once with `Rscript tools/oracles/survival_engines.R`; the engine tests
# hold the numbers printed here.
suppressPackageStartupMessages(library(survival))
options(digits = 10)

cat("== KMSURV: staggered entry, four periods\n")
# Periods (R, D, C) = (10,1,0), (9,1,1), (9,0,1), (8,1,0): ten animals from the start,
# two more enter at the start of period 3.
start <- c(rep(0, 10), 2, 2)
stop <- c(1, 2, 2, 3, rep(4, 8))
ev <- c(1, 1, 0, 0, 1, rep(0, 7))
s <- summary(survfit(Surv(start, stop, ev) ~ 1, conf.type = "plain"), times = c(2, 4))
print(data.frame(time = s$time, surv = s$surv, std.err = s$std.err))
z <- 1.960
cat("limits at 4:", s$surv[2] - z * s$std.err[2], s$surv[2] + z * s$std.err[2], "\n")
cat("standardized to 1 period:", s$surv[2]^0.25, (s$surv[2] - z * s$std.err[2])^0.25,
    min(1, s$surv[2] + z * s$std.err[2])^0.25, "\n")

cat("== DAILYSUR: maximum of the Mayfield likelihood\n")
xl <- c(1, 3, 7); x <- c(20, 15, 10); y <- c(1, 2, 3)
ll <- function(s) sum(x * xl * log(s) + y * log(1 - s^xl))
mayfield <- 1 - sum(y) / sum(xl * (x + 0.5 * y))
sm <- optimize(ll, c(0.5, 0.9999), maximum = TRUE, tol = 1e-12)$maximum
cat("Mayfield", mayfield, " ML", sm, "\n")
# Standard error and limits (square-root transform of the mortality over the mean interval).
xn <- x + y
sp <- 1 / sqrt(sum(xn * xl^2 * sm^(xl - 2) / (1 - sm^xl)))
xlbar <- sum(xn * xl) / sum(xn)
p <- sm^xlbar
pt <- sqrt(1 - p)
spt <- xlbar * sm^(xlbar - 1) * sp / (2 * sqrt(1 - p))
pu <- (1 - (pt - z * spt)^2)^(1 / xlbar)
pl <- (1 - (pt + z * spt)^2)^(1 / xlbar)
cat("SP", sp, " PL", pl, " PU", pu, " Z", sm^30, " ZLL", pl^30, " ZUL", pu^30, "\n")
cat("one row XL 1, X 9, Y 1: ML", optimize(function(s) 9 * log(s) + log(1 - s), c(0.5, 0.9999),
                                          maximum = TRUE, tol = 1e-12)$maximum, "\n")

cat("== SURVCOMP: likelihood ratio of two exponential rates\n")
lr <- function(t, st, g) 2 * diff(survreg(Surv(t, st) ~ g, dist = "exponential")$loglik)
cat("example", lr(c(1, 2, 3, 4, 5, 10, 15), c(1, 1, 1, 0, 1, 1, 1), factor(c(1, 1, 1, 1, 2, 2, 2))), "\n")
t1 <- rep(c(1, 2, 3, 4), each = 125); t2 <- rep(c(2, 4, 6, 8), each = 125)
cat("500 deaths each", lr(c(t1, t2), rep(1, 1000), factor(rep(1:2, each = 500))), "\n")

cat("== SURVTEST: log-rank, one death per period\n")
# Periods (R1, D1, R2, D2) = (10,1,10,0), (9,0,10,1), (9,1,9,0), (8,1,9,0), then the
# survivors are censored at 5.
# Ten animals per group: deaths at 1, 3 and 4 in group 1, at 2 in group 2.
g1 <- data.frame(t = c(1, 3, 4, rep(5, 7)), st = c(1, 1, 1, rep(0, 7)))
g2 <- data.frame(t = c(2, rep(5, 9)), st = c(1, rep(0, 9)))
d <- rbind(cbind(g1, g = 1), cbind(g2, g = 2))
cat("chisq", survdiff(Surv(t, st) ~ g, data = d)$chisq, "\n")

cat("== LONGEVTY: expectation of further life\n")
n <- c(100, 80, 50, 20, 0); a <- c(5, 0, 10, 0, 0); M <- length(n)
dx <- n[-M] - n[-1] - a[-M]
qx <- dx / (n[-M] - a[-M] / 2); px <- 1 - qx
lx <- cumprod(c(1, px))
ex <- (sum((n[-M] + n[-1]) / 2) + (n[M] - a[M]) / 2) / n[1]
s1 <- sum(lx[-M]) + lx[M] / 2
sx <- s1 - c(0, cumsum(lx[-M]))
zz <- (n[-M] - a[-M] / 2) * px
terms <- ifelse(zz != 0, sx[-1]^2 * qx / zz, 0)
se <- sqrt(sum(terms))
cat("EX", ex, " SE", se, " limits", ex - 1.984 * se, ex + 1.984 * se, "\n")
