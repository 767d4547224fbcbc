# Reference values for the tests of the niche breadth, niche overlap and dietary
# preference windows and of their sample files (and the log-transformation correction
# window); the tests hold the numbers, so the build never needs R.
#     Rscript tools/oracles/niche_preference_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(vegan))

breadth <- function(u, a = rep(1, length(u)), Y = 100, z = 1.96, cutoff = 0.25) {
  p <- u / sum(u); a <- a / sum(a); n <- length(u)
  B <- 1 / sum(p^2); FT <- sum(sqrt(p * a)); d <- z / (2 * sqrt(Y)); x <- asin(min(FT, 1))
  Bp <- 1 / sum(p^2 / a); amin <- min(1, a); V <- sum(p^3 / a^2)
  se <- sqrt(4 * Bp^4 * (V - 1 / Bp^2) / Y)
  c(BA = (B - 1) / (n - 1), SW = diversity(u) / log(n), FT = FT, FTlow = sin(x - d),
    FTup = sin(min(x + d, pi / 2)), J = sum(p >= cutoff), Bp = Bp, SE = se, Bplow = Bp - z * se,
    Bpup = Bp + z * se, BPA = (Bp - amin) / (1 - amin), BPAlow = (Bp - z * se - amin) / (1 - amin),
    BPAup = (Bp + z * se - amin) / (1 - amin))
}
test_file("windows/community/tests/test_nicheb.cpp")
# The window's two groups of results: Levins' BA, evenness, FT and its limits, the states
# used at least the cutoff; Hurlbert's B' with S.E. and limits, standardized with limits.
shown <- function(b) c(paste0("{", quoted(b[c("BA", "SW", "FT", "FTlow", "FTup", "J")], c(rep("%.3f", 5), "%.0f")), "}"),
                       paste0("{", quoted(b[c("Bp", "SE", "Bplow", "Bpup", "BPA", "BPAlow", "BPAup")], "%.3f"), "}"))
expect("-", shown(breadth(c(10, 20, 30, 40)))[1])                   # 95 %
for (z in c(1.645, 2.576)) expect("-", shown(breadth(c(10, 20, 30, 40), z = z))[1])
expect("-", shown(breadth(c(10, 20, 30, 40), c(5, 10, 20, 65))))   # abundances 5, 10, 20, 65
# The sample file NicheB.in: Y 170, cutoff 0.15.
expect("-", shown(breadth(c(34, 52, 18, 7, 0, 41, 12, 6), c(120, 85, 60, 210, 45, 95, 150, 35), Y = 170, cutoff = 0.15)))

overlap <- function(m, a = rep(1, ncol(m))) {
  p <- m / rowSums(m); a <- a / sum(a); s <- nrow(m)
  pairs <- function(f) outer(seq_len(s), seq_len(s), Vectorize(f))
  xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
  P3 <- sapply(seq_len(s), function(i) if (sum(m[i, ]) > 1) sum(p[i, ] * (m[i, ] - 1) / (sum(m[i, ]) - 1)) else 0)
  hl <- pairs(function(i, k) sum(p[i, ] * p[k, ] / a)); diag(hl) <- 1
  list(Pianka = pairs(function(i, k) sum(p[i, ] * p[k, ]) / sqrt(sum(p[i, ]^2) * sum(p[k, ]^2))),
       Percentage = pairs(function(i, k) 100 * sum(pmin(p[i, ], p[k, ]))),
       MorisitaOriginal = pairs(function(i, k) if (P3[i] + P3[k] > 0) 2 * sum(p[i, ] * p[k, ]) / (P3[i] + P3[k]) else 0),
       SimplifiedMorisita = 1 - as.matrix(vegdist(m, "horn")),
       Horn = pairs(function(i, k) (xlx(p[i, ] + p[k, ]) - xlx(p[i, ]) - xlx(p[k, ])) / (2 * log(2))),
       Hurlbert = hl)
}
test_file("windows/community/tests/test_nicheo.cpp")
# The pairs (2,1), (3,1), (3,2) of each matrix, with the window's decimals.
pairs3 <- function(x, fmt = "%.3f") paste0("{", quoted(c(x[2, 1], x[3, 1], x[3, 2]), fmt), "}")
m <- rbind(c(10, 5, 0, 5), c(2, 8, 8, 2), c(0, 0, 10, 10))
o <- overlap(m, 1:4)
expect("-", pairs3(o$Pianka)); expect("-", pairs3(o$Percentage, "%.3f"))
expect("-", pairs3(o$SimplifiedMorisita)); expect("-", pairs3(o$Horn)); expect("-", pairs3(o$MorisitaOriginal))
expect("-", sprintf("\"%.3f\"", o$MorisitaOriginal[1, 1]))
expect("-", sprintf("%.4f, %.4f, %.4f", o$Hurlbert[2, 1], o$Hurlbert[3, 1], o$Hurlbert[3, 2]))
# The same as proportions: every Morisita sum P3 is 0, and so is the index.
stopifnot(all(overlap(m / rowSums(m))$MorisitaOriginal == 0))
# The sample file NicheO.in: four lizard species on six perch types, the area of each type.
lz <- rbind(c(12, 30, 18, 4, 9, 2), c(25, 8, 6, 14, 1, 0), c(0, 3, 2, 11, 26, 19), c(6, 22, 15, 3, 5, 1))
o <- overlap(lz, c(40, 15, 8, 20, 10, 7))
T <- "SampleFileRunsToTheHelpTopicsNumbers"
expect(T, sprintf("\"%.3f\"", c(o$Pianka[4, 1], o$Percentage[4, 1], o$Horn[4, 1], o$Pianka[3, 2], o$Percentage[3, 2],
                                  o$Horn[3, 2], o$Hurlbert[3, 2])))

