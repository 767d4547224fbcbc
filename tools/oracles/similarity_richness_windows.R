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
