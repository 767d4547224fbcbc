# Reference values for the tests of the similarity, rarefaction and jackknife richness
# windows; the tests hold the numbers, so the build never needs R.
#     Rscript tools/oracles/similarity_richness_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
suppressMessages(library(vegan))
# A matrix as a test writes it: {{row 1}, {row 2}, ...} with d decimals.
matrixShown <- function(x, d) paste0("{", paste0("{", apply(x, 1, function(r) quoted(r, sprintf("%%.%df", d))), "}", collapse = ", "), "}")
# Cells (i, j) of a matrix as a test writes them: {i, j, "value"}.
cellsShown <- function(x, d, ij) apply(ij, 1, function(k) sprintf("{%d, %d, \"%.*f\"}", k[1], k[2], d, x[k[1], k[2]]))

# Counts A, B, C of five species: the matrix of each similarity window.
m <- rbind(A = c(10, 0, 5, 3, 2), B = c(8, 2, 0, 6, 4), C = c(0, 1, 12, 1, 16))
n <- ncol(m)
xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
pairs <- function(f) outer(seq_len(nrow(m)), seq_len(nrow(m)), Vectorize(f))
lam <- apply(m, 1, function(v) sum(v * (v - 1)) / (sum(v) * (sum(v) - 1)))
ed <- as.matrix(vegdist(m, "euclidean")) / sqrt(n)
bc <- 1 - as.matrix(vegdist(m, "bray"))
# Canberra over the n species of the table: the species absent from both add 0 but count.
cm <- pairs(function(i, j) 1 - sum(ifelse(m[i, ] + m[j, ] > 0, abs(m[i, ] - m[j, ]) / (m[i, ] + m[j, ]), 0)) / n)
ps <- 100 * (1 - as.matrix(vegdist(m / rowSums(m), "manhattan")) / 2)
mo <- 1 - as.matrix(vegdist(m, "morisita")); diag(mo) <- rowSums(m^2) / (lam * rowSums(m)^2)  # with itself
mh <- 1 - as.matrix(vegdist(m, "horn"))
horn <- pairs(function(i, j) {
  a <- m[i, ]; b <- m[j, ]; na <- sum(a); nb <- sum(b)
  (xlx(a + b) - xlx(a) - xlx(b)) / ((na + nb) * log(na + nb) - na * log(na) - nb * log(nb))
})
test_file("windows/community/tests/test_similar.cpp")
expect("-", c(matrixShown(ed, 3), matrixShown(bc, 2), matrixShown(cm, 2), matrixShown(ps, 2), matrixShown(mo, 2),
              matrixShown(mh, 2), matrixShown(horn, 2)))
expect("-", paste0("{", quoted(m[1, ] / sum(m[1, ]), "%.3f"), "}"))
off <- function(x, fmt) paste(sprintf(fmt, c(x[1, 2], x[1, 3], x[2, 3])), collapse = ", ")
expect("-", c(off(ed, "%.6f"), off(cm, "%.6f"), off(mo, "%.6f"), off(horn, "%.6f")))
expect("-", sprintf("A %.6f, B %.2f, C %.6f", mo[1, 1], mo[2, 2], mo[3, 3]))

cat("== Binary coefficients (5, 3, 2, 10) and (0, 0, 0, 4)\n")
binary <- function(a, b, c, d)
  c(SJ = a / (a + b + c), SS = 2 * a / (2 * a + b + c), SM = (a + d) / (a + b + c + d),
    BUB = (sqrt(a * d) + a) / (a + b + c + sqrt(a * d)))
test_file("windows/community/tests/test_similar1.cpp")
expect("-", paste0("{", quoted(binary(5, 3, 2, 10), "%.3f"), "}"))
# Only the simple matching coefficient is defined; the window leaves the 0 / 0 ones blank.
blankUndefined <- function(s) gsub("\"NaN\"", "\"\"", s)
expect("-", blankUndefined(paste0("{", quoted(binary(0, 0, 0, 4), "%.3f"), "}")))
expect("-", sprintf("(10 + sqrt(50)) = %.7f", binary(5, 3, 2, 10)[["BUB"]]))