cat("== Dietary preference: forage ratios and Manly's alpha\n")
pref <- function(xn, r, rr = NULL) {
  o <- r / sum(r); p <- xn / sum(xn); w <- o / p
  list(FR = w, constant = w / sum(w), variable = if (is.null(rr)) NULL else log(rr) / sum(log(rr)),
       expected = 1 / length(xn))
}
test_file("windows/community/tests/test_prefer.cpp")
column <- function(v) paste0("{", quoted(v, "%.3f"), "}")
o <- pref(c(100, 200, 700), c(30, 30, 40), c(0.5, 0.8, 0.9))
expect("-", column(o$FR)); expect("-", column(o$constant)); expect("-", column(o$variable))
expect("-", sprintf("\"%.3f\"", o$expected))
# A ratio above a thousand (the window groups the thousands).
o <- pref(c(1, 1000, 1000), c(1000, 1, 1))
expect("-", sprintf("{\"1,%07.3f\", %s}", o$FR[1] - 1000, quoted(o$FR[2:3], "%.3f")))
# The sample file Prefer.in: stocked, eaten, proportion alive.
o <- pref(c(60, 40, 80, 50, 30), c(24, 6, 20, 30, 3), c(0.6, 0.85, 0.75, 0.4, 0.9))
expect("-", column(o$FR)); expect("-", column(o$variable)); expect("-", sprintf("\"%.3f\"", o$expected))

cat("== Correction for means of log transformations\n")
finney <- function(x, c, t) {
  b <- exp(1); a <- log(x + c); n <- length(x); m <- mean(a); s2 <- var(a); se <- sqrt(s2 / n)
  xll <- m - t * se; xul <- m + t * se
  aum <- b^m - c; bll <- max(b^xll - c, 0); bul <- b^xul - c
  M <- 1 - s2 * (s2 + 2) / (4 * n) + s2^2 * (3 * s2^2 + 44 * s2 + 84) / (96 * n^2)
  aum2 <- M * b^(m + s2 / 2) - c; bll2 <- max(M * b^(xll + s2 / 2), 0) - c; bul2 <- M * b^(xul + s2 / 2) - c
  c(SUM = m, SSUM = s2, ZSUM = se, CV = 100 * sqrt(s2) / m, XLL = xll, XUL = xul,
    PLL = 100 * (xll - m) / m, PUL = 100 * (xul - m) / m, AUM = aum, BLL = bll, BUL = bul,
    PLLA = 100 * (bll - aum) / aum, PULA = 100 * (bul - aum) / aum, AUM2 = aum2, BLL2 = bll2, BUL2 = bul2,
    PLL2 = 100 * (bll2 - aum2) / aum2, PUL2 = 100 * (bul2 - aum2) / aum2, M = M)
}
test_file("windows/survival/tests/test_finney.cpp")
# x = 2, 4, 8, 16, c = 0 at 95, 90 and 99 % (t(3) 3.182, 2.353, 5.841): the fields to the
# last decimal shown and 1e-4.
o <- finney(c(2, 4, 8, 16), 0, 3.182)
near("-", o[names(o) != "M"], 1e-4)
expect("-", sprintf("M = %s", "1 - s2(s2 + 2)/16 + s2^2(3 s2^2 + 44 s2 + 84)/1536"))
expect("-", sprintf("= %.4f gives", o[["M"]]))
for (t in c(2.353, 5.841)) near("-", finney(c(2, 4, 8, 16), 0, t)[c("XLL", "XUL")], 1e-4)
# The sample file Finney.in, c = 1, t(11) = 2.201.
o <- finney(c(23, 41, 8, 67, 15, 112, 34, 19, 52, 9, 28, 76), 1, 2.201)
T <- "SampleFileRunsToTheHelpTopicsNumbers"
pct <- grepl("^P", names(o))  # the percentages, shown with two decimals
near(T, o[!pct & names(o) != "M"], 1e-4)
near(T, o[pct], 5e-4)
expect(T, paste0("{", quoted(o[c("SUM", "SSUM", "ZSUM", "AUM", "BLL", "BUL", "AUM2", "BLL2", "BUL2")], "%.4f"), "}"))
