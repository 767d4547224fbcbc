# Reference values for the tests of the similarity, rarefaction and jackknife richness
# windows. Run once with Rscript (base R and vegan); the tests hold the printed numbers,
# so the build never needs R.
suppressMessages(library(vegan))
options(digits = 10)

cat("== Counts A, B, C of five species: the matrix of each similarity window\n")
m <- rbind(A = c(10, 0, 5, 3, 2), B = c(8, 2, 0, 6, 4), C = c(0, 1, 12, 1, 16))
n <- ncol(m)
xlx <- function(v) sum(ifelse(v > 0, v * log(v), 0))
pairs <- function(f) outer(seq_len(nrow(m)), seq_len(nrow(m)), Vectorize(f))
lam <- apply(m, 1, function(v) sum(v * (v - 1)) / (sum(v) * (sum(v) - 1)))
cat("Euclidean / sqrt(n)\n"); print(as.matrix(vegdist(m, "euclidean")) / sqrt(n))
cat("1 - Bray-Curtis\n"); print(1 - as.matrix(vegdist(m, "bray")))
# Canberra over the n species of the table: the species absent from both add 0 but count.
cat("1 - Canberra / n\n")
print(pairs(function(i, j) 1 - sum(ifelse(m[i, ] + m[j, ] > 0, abs(m[i, ] - m[j, ]) / (m[i, ] + m[j, ]), 0)) / n))
cat("percentage similarity\n"); print(100 * (1 - as.matrix(vegdist(m / rowSums(m), "manhattan")) / 2))
cat("Morisita, counts (off the diagonal 1 - vegdist morisita)\n"); print(1 - as.matrix(vegdist(m, "morisita")))
cat("Morisita diagonal, sum x^2 / (lambda N^2)\n"); print(rowSums(m^2) / (lam * rowSums(m)^2))
cat("simplified Morisita-Horn (1 - vegdist horn)\n"); print(1 - as.matrix(vegdist(m, "horn")))
cat("Horn R0\n")
print(pairs(function(i, j) {
  a <- m[i, ]; b <- m[j, ]; na <- sum(a); nb <- sum(b)
  (xlx(a + b) - xlx(a) - xlx(b)) / ((na + nb) * log(na + nb) - na * log(na) - nb * log(nb))
}))
cat("relative abundances of A\n"); print(m[1, ] / sum(m[1, ]))

cat("== Binary coefficients (5, 3, 2, 10) and (0, 0, 0, 4)\n")
binary <- function(a, b, c, d)
  c(SJ = a / (a + b + c), SS = 2 * a / (2 * a + b + c), SM = (a + d) / (a + b + c + d),
    BUB = (sqrt(a * d) + a) / (a + b + c + sqrt(a * d)))
print(binary(5, 3, 2, 10)); print(binary(0, 0, 0, 4))

cat("== Rarefaction of (20,10,6,3,2,1,1,1,1)\n")
x <- c(20, 10, 6, 3, 2, 1, 1, 1, 1)
r <- rarefy(x, c(5, 10, 20, 30), se = TRUE)
print(r); cat("variances\n"); print(r[2, ]^2)

