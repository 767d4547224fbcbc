# Reference values for the tests of the resource selection and Rodgers' index windows.
# Run once with Rscript (base R); the tests hold the printed numbers, so the build never
# needs R. Selection indices after Manly et al.: design 1 with known proportions
# available, design 2 with available units counted in a sample; the Bonferroni z of the
# upper 0.05 / (2 NF) point as the program tabulates it: the rational approximation of
# the normal quantile rounded to four decimals (z_3 = 2.3944 against qnorm's 2.39398).
options(digits = 10)

selection <- function(avail, used, design) {
  nf <- length(used)
  p <- avail / sum(avail)
  uplus <- sum(used); ta <- sum(avail)
  o <- used / uplus; w <- o / p; b <- w / sum(w)
  if (design == 1) {
    g <- sum(ifelse(used > 0, used * log(used / (p * uplus)), 0))
    sew <- sqrt(o * (1 - o) / (p * (p * uplus)))
  } else {
    eu <- (used + avail) * uplus / (uplus + ta); em <- (used + avail) * ta / (uplus + ta)
    g <- sum(ifelse(used > 0, used * log(used / eu), 0)) + sum(ifelse(avail > 0, avail * log(avail / em), 0))
    sew <- w * sqrt(1 / used - 1 / uplus + 1 / avail - 1 / ta)
  }
  tt <- sqrt(-2 * log(0.05 / (2 * nf)))
  z <- round(tt - (2.515517 + 0.802853 * tt + 0.010328 * tt^2) / (1 + 1.432788 * tt + 0.189269 * tt^2 + 0.001308 * tt^3), 4)
  seo <- sqrt(o * (1 - o) / uplus)
  cat("chi2", 2 * g, " df", nf - 1, " P", pchisq(2 * g, nf - 1, lower.tail = FALSE), " alpha", 0.05 / nf,
      " z", z, "\n")
  print(round(data.frame(p, o, w, b, cll = pmax(o - z * seo, 0), clu = o + z * seo, sew,
                         clwl = pmax(w - z * sew, 0), clwu = w + z * sew), 8))
}

cat("== Design 1: available 30, 50, 20; used 30, 30, 40\n")
selection(c(30, 50, 20), c(30, 30, 40), 1)
cat("== Design 2: available units 20, 50, 30; used 30, 30, 40\n")
selection(c(20, 50, 30), c(30, 30, 40), 2)
cat("== Sample file Select.in (design 1): moose relocations in five habitats\n")
selection(c(412.5, 268.0, 96.3, 187.4, 54.8), c(62, 81, 74, 23, 40), 1)

# Rodgers' index: the area under the cumulative amount eaten against time, by the
# trapezoid rule from (0, 0), over the largest such area.
rodgers <- function(times, eaten) {
  t <- c(0, times)
  area <- apply(eaten, 1, function(x) { y <- c(0, x); sum(diff(t) * (head(y, -1) + tail(y, -1)) / 2) })
  area / max(area)
}
cat("== Rodgers: times 1, 2, 3; foods (.2, .5, .9), (.1, .2, .3), (0, 0, 0)\n")
print(rodgers(c(1, 2, 3), rbind(c(.2, .5, .9), c(.1, .2, .3), c(0, 0, 0))))
cat("== Rodgers: times 3, 1, 2 (not increasing); the same foods\n")
print(rodgers(c(3, 1, 2), rbind(c(.2, .5, .9), c(.1, .2, .3), c(0, 0, 0))))
cat("== Sample file Rodgers.in: hares offered five browse species, checks at 2, 4, 8, 12, 24 h\n")
print(rodgers(c(2, 4, 8, 12, 24), rbind(c(.15, .32, .58, .74, .95), c(.10, .21, .40, .55, .80),
                                         c(.20, .38, .66, .82, .98), c(0, .02, .05, .08, .15),
                                         c(.05, .10, .22, .31, .52))))
