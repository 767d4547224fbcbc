# Reference values for the Jolly-Seber and the Leslie, Chitty and Chitty windows:
# Jolly's method with Seber's adjustments and Manly's limits (MROPEN), and the
# equal-catchability comparison of newly marked animals (MARKEQ), written from their
# formulas independently of the engines; the window and binding tests hold the numbers.
#     Rscript tools/oracles/jolly_leslie_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

# n, s: caught and released by period; N1[j, i]: caught in period j, last caught in i.
mropen <- function(n, s, N1, lcl) {
  L <- length(n)
  R <- numeric(L); for (i in 2:(L - 1)) R[i] <- sum(N1[(i + 1):L, i]); R[1] <- 1
  A <- matrix(0, L, L); for (j in 2:L) for (k in 1:(j - 1)) A[j, k] <- sum(N1[j, 1:k])
  Z <- numeric(L); for (i in 1:(L - 2)) Z[i + 1] <- sum(A[(i + 2):L, i])
  M <- numeric(L); for (i in 2:L) M[i] <- A[i, i - 1]
  M1 <- numeric(L); ALPHA <- numeric(L); N2 <- numeric(L)
  for (i in 2:(L - 1)) { M1[i] <- (s[i] + 1) * Z[i] / (R[i] + 1) + M[i]; ALPHA[i] <- (M[i] + 1) / (n[i] + 1); N2[i] <- M1[i] / ALPHA[i] }
  ALPHA[L] <- (M[L] + 1) / (n[L] + 1); M1[1] <- 0; N2[1] <- N2[2]
  PHI <- numeric(L); VFM <- numeric(L); VP5 <- numeric(L); TFM <- numeric(L); B <- numeric(L)
  for (i in 1:(L - 2)) {
    PHI[i] <- M1[i + 1] / (M1[i] - M[i] + s[i])
    d <- M1[i + 1] - M[i + 1]
    P <- (d * (d + s[i + 1] + 1) / (M1[i + 1] + 1)^2) * (1 / (R[i + 1] + 1) - 1 / (s[i + 1] + 1)) +
         ((M1[i] - M[i] + 1) / (M1[i] - M[i] + s[i] + 1)) * (1 / (R[i] + 1) - 1 / (s[i] + 1))
    Q <- 1 / (M1[i + 1] + 1)
    VFM[i] <- if (P + Q < 0) 0 else sqrt(P + Q); VP5[i] <- Q / (P + Q)
    u <- 1 - VP5[i] * PHI[i]; if (u < 0) u <- 1e-10; w <- sqrt(u); x <- (1 - w) / (1 + w)
    TFM[i] <- if (x > 0) log(x) else 0
    B[i] <- N2[i + 1] - (N2[i] - n[i] + s[i]) * PHI[i]
  }
  N3 <- matrix(0, L, L)
  if (L - 1 >= 2) for (k in 2:(L - 1)) { N3[k, k] <- B[k - 1]; if (k + 1 <= L - 1) for (j in (k + 1):(L - 1)) N3[j, k] <- N3[j - 1, k] * (N2[j] - B[j - 1]) / N2[j - 1] }
  N3[1, 1] <- N2[1]; for (j in 2:(L - 1)) N3[j, 1] <- N3[j - 1, 1] * (N2[j] - B[j - 1]) / N2[j - 1]
  TM <- numeric(L); VTM <- numeric(L); SEN <- numeric(L)
  for (i in 2:(L - 1)) {
    p <- n[i] / N2[i]; if (p >= 1) p <- 1 - p / 2; if (p < 1) p <- 1 - p / 2 + sqrt(1 - p); if (p < 0) p <- 1e-10
    TM[i] <- log(N2[i]) + log(p / 2)
    v <- ((M1[i] - M[i] + s[i] + 1) / (M1[i] + 1)) * (1 / (R[i] + 1) - 1 / (s[i] + 1)) + 1 / (M[i] + 1) - 1 / (n[i] + 1)
    VTM[i] <- if (v < 0) 0 else sqrt(v)
    SIGMA <- N3[i, 1]^2 / N2[1]; for (j in 2:i) if (B[j - 1] != 0) SIGMA <- SIGMA + N3[i, j]^2 / B[j - 1]
    mp <- if (M[i] > 0) M[i] else 0.1
    V <- (N2[i] - n[i]) * N2[i] * (((M1[i] - M[i] + s[i]) / M1[i]) * (1 / R[i] - 1 / s[i]) + (1 - ALPHA[i]) / mp); if (V < 0) V <- 0
    t <- V + N2[i] - SIGMA; SEN[i] <- if (t < 0) 0 else sqrt(t)
  }
  SEPHI <- numeric(L); SEB <- numeric(L)
  if (L - 2 >= 2) for (i in 2:(L - 2)) {
    mp <- if (M[i] > 0) M[i] else 0.1; mpp <- if (M[i + 1] > 0) M[i + 1] else 0.1
    T <- ((M1[i + 1] - M[i + 1]) * (M1[i + 1] - M[i + 1] + s[i + 1]) / M1[i + 1]^2) * (1 / R[i + 1] - 1 / s[i + 1])
    U <- ((M1[i] - M[i]) / (M1[i] - M[i] + s[i])) * (1 / R[i] - 1 / s[i])
    SEPHI[i] <- if (PHI[i]^2 * (T + U + (1 - PHI[i])) < 1e-12) 0 else sqrt(PHI[i]^2 * (T + U + (1 - PHI[i]) / M1[i + 1]))
    V <- B[i]^2 * T + (PHI[i] * s[i] * (1 - ALPHA[i]) / ALPHA[i])^2 * U +
      (N2[i] - n[i]) * (N2[i + 1] - B[i]) * (1 - ALPHA[i]) * (1 - PHI[i]) / (M1[i] + s[i]) +
      (N2[i + 1] - n[i + 1]) * N2[i + 1] * (1 - ALPHA[i + 1]) / mpp + PHI[i]^2 * N2[i] * (N2[i] - n[i]) * (1 - ALPHA[i]) / mp
    SEB[i] <- if (V < 0) 0 else sqrt(V)
  }
  X <- PHI[1]^2 * (((M1[2] - M[2]) * (M1[2] - M[2] + s[2]) / M1[2]^2) * (1 / R[2] - 1 / s[2]) + 0 + (1 - PHI[1]) / M1[2])
  if (X <= 0) X <- 0; SEPHI[1] <- sqrt(X)
  ALPHA[1] <- 0; N2[1] <- 0; B[1] <- 0; SEN[1] <- 0; SEB[1] <- 0
  mult <- if (lcl == 1) c(1.25, 2.05, 1.55, 1.75) else c(1.6, 2.4, 1.9, 2.1)
  lim <- matrix(0, L, 4)
  for (i in 1:(L - 1)) {
    ml <- 0; mu <- 0
    if (i > 1) {
      e <- exp(TM[i] - mult[1] * VTM[i]); f <- exp(TM[i] + mult[2] * VTM[i])
      ml <- (4 * e + n[i])^2 / (16 * e); mu <- (4 * f + n[i])^2 / (16 * f)
      if (N2[i] < ml) ml <- N2[i]; if (N2[i] > mu) mu <- N2[i]
    }
    fl <- 0; fu <- 0
    if (i != L - 1) {
      e <- exp(TFM[i] - mult[3] * VFM[i]); f <- exp(TFM[i] + mult[4] * VFM[i])
      fl <- (1 - (1 - e)^2 / (1 + e)^2) / VP5[i]; fu <- (1 - (1 - f)^2 / (1 + f)^2) / VP5[i]
      if (PHI[i] < fl) fl <- PHI[i]; if (fl < 0) fl <- 0
      if (PHI[i] > fu) fu <- PHI[i]; if (fu > 1) fu <- 1
    }
    if (!(fl > fu)) lim[i, ] <- c(ml, mu, fl, fu)
  }
  data.frame(i = 1:L, ALPHA, N2, PHI, B, SEN, SEPHI, SEB, TTML = lim[, 1], TTMU = lim[, 2], TTFL = lim[, 3], TTFU = lim[, 4])
}