## Rarefaction (vegan's rarefy), the variance the square of its standard error; a row:
## the sample size, the expected number of species, its variance, its standard deviation.
test_file("windows/community/tests/test_rarefac.cpp")
rows <- function(x, sizes) {
  r <- rarefy(x, sizes, se = TRUE)
  sprintf("{\"%d\", \"%.4f\", \"%.4f\", \"%.4f\"}", sizes, r[1, ], r[2, ]^2, r[2, ])
}
x <- c(20, 10, 6, 3, 2, 1, 1, 1, 1)
expect("-", rows(x, c(5, 10, 20, 30)))
r <- rarefy(x, c(5, 10, 20, 30), se = TRUE)
line <- function(v) paste(sprintf("%.6f", v), collapse = "   ")
expect("-", c(paste("E    ", line(r[1, ])), paste("var  ", line(r[2, ]^2)), paste("sd   ", line(r[2, ]))))
expect("-", sprintf("%10d%16.4f%15.4f%15.4f", 20L, r[1, 3], r[2, 3]^2, r[2, 3]))

## The jackknife estimate of richness: k unique species, N4(m) quadrats holding m of them.
test_file("windows/community/tests/test_richnes.cpp")
jack <- function(q, code = 2) {
  pres <- q > 0; Q <- ncol(q); S <- nrow(q)
  unique <- rowSums(pres) == 1; k <- sum(unique)
  per <- colSums(pres[unique, , drop = FALSE])
  var <- (Q - 1) / Q * (sum(per^2) - k^2 / Q); st <- S + k * (Q - 1) / Q
  stopifnot(abs(st - specpool(t(q))$jack1) < 1e-9)
  t <- t3(Q - 1, code)
  paste0("{", quoted(c(st, sqrt(var), st - t * sqrt(var), st + t * sqrt(var), k), c("%.1f", "%.2f", "%.1f", "%.1f", "%.0f")), "}")
}
q <- rbind(c(3, 1, 0, 2, 0), c(0, 1, 2, 0, 0), c(1, 0, 0, 0, 0), c(0, 0, 0, 5, 0), c(2, 0, 4, 1, 3))
expect("-", c(jack(q, 2), jack(q, 1), jack(q, 3)))

