# Reference values of the logarithmic series, lognormal and heterogeneity windows
# (tests in windows/community/tests/test_logser.cpp, test_lognorm.cpp, test_divers.cpp and
# outside/EQUITAB/tests).
#     Rscript tools/oracles/diversity_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## Logarithmic series: x found on the grid the search walks (first grid point past the root of
## S/N = -((1 - x)/x) ln(1 - x)), alpha = N (1 - x)/x, var = alpha ln 2/(ln(x/(1 - x)) - 1)^2;
## uniroot of S = alpha ln(1 + N/alpha) for comparison.
f32 <- function(x) sapply(x, function(v) { if (!is.finite(v) || v == 0) return(v)
  e <- floor(log2(abs(v))); m <- round(v / 2^(e - 23)); m * 2^(e - 23) })
TX <- f32(c(0.5,0.6,0.7,0.8,0.85,0.9,0.91,0.92,0.93,0.94,0.95,0.96,0.97,0.98,0.985,0.99,0.991,0.992,0.993,0.994,0.995,0.996,0.997,0.998,0.999,0.9992,0.9994,0.9996,0.9998,0.9999,0.99995,0.99999,0.999995,0.999999))
T <- f32(c(1.443,1.637,1.938,2.483,2.987,3.909,4.198,4.551,4.995,5.567,6.34,7.458,9.214,12.53,15.63,21.47,23.38,25.68,28.58,32.38,37.48,45.11,57.21,80.33,144.6,175.1,224.5,319.4,586.9,1086,2020,8696,16390,71430))
logser <- function(N, S, code) {
  R <- N/S; x <- TX[33]
  if (R < T[2]) x <- 0.5 else for (k in 2:34) if (R < T[k]) { x <- TX[k-1]; break }
  R <- S/N
  for (pass in 1:4001) { z <- -((1-x)/x)*log(1-x); if (R > z) break; if (pass == 4001) break
    x <- x + if (x > f32(0.985)) f32(1e-6) else if (x > f32(0.95)) f32(1e-5) else f32(1e-4) }
  alpha <- N*(1-x)/x
  var <- f32(alpha*f32(log(2))/(log(x/(1-x)) - 1)^2); se <- f32(sqrt(var))
  zz <- f32(c(1.645,1.96,2.576))[code]
  c(alpha=alpha, var=var, se=se, lo=f32(alpha - zz*se), hi=f32(alpha + zz*se), x=x,
    uniroot=if (N > S*1.001) uniroot(function(a) a*log(1+N/a) - S, c(1e-6, 1e7), tol=1e-12)$root else NA)
}
test_file("windows/community/tests/test_logser.cpp")
# The result fields: alpha, its variance and standard error, the limits, x.
fields <- function(o) quoted(o[c("alpha", "var", "se", "lo", "hi", "x")], c(rep("%.4f", 5), "%.6f"))
o <- logser(100, 20, 2)
expect("-", fields(o))
expect("-", fields(logser(100, 20, 3)))
for (code in 1:3) expect("-", quoted(logser(100, 20, code)[c("lo", "hi")], "%.4f"))
expect("-", sprintf("uniroot: alpha %.4f", o[["uniroot"]]))
o <- logser(250, 31, 2)
expect("-", c(sprintf("\"%.4f\"", o[["alpha"]]), sprintf("\"%.6f\"", o[["x"]])))
o <- logser(50, 50, 2)
expect("-", sprintf("x stays %.1f, alpha = N", o[["x"]]))
stopifnot(o[["alpha"]] == 50)
expect("-", fields(logser(1563, 98, 2)))  # the sample file
# N/S beyond the steps of x (x lies closer to 1 than they go): alpha is the root in double
# precision, its variance alpha ln 2 / (ln N - ln alpha - 1)^2 (32-bit), x = N/(N + alpha).
deep <- function(N, S) {
  a <- exp(uniroot(function(la) exp(la) * (log(N) - la + log1p(exp(la) / N)) - S, c(-30, 30), tol = 1e-14)$root)
  var <- f32(a * f32(log(2)) / (log(N) - log(a) - 1)^2); se <- f32(sqrt(var))
  c(alpha = a, var = var, se = se, lo = f32(a - f32(1.96) * se), hi = f32(a + f32(1.96) * se), x = N / (N + a))
}
expect("NumbersOfIndividualsBeyondTheSearchGiveTheRootOfTheSeries", fields(deep(1e9, 100)))
o <- deep(1e308, 98)
T <- "ResultsBeyondAnyNumberShowBlankWithTheReason"
expect(T, quoted(o[["alpha"]], "%.4f")); expect(T, quoted(o[c("se", "lo", "hi")], "%.4f")); near(T, o[["var"]], 1e-12)

