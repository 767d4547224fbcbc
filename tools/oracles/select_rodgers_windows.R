# Reference values for the tests of the resource selection and Rodgers' index windows;
# the tests hold the numbers, so the build never needs R.
#     Rscript tools/oracles/select_rodgers_windows.R   (prints CHECK lines; see oracle.R)
# Selection indices after Manly et al.: design 1 with known proportions
# available, design 2 with available units counted in a sample; the Bonferroni z of the
# upper 0.05 / (2 NF) point as the program tabulates it: the rational approximation of
# the normal quantile rounded to four decimals (z_3 = 2.3944 against qnorm's 2.39398;
# bonferroni_z of oracle.R); the probability of the chi-squared by the program's
# approximation of the tail (pchi of oracle.R).
source("tools/oracles/oracle.R")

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
  z <- bonferroni_z(nf)
  seo <- sqrt(o * (1 - o) / uplus)
  # The window's fields (chi-squared, d.f., the program's tail, alpha), then for each
  # category the indices (o, w, standardized) and the limits (of o, the S.E. of w, of w),
  # each row as the test writes it after the category's name.
  list(fields = paste0("{", quoted(c(2 * g, nf - 1, if (g > 0) pchi(2 * g, nf - 1) else 1, 0.05 / nf),
                                   c("%.3f", "%.0f", "%.4f", "%.4f")), "}"),
       P = pchisq(2 * g, nf - 1, lower.tail = FALSE), z = z,
       indices = sapply(seq_len(nf), function(i) paste0(quoted(c(o[i], w[i], b[i]), "%.4f"), "}")),
       limits = sapply(seq_len(nf), function(i)
         paste0(quoted(c(max(o[i] - z * seo[i], 0), o[i] + z * seo[i], sew[i], max(w[i] - z * sew[i], 0), w[i] + z * sew[i]), "%.4f"), "}")),
       w = w)
}
test_file("windows/community/tests/test_select.cpp")

# Design 1: available 30, 50, 20; used 30, 30, 40.
o <- selection(c(30, 50, 20), c(30, 30, 40), 1)
expect("-", c(o$fields, o$indices, o$limits))
expect("-", sprintf("(z_3 = %.4f, z_100 = %.4f)", o$z, bonferroni_z(100)))
# Design 2: available units 20, 50, 30; used 30, 30, 40.
o <- selection(c(20, 50, 30), c(30, 30, 40), 2)
expect("-", c(o$fields, o$indices, o$limits))
expect("-", sprintf("(P %.4f exactly, %s by the program's approximation)", o$P, sub("^\\{.*\"(0\\.[0-9]+)\", \"0\\.0167\"\\}$", "\\1", o$fields)))
# A hundred categories used in proportion to what is available.
o <- selection(rep(2, 100), rep(1, 100), 1)
expect("OneHundredCategoriesUseTheLastBonferroniDeviate", c(o$fields, o$indices[100], o$limits[100]))
# The sample file Select.in (design 1): moose relocations in five habitats.
o <- selection(c(412.5, 268.0, 96.3, 187.4, 54.8), c(62, 81, 74, 23, 40), 1)
T <- "SampleFileRunsToTheHelpTopicsNumbers"
expect(T, c(o$fields, o$indices[c(1, 3)], o$limits[3], sprintf("\"%.4f\"", o$w[4:5])))

# Rodgers' index: the area under the cumulative amount eaten against time, by the
# trapezoid rule from (0, 0), over the largest such area.
rodgers <- function(times, eaten) {
  t <- c(0, times)
  area <- apply(eaten, 1, function(x) { y <- c(0, x); sum(diff(t) * (head(y, -1) + tail(y, -1)) / 2) })
  area / max(area)
}
test_file("windows/community/tests/test_rodgers.cpp")
indices <- function(v) paste0("{", quoted(v, "%.3f"), "}")
foods <- rbind(c(.2, .5, .9), c(.1, .2, .3), c(0, 0, 0))
expect("-", sub("}$", ", \"0.000\"}", indices(rodgers(c(1, 2, 3), foods))))  # and an empty fourth row
expect("-", indices(rodgers(c(3, 1, 2), foods)))                              # times not increasing
r <- rodgers(1:2, cbind((1:500) / 1000, 2 * (1:500) / 1000))                  # five hundred foods
expect("FiveHundredFoodTypesAllShowTheirIndex", indices(r[c(1, 250, 499, 500)]))
# The sample file Rodgers.in: hares offered five browse species, checks at 2, 4, 8, 12, 24 h.
r <- rodgers(c(2, 4, 8, 12, 24), rbind(c(.15, .32, .58, .74, .95), c(.10, .21, .40, .55, .80),
                                       c(.20, .38, .66, .82, .98), c(0, .02, .05, .08, .15),
                                       c(.05, .10, .22, .31, .52)))
expect("-", sub("}$", ", \"0.000\"}", indices(r)))
