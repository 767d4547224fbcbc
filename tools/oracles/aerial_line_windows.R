# Reference values of the aerial survey and line intercept window tests
# (windows/population/tests/test_aerial.cpp, test_line.cpp) and of their help topics'
# worked examples.
#     Rscript tools/oracles/aerial_line_windows.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")
t95 <- c(12.707, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228, 2.201)
t90 <- c(6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812, 1.796)
t99 <- c(63.657, 9.925, 5.841, 4.604, 4.032, 3.707, 3.499, 3.355, 3.250, 3.169, 3.106)
tee <- function(df, lcl) f32(switch(lcl, t90[df], t95[df], t99[df]))
limits <- function(Y, VARY, n, lcl) {
  SEY <- sqrt(VARY); TEE <- tee(f32(n - 1), lcl)
  XCL <- max(0, Y - SEY * TEE); UCL <- Y + SEY * TEE; CL <- SEY * TEE
  c(SEY = SEY, XCL = XCL, UCL = UCL, CL = CL, CLP = CL / Y * 100)
}
m1 <- function(AREA, TN, AR2, y, times, with, lcl = 2) {
  draws <- rep(y, times); n <- length(draws)
  R <- mean(draws) / AR2; YSS <- var(draws); Y <- AREA * R
  VARY <- TN^2 * YSS / n; if (!with) VARY <- VARY * (1 - n / TN)
  c(R = R, Y = Y, VARY = VARY, limits(Y, VARY, n, lcl), Z88 = f32(AR2 * length(y) / AREA * 100))
}
m2 <- function(AREA, TN, y, z, times, with, lcl = 2) {
  yy <- rep(y, times); zz <- rep(z, times); n <- length(yy)
  R <- sum(yy) / sum(zz); SYZ <- f32(cov(yy, zz))
  F <- if (with) TN^2 / n else (TN - n) * TN / n
  VARY <- F * (var(yy) - R * 2 * SYZ + var(zz) * R^2); Y <- AREA * R
  c(R = R, Y = Y, VARY = VARY, limits(Y, VARY, n, lcl), Z88 = f32(f32(sum(z)) / AREA * 100))
}
m3 <- function(AREA, y, z, times, lcl = 2) {
  d <- rep(y / z, times); n <- length(d)
  R <- mean(d); Y <- AREA * R; VARY <- AREA^2 * var(d) / n
  c(R = R, Y = Y, VARY = VARY, limits(Y, VARY, n, lcl), Z88 = f32(f32(sum(z)) / AREA * 100))
}
# The result fields as the window shows them: R, Y, VARY, SEY, XCL, UCL, CL, CLP, Z88.
aerial <- function(v) quoted(v, c("%.4f", "%.0f", "%.4f", "%.4f", "%.0f", "%.0f", "%.0f", "%.2f", "%.2f"))
test_file("windows/population/tests/test_aerial.cpp")
# The surveys of the window tests, then the sample files.
expect("-", aerial(m1(1000, 200, 5, c(12, 8, 15, 5), c(1, 1, 1, 1), FALSE)))             # method 1 without
expect("-", aerial(m1(1000, 200, 5, c(12, 8, 15), c(2, 1, 1), TRUE)))                    # method 1 with
v <- m1(1000, 200, 5, c(0, 12), c(1, 1), TRUE)  # held at 0 (the window shows it with the note)
T <- "ALowerLimitBelowZeroShowsAtZeroWithItsNote"
expect(T, quoted(v[1:4], c("%.4f", "%.0f", "%.4f", "%.4f"))); expect(T, quoted(v[5:9], c("%.0f", "%.0f", "%.0f", "%.2f", "%.2f")))
expect(T, sprintf("%.0f", v[["Y"]] - v[["CL"]]))
expect("-", aerial(m2(300, 50, c(10, 20, 6), c(2, 5, 1.5), c(1, 1, 1), FALSE)))          # method 2 without
expect("-", aerial(m2(300, 50, c(10, 20, 6), c(2, 5, 1.5), c(2, 1, 1), TRUE)))           # method 2 with
expect("-", aerial(m3(300, c(10, 20, 6), c(2, 5, 1.5), c(2, 1, 1))))                     # method 3
expect("ConfidenceLevelChangesTheLimitsOnly", aerial(m3(300, c(10, 20, 6), c(2, 5, 1.5), c(2, 1, 1), 3)))  # at 99 %
expect("-", aerial(m1(2400, 240, 10, c(3, 0, 7, 2, 5, 1, 0, 4, 9, 2, 3, 6), rep(1, 12), FALSE)))  # Aerial.in
expect("-", aerial(m2(1800, 45, c(14, 6, 22, 0, 9, 17, 4, 11), c(42.5, 30, 55, 18.5, 38, 47.5, 25, 36),
                      rep(1, 8), FALSE)))                                                          # AerialMethod2.in