# ---- the sample data files and their help topics ----
win <- function(m) {  # samples in rows
  n <- ncol(m)
  xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
  pairs <- function(f) outer(seq_len(nrow(m)), seq_len(nrow(m)), Vectorize(f))
  lam <- apply(m, 1, function(v) sum(v * (v - 1)) / (sum(v) * (sum(v) - 1)))
  list(ED = as.matrix(vegdist(m, "euclidean")) / sqrt(n),
       BCN = 1 - as.matrix(vegdist(m, "bray")),
       CM = pairs(function(i, j) 1 - sum(ifelse(m[i, ] + m[j, ] > 0, abs(m[i, ] - m[j, ]) / (m[i, ] + m[j, ]), 0)) / n),
       S = 100 * (1 - as.matrix(vegdist(m / rowSums(m), "manhattan")) / 2),
       # By its formula: vegdist's morisita is held to distances of 0 or more, so it
       # cannot show an index above 1.
       Morisita = pairs(function(i, j) 2 * sum(m[i, ] * m[j, ]) / ((lam[i] + lam[j]) * sum(m[i, ]) * sum(m[j, ]))),
       MorisitaHorn = 1 - as.matrix(vegdist(m, "horn")),
       R1 = pairs(function(i, j) { a <- m[i, ]; b <- m[j, ]; na <- sum(a); nb <- sum(b)
         (xlx(a + b) - xlx(a) - xlx(b)) / ((na + nb) * log(na + nb) - na * log(na) - nb * log(nb)) }),
       P = m / rowSums(m))
}
test_file("windows/community/tests/test_similar.cpp")
ij <- function(...) matrix(c(...), ncol = 2, byrow = TRUE)
# Similar2.in: birds, 8 species in 4 stands (Euclidean).
birds <- cbind(c(12, 6, 8, 5, 4, 3, 2, 0), c(9, 7, 11, 3, 2, 5, 4, 1), c(15, 5, 6, 9, 6, 0, 1, 0), c(4, 3, 2, 7, 5, 0, 0, 9))
r <- win(t(birds))
expect("-", cellsShown(r$ED, 3, ij(1, 2, 1, 4, 2, 3, 3, 4)))
expect("-", paste0("{", quoted(r$P[1, ], "%.3f"), "}"))
# With a ninth species absent from every stand: the distance over 9 species.
expect("-", sprintf("\"%.3f\", \"%.3f\"}", r$ED[1, 2], sqrt(sum((birds[, 1] - birds[, 2])^2) / 9)))
# Similar3.in: shore invertebrates (Bray-Curtis).
shore <- cbind(c(34, 120, 6, 18, 3, 0), c(28, 95, 9, 25, 0, 12), c(12, 40, 2, 41, 8, 30))
expect("-", cellsShown(win(t(shore))$BCN, 2, ij(1, 2, 1, 3, 2, 3)))
# Similar4.in: zooplankton (Canberra); with an eighth species absent from every lake.
zoo <- cbind(c(12.5, 30.1, 9.8, 4.0, 55.2, 18.6, 0), c(8.2, 22.4, 14.3, 0, 40.8, 25.0, 2.1), c(0, 15.0, 20.5, 6.7, 61.3, 9.4, 3.3))
r <- win(t(zoo))
expect("-", cellsShown(r$CM, 2, ij(1, 2, 1, 3, 2, 3)))
expect("-", sprintf("\"%.2f\", \"%.2f\"}", r$CM[1, 2], 1 - (1 - r$CM[1, 2]) * 7 / 8))
# Similar5.in: owl diets, percentages (percentage similarity).
owls <- cbind(c(48.5, 22, 15.5, 6, 5, 3), c(30, 35.5, 10, 14.5, 8, 2), c(12, 18, 5, 40, 20, 5))
expect("-", cellsShown(win(t(owls))$S, 2, ij(1, 2, 1, 3, 2, 3)))
# Similar6.in: small mammals (Morisita, counts, by its formula: above 1 where it is).
mammals <- cbind(c(22, 14, 0, 5, 1, 6), c(15, 18, 3, 7, 2, 1), c(6, 2, 16, 9, 4, 0), c(3, 0, 11, 6, 3, 0))
expect("-", cellsShown(win(t(mammals))$Morisita, 2, ij(1, 1, 1, 2, 1, 4, 3, 4)))
# Similar7.in: moths (Horn).
moths <- cbind(c(18, 9, 0, 25, 7, 3, 1), c(12, 14, 4, 20, 0, 5, 2), c(3, 6, 11, 15, 2, 9, 0))
expect("-", cellsShown(win(t(moths))$R1, 2, ij(1, 2, 1, 3, 2, 3)))
# Similar1.in: two ponds (14, 6, 4, 21).
test_file("windows/community/tests/test_similar1.cpp")
expect("-", paste0("{", quoted(binary(14, 6, 4, 21), "%.3f"), "}"))
expect("-", paste(sprintf("%.6f", binary(14, 6, 4, 21)), collapse = ",\n// "))
# Rarefact.in: ground beetles.
test_file("windows/community/tests/test_rarefac.cpp")
beetles <- c(38, 21, 15, 9, 7, 5, 3, 2, 1, 1, 1, 2)
expect("-", rows(beetles, c(10, 40, 100)))
# Richness.in: woodland ground flora, 10 species in 8 quadrats.
test_file("windows/community/tests/test_richnes.cpp")
flora <- rbind(c(3, 5, 0, 2, 4, 1, 0, 6), c(0, 1, 0, 0, 0, 0, 0, 0), c(2, 0, 3, 1, 0, 0, 2, 1), c(0, 0, 0, 0, 7, 0, 0, 0),
               c(1, 1, 1, 0, 1, 2, 0, 1), c(0, 0, 0, 0, 0, 0, 3, 0), c(4, 0, 2, 0, 0, 5, 1, 0), c(0, 2, 0, 0, 0, 0, 0, 0),
               c(0, 0, 1, 3, 0, 0, 0, 2), c(6, 4, 0, 5, 2, 3, 7, 0))
expect("-", jack(flora))