## Lognormal (Cohen): theta from its definition, not from a table.
thetaOf <- function(g) {
  gam <- function(xi) { Q <- dnorm(xi)/pnorm(xi, lower.tail=FALSE); (1 - Q*(Q - xi))/(Q - xi)^2 }
  xi <- uniroot(function(xi) gam(xi) - g, c(-8, 8), tol=1e-13)$root
  Q <- dnorm(xi)/pnorm(xi, lower.tail=FALSE); Q/(Q - xi) }
lognorm <- function(a) {
  a <- a[a >= 1 & a < 32768]; n <- length(a); y <- log10(a)
  m <- mean(y); s2 <- var(y); x0 <- log10(0.5)
  g <- s2/(m - x0)^2; th <- if (g < 0.05 || g >= 0.859) 0 else thetaOf(g)
  cs <- m - th*(m - x0); css <- s2 + th*(m - x0)^2; sd <- sqrt(css)
  st <- n/(1 - pnorm((x0 - cs)/sd))
  up <- c(0.5, 2^(1:15) - 0.5)
  cum <- st*pnorm((log10(up) - cs)/sd)
  e <- c(cum[1], diff(cum))
  obs <- sapply(1:15, function(k) sum(a >= 2^(k-1) & a < 2^k))
  list(SN=n, TOT=sum(a), gamma=g, theta=th, CS=cs, CSS=css, ST=st, expected=e, observed=obs) }
test_file("windows/community/tests/test_lognorm.cpp")
r <- lognorm(c(1,2,3,4,7,8,15,16,31,32))
T <- "CohensFitAndTheOctaveTable"
expect(T, sprintf("\"%d\"", c(r$SN, r$TOT)))
near(T, c(r$CS, r$CSS), 1e-6)
expect(T, sprintf("\"%.1f\"", r$ST))
expect(T, sprintf("\"%.2f\"", r$observed))
near(T, r$expected[1:10], 5e-6)
s <- c(1,1,1,2,2,2,3,3,4,4,5,5,6,7,8,9,11,12,14,16,18,21,24,27,31,36,42,48,55,63,75,88,104,122,150,187,240,312,420,586)
r <- lognorm(s)
T <- "SampleFileRunsToTheHelpTopicsNumbers"
expect(T, sprintf("\"%d\"", c(r$SN, r$TOT)))
near(T, c(r$CS, r$CSS), 1e-6)
expect(T, sprintf("%.2f", r$ST))
expect(T, paste0("{", quoted(r$observed[1:11], "%.2f"), "}"))

## Heterogeneity and evenness, the formulas of the EQUITAB stand-in.
suppressMessages(library(vegan))
eq <- function(x, code) { S <- length(x); XT <- sum(x); p <- x/XT
  c(XTOT = XT, D1 = if (code == 1) simpson.unb(x) else 1 - sum(p^2), N2 = 1/sum(p^2), H = -sum(p*log2(p)), N1 = 2^(-sum(p*log2(p))),
    HB = if (code == 1) (lfactorial(XT) - sum(lfactorial(x)))/(XT*log(2)) else NaN, E1D = 1/sum(p^2)/S,
    Cam = 1 - sum(abs(outer(p, p, "-")))/2/S, Evar = 1 - 2/pi*atan(sum((log(x) - mean(log(x)))^2)/S),
    EQ = if (max(x) == min(x)) 1 else { r <- rank(-x, ties.method = "average"); -2/pi*atan(coef(lm(I(r/max(r)) ~ log(x)))[[2]]) }) }
test_file("windows/community/tests/test_divers.cpp")
# The result fields: N, 1-D, N2, H', N1, HB, E1/D, E', Evar, EQ (Brillouin's H blank
# without counts).
fields <- function(o) sub("\"NaN\"", "\"\"", quoted(o, c("%.0f", "%.3f", "%.3f", "%.3f", "%.2f", rep("%.3f", 5))))
expect("-", fields(eq(c(45, 23, 12, 9, 5, 3, 2, 1), 1)))
expect("-", fields(eq(c(12.5, 8.25, 8.25, 3.125, 0.75), 2)))
expect("-", fields(eq(c(0.375, 0.25, 0.25, 0.0625), 3)))
expect("-", fields(eq(c(10, 10, 10, 10), 1)))
expect("-", fields(eq(c(30, 12, 5, 1, 1, 1), 1)))
# Counts made whole, halves to even: 12.5 -> 12, 2.5 -> 2, 13.5 -> 14.
expect("-", fields(eq(c(12, 2, 14, 7), 1)))
expect("-", fields(eq(c(58, 34, 27, 19, 14, 11, 9, 7, 5, 4, 3, 2, 2, 1, 1), 1)))  # the sample file