# The equal-catchability comparison. n, s: marked animals caught and released by time;
# r[j, i]: re-recaptures caught at j, previously caught (a recapture) at i.
markeq <- function(n, s, r) {
  N <- length(n)
  m <- rowSums(r); R <- colSums(r)
  z <- sapply(1:N, function(t) if (t < 2 || t > N - 1) 0 else sum(r[(t + 1):N, 1:(t - 1), drop = FALSE]))
  res <- NULL
  for (t in 3:(N - 1)) {
    X <- s[t] * z[t] / R[t]; M <- m[t] + X; a0 <- m[t] / n[t]; Nm <- M / a0
    K <- X + s[t]; a1 <- m[t + 1] / n[t + 1]; T <- K / a1
    Z <- T - (Nm - n[t] + s[t])
    V <- (1/a1 - 1/a0)^2 * X * (X + s[t]) * (1/R[t] - 1/s[t]) +
         T * (T - n[t + 1]) * (1 - a1) / m[t + 1] + Nm * (Nm - n[t]) * (1 - a0) / m[t]
    SE <- sqrt(max(V, 0))
    res <- rbind(res, data.frame(t, Z, SE, L = Z - 2 * SE, U = Z + 2 * SE))
  }
  res
}

# The window's two result tables, a row per period: alpha, N, phi, B, S.E. N, S.E. phi,
# S.E. B; the limits of N and of phi. What Jolly's method does not estimate for period i of
# L shows "---": alpha before period 2, N (its S.E. and limits) outside periods 2 to L - 1,
# phi (its S.E. and limits) outside 1 to L - 2, B (its S.E.) outside 2 to L - 2.
shownOrNot <- function(values, fmts, estimated)
  paste(ifelse(estimated, sprintf(fmts, values), "---"), collapse = "\", \"")