cat("== Jackknife: species (rows) over 5 quadrats\n")
q <- rbind(c(3, 1, 0, 2, 0), c(0, 1, 2, 0, 0), c(1, 0, 0, 0, 0), c(0, 0, 0, 5, 0), c(2, 0, 4, 1, 3))
print(specpool(t(q))[, c("Species", "jack1")])
# By hand: k unique species, N4(m) quadrats holding m of them.
pres <- q > 0; Q <- ncol(q); S <- nrow(q)
unique <- rowSums(pres) == 1; k <- sum(unique)
per <- colSums(pres[unique, , drop = FALSE])
summ <- sum(per^2)
var <- (Q - 1) / Q * (summ - k^2 / Q)
t95 <- qt(0.975, Q - 1)
cat("k", k, "ST", S + k * (Q - 1) / Q, "VAR", var, "SD", sqrt(var),
    "limits", S + k * (Q - 1) / Q - round(t95, 3) * sqrt(var), S + k * (Q - 1) / Q + round(t95, 3) * sqrt(var), "\n")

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
cat("== Similar2.in: birds, 8 species in 4 stands (Euclidean)\n")
birds <- cbind(c(12, 6, 8, 5, 4, 3, 2, 0), c(9, 7, 11, 3, 2, 5, 4, 1), c(15, 5, 6, 9, 6, 0, 1, 0), c(4, 3, 2, 7, 5, 0, 0, 9))
r <- win(t(birds)); print(r$ED); print(r$P[1, ])
cat("== Similar3.in: shore invertebrates (Bray-Curtis)\n")
shore <- cbind(c(34, 120, 6, 18, 3, 0), c(28, 95, 9, 25, 0, 12), c(12, 40, 2, 41, 8, 30))
print(win(t(shore))$BCN)
cat("== Similar4.in: zooplankton (Canberra)\n")
zoo <- cbind(c(12.5, 30.1, 9.8, 4.0, 55.2, 18.6, 0), c(8.2, 22.4, 14.3, 0, 40.8, 25.0, 2.1), c(0, 15.0, 20.5, 6.7, 61.3, 9.4, 3.3))
print(win(t(zoo))$CM)
cat("== Similar5.in: owl diets, percentages (percentage similarity)\n")
owls <- cbind(c(48.5, 22, 15.5, 6, 5, 3), c(30, 35.5, 10, 14.5, 8, 2), c(12, 18, 5, 40, 20, 5))
print(colSums(owls)); print(win(t(owls))$S)
cat("== Similar6.in: small mammals (Morisita, counts)\n")
mammals <- cbind(c(22, 14, 0, 5, 1, 6), c(15, 18, 3, 7, 2, 1), c(6, 2, 16, 9, 4, 0), c(3, 0, 11, 6, 3, 0))
r <- win(t(mammals)); print(r$Morisita); print(r$MorisitaHorn)
cat("== Similar7.in: moths (Horn)\n")
moths <- cbind(c(18, 9, 0, 25, 7, 3, 1), c(12, 14, 4, 20, 0, 5, 2), c(3, 6, 11, 15, 2, 9, 0))
print(win(t(moths))$R1)
cat("== Similar1.in: two ponds (14, 6, 4, 21)\n")
print(binary(14, 6, 4, 21))
cat("== Rarefact.in: ground beetles\n")
beetles <- c(38, 21, 15, 9, 7, 5, 3, 2, 1, 1, 1, 2)
r <- rarefy(beetles, c(10, 20, 40, 60, 80, 100), se = TRUE)
print(r); cat("variances\n"); print(r[2, ]^2)
cat("== Richness.in: woodland ground flora, 10 species in 8 quadrats\n")
flora <- rbind(c(3, 5, 0, 2, 4, 1, 0, 6), c(0, 1, 0, 0, 0, 0, 0, 0), c(2, 0, 3, 1, 0, 0, 2, 1), c(0, 0, 0, 0, 7, 0, 0, 0),
               c(1, 1, 1, 0, 1, 2, 0, 1), c(0, 0, 0, 0, 0, 0, 3, 0), c(4, 0, 2, 0, 0, 5, 1, 0), c(0, 2, 0, 0, 0, 0, 0, 0),
               c(0, 0, 1, 3, 0, 0, 0, 2), c(6, 4, 0, 5, 2, 3, 7, 0))
print(specpool(t(flora))[, c("Species", "jack1")])
pres <- flora > 0; Q <- ncol(flora); S <- nrow(flora)
unique <- rowSums(pres) == 1; k <- sum(unique); per <- colSums(pres[unique, , drop = FALSE])
var <- (Q - 1) / Q * (sum(per^2) - k^2 / Q); st <- S + k * (Q - 1) / Q
cat("k", k, "ST", st, "VAR", var, "SD", sqrt(var), "t", round(qt(0.975, Q - 1), 3),
    "limits", st - round(qt(0.975, Q - 1), 3) * sqrt(var), st + round(qt(0.975, Q - 1), 3) * sqrt(var), "\n")