expect("-", aerial(m3(1800, c(22, 9, 17, 11, 14), c(55, 38, 47.5, 36, 42.5), c(2, 1, 1, 1, 1))))  # AerialMethod3.in

# Line intercept: per-line sums of 1 / width, in 32-bit reals as the engine stores them.
line <- function(W, widths, lengths, area = NA, lcl = 2) {
  n <- length(lengths)
  s <- f32(sapply(widths, function(w) if (length(w)) sum(1 / w) else 0))
  SUM <- f32(sum(s)); TOT <- f32(sum(lengths))
  if (!is.na(area)) { R <- f32(W / n * SUM); D <- f32(R / area) } else { R <- 0; D <- f32(SUM / TOT) }
  ssdev <- f32(sd(s)); smean <- f32(mean(s)); avelen <- f32(TOT / n); sotlen <- f32(sd(lengths))
  cyl <- f32(sum((s - smean) * (lengths - avelen)) / ((n - 1) * smean * avelen))
  SEY <- f32(D * sqrt(f32(((ssdev / smean)^2 + (sotlen / avelen)^2 - 2 * cyl) / (n - 1))))
  TEE <- tee(n - 1, lcl); CL <- f32(SEY * TEE)
  c(R = R, D = D, SEY = SEY, XCL = f32(D - SEY * TEE), UCL = f32(D + SEY * TEE), CL = CL, CLP = f32(CL / D * 100))
}
# The result fields as the window shows them: D, XCL, UCL, SEY, CL, CLP, R (a lower limit
# below 0 raised to 0: a density is not negative).
intercept <- function(v) { v[["XCL"]] <- max(0, v[["XCL"]])
  quoted(v[c("D", "XCL", "UCL", "SEY", "CL", "CLP", "R")], c("%.5f", "%.5f", "%.5f", "%.6f", "%.5f", "%.2f", "%.0f")) }
test_file("windows/population/tests/test_line.cpp")
w3 <- list(c(0.5, 0.25), c(2), c(1, 0.5, 4))
expect("-", intercept(line(60, w3, c(10, 12, 8), 1000)))     # area known
expect("-", intercept(line(60, w3, c(10, 12, 8), 1000, 3)))  # area known, 99 %
expect("-", intercept(line(60, w3, c(10, 12, 8))))           # area not known
two <- line(60, list(c(0.5, 0.25), 2), c(10, 12), 1000)  # two lines: the lower limit below 0
expect("ALowerLimitBelowZeroShowsRaisedToZeroWithTheNote", intercept(two))
expect("ALowerLimitBelowZeroShowsRaisedToZeroWithTheNote", quoted(two[c("XCL", "UCL")], "%.5f"))
wl <- lapply(list(c(0.85, 1.20, 0.45, 2.10), c(0.60, 1.75, 0.90, 0.35, 1.40, 0.95), c(2.40, 0.70, 1.10),
                  c(0.50, 0.80, 1.30, 0.65, 1.95), c(1.60, 0.40), c(0.75, 1.05, 2.25, 0.55)), f32)
expect("SampleFileLoadsRunsAndSavesAsItIs", intercept(line(100, wl, f32(c(50, 50, 48.5, 50, 46, 50)), 5000)))  # Line.in