estimates <- function(o, i) {
  L <- nrow(o); N <- i >= 2 && i <= L - 1; phi <- i <= L - 2; B <- i >= 2 && i <= L - 2
  paste0("{\"", shownOrNot(unlist(o[i, c("ALPHA", "N2", "PHI", "B", "SEN", "SEPHI", "SEB")]),
                           c("%.3f", "%.1f", "%.3f", "%.1f", "%.1f", "%.3f", "%.1f"), c(i >= 2, N, phi, B, N, phi, B)),
         "\"}")
}
limits <- function(o, i) {
  L <- nrow(o); N <- i >= 2 && i <= L - 1; phi <- i <= L - 2
  paste0("{\"", shownOrNot(unlist(o[i, c("TTML", "TTMU", "TTFL", "TTFU")]), c("%.1f", "%.1f", "%.3f", "%.3f"),
                           c(N, N, phi, phi)), "\"}")
}

## MROPEN: three periods of ten, Method B (2,1) = 4, (3,1) = 3, (3,2) = 5
n <- c(10, 10, 10); s <- c(10, 10, 10); N1 <- matrix(0, 3, 3); N1[2, 1] <- 4; N1[3, 1] <- 3; N1[3, 2] <- 5
o95 <- mropen(n, s, N1, 2); o90 <- mropen(n, s, N1, 1)
test_file("windows/population/tests/test_jolly.cpp")
for (i in 2:3) expect("-", estimates(o95, i))
expect("-", sprintf("{\"---\", \"---\", \"%.3f\", \"---\", \"---\", \"%.3f\", \"---\"}", o95$PHI[1], o95$SEPHI[1]))
for (i in 1:3) expect("-", limits(o95, i))
expect("-", limits(o90, 1)); expect("-", limits(o90, 2))
expect("-", sprintf("= %.1f", o95$N2[2])); expect("-", sprintf("= %.4f", o95$SEN[2]))
expect("-", sprintf("%.4f to %.4f (95 %%), %.4f to %.4f (90 %%)", o95$TTML[2], o95$TTMU[2], o90$TTML[2], o90$TTMU[2]))
expect("-", sprintf("of phi(1) %.4f (%.4f) to 1", o95$TTFL[1], o90$TTFL[1]))
test_file("windows/bindings/tests/jolly_binding_test.cpp")
T <- "MethodBTableByCaptureAndLastCapture"
near(T, c(o95$N2[2], o95$SEN[2], o95$PHI[1], o95$SEPHI[1], o95$TTML[2], o95$TTMU[2], o95$TTFL[1], o95$TTFU[1]), 1e-9)
near(T, c(o90$TTML[2], o90$TTMU[2], o90$TTFL[1]), 1e-9)

