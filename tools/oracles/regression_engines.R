# Reference values of the regression engines' tests, from R's lm() and the textbook
# forms, independently of the engines:
#   GMFIT  standard regression of y on x (lm), its standard errors, cor(x, y), and Ricker's
#          geometric mean regression: slope sign(r) sd(y)/sd(x) through the means.
#     Rscript tools/oracles/regression_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## GMFIT
test_file("engines/GMFIT/tests/GMFIT_test.cpp")
gm <- function(x, y) {
  fit <- summary(lm(y ~ x)); co <- fit$coefficients
  r <- cor(x, y); rick <- sign(r) * sd(y) / sd(x)
  list(xbar = mean(x), ybar = mean(y), varx = var(x), vary = var(y), cov = cov(x, y), r = r,
       by = co[2, 1], ay = co[1, 1], seb = co[2, 2], aa = fit$sigma^2, bb = co[1, 2], rick = rick,
       r22 = mean(y) - rick * mean(x),
       at = function(x0) c(co[1, 1] + co[2, 1] * x0, mean(y) - rick * mean(x) + rick * x0))
}
x <- c(1, 2, 3, 4, 5); y <- c(2, 4, 5, 4, 5)
g <- gm(x, y)
expect("-", c(g$xbar, g$ybar, g$varx, g$vary, g$cov, g$by, g$ay, g$aa), "%.1f")
expect("-", c(g$r, g$seb, g$bb, g$rick, g$r22, g$at(6)[2]), "%.7f")
expect("-", g$at(6)[1], "%.1f")
# The report's digits.
expect("WholeReport", c(g$xbar, g$ybar, g$at(6)), "%.5f")
expect("WholeReport", c(g$varx, g$vary, g$cov), "%.7f")
expect("WholeReport", g$r, "%.4f")
expect("WholeReport", c(g$by, g$ay, g$seb, g$rick, g$r22), "%.6f")
expect("WholeReport", c(g$aa, g$bb), "%.5f")
g <- gm(x, c(5, 4, 4, 2, 1))
expect("NegativeCorrelationKeepsTheSignOfTheSlope", c(g$r, g$seb, g$bb, g$rick), "%.7f")
expect("NegativeCorrelationKeepsTheSignOfTheSlope", c(g$by, g$ay), "%.1f")
g <- gm(x, log10(y))
expect("TransformedY", c(g$by, g$ay, g$seb, g$bb, g$r, g$rick), "%.7f")
# Twelve mussel shells (the sample file Regress.in) and their first two: the report prints
# each result as its 32-bit value, R's value rounded to 32 bits (f32).
x <- c(38.2, 41.5, 44.0, 46.3, 48.9, 51.2, 53.8, 55.1, 58.6, 60.4, 63.0, 66.7)
y <- c(18.1, 19.6, 21.4, 21.0, 23.5, 24.8, 25.1, 27.3, 28.0, 29.9, 30.2, 32.6)
T <- "-"
g <- gm(x, y)
expect(T, sprintf("\"%.5f\"", f32(c(g$xbar, g$ybar))))
expect(T, sprintf("\"%.7f\"", f32(c(g$varx, g$vary, g$cov))))
expect(T, sprintf("\"%.4f\"", f32(g$r)))
expect(T, sprintf("\"%.6f\"", f32(c(g$by, g$ay, g$seb, g$rick, g$r22))))
expect(T, sprintf("\"%.5f\"", f32(c(g$aa, g$bb))))
g <- gm(x[1:2], y[1:2])
expect(T, sprintf("\"%.5f\"", f32(c(g$xbar, g$ybar))))
expect(T, sprintf("\"%.7f\"", f32(c(g$varx, g$vary, g$cov))))
expect(T, sprintf("\"%.6f\"", f32(c(g$by, g$ay, g$rick, g$r22))))