## MROPEN: Jolly.in, eight samples of common lizards
n <- c(49, 38, 58, 51, 58, 57, 61, 56); s <- c(48, 37, 57, 50, 58, 57, 60, 55)
methodB <- rbind(c(0, 7, 7, 9, 2, 0, 1, 0), c(0, 0, 12, 2, 3, 2, 0, 0), c(0, 0, 0, 12, 9, 4, 4, 1),
                 c(0, 0, 0, 0, 13, 6, 4, 2), c(0, 0, 0, 0, 0, 12, 12, 3), c(0, 0, 0, 0, 0, 0, 16, 6),
                 c(0, 0, 0, 0, 0, 0, 0, 19), rep(0, 8))  # rows: period of last capture
o <- mropen(n, s, t(methodB), 2)
test_file("windows/population/tests/test_jolly.cpp")
T <- "SampleFileLoadsAndRunsToTheValuesOfR"
expect(T, sprintf("{\"---\", \"---\", \"%.3f\", \"---\", \"---\", \"%.3f\", \"---\"}", o$PHI[1], o$SEPHI[1]))
for (i in 2:8) expect(T, estimates(o, i))
for (i in 1:8) expect(T, limits(o, i))

## MARKEQ: the worked example, six sessions; four sessions of ten; Leslie.in, eight
## sessions of bank voles. A row per time: Z, S.E., the limits Z -+ 2 S.E.
test_file("windows/population/tests/test_leslie.cpp")
row <- function(o, t) paste0("{", quoted(unlist(o[o$t == t, c("Z", "SE", "L", "U")]), "%.1f"), "}")
n <- c(0, 24, 26, 29, 30, 22); s <- c(0, 24, 26, 29, 28, 21)
r <- matrix(0, 6, 6); r[3, 2] <- 8; r[4, 2] <- 2; r[4, 3] <- 10; r[5, 2] <- 1; r[5, 3] <- 3
r[5, 4] <- 11; r[6, 2] <- 1; r[6, 5] <- 9
o <- markeq(n, s, r)
for (t in 3:5) expect("-", row(o, t))
expect("-", paste0("Z(3..5) = ", paste(sprintf("%.4f", o$Z), collapse = ", ")))
expect("-", sprintf("%.4f", o$SE))
expect("-", sprintf("      5%10.1f%10.1f%10.1f%10.1f", o$Z[3], o$SE[3], o$L[3], o$U[3]))
r <- matrix(0, 4, 4); r[3, 2] <- 3; r[4, 3] <- 4
o <- markeq(c(0, 10, 10, 10), c(0, 10, 10, 10), r)
expect("-", row(o, 3))
expect("-", sprintf("Z(3) = %.0f, S.E. %.1f, limits %.0f and %.0f", o$Z, o$SE, o$L, o$U))
n <- c(0, 23, 26, 38, 37, 38, 44, 34); s <- c(0, 22, 26, 37, 37, 37, 42, 33)
table <- rbind(rep(0, 8), c(0, 0, 7, 4, 0, 1, 0, 1), c(0, 0, 0, 5, 7, 3, 1, 0), c(0, 0, 0, 0, 10, 5, 3, 3),
               c(0, 0, 0, 0, 0, 11, 6, 1), c(0, 0, 0, 0, 0, 0, 16, 6), c(0, 0, 0, 0, 0, 0, 0, 11), rep(0, 8))
o <- markeq(n, s, t(table))
expect("-", sprintf("%.6f", o$Z))
expect("-", sprintf("%.5f", o$SE))
