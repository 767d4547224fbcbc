# Reference values of the spatial pattern and distance engines' tests, from the methods'
# formulas in R, independently of the engines.
#     Rscript tools/oracles/pattern_engines.R   (prints CHECK lines; see oracle.R)
source("tools/oracles/oracle.R")

## BLOCKVAR: Hill's two-term local quadrat variance: for block size b, the mean over the
## n - 2b + 1 positions of (right block sum - left block sum)^2 / (2b), block sums by cumsum.
test_file("engines/BLOCKVAR/tests/BLOCKVAR_test.cpp")
ttlqv <- function(x, bmax) {
  s <- c(0, cumsum(x)); n <- length(x)
  sapply(1:bmax, function(b) {
    i <- 1:(n - 2 * b + 1)
    left <- s[i + b] - s[i]; right <- s[i + 2 * b] - s[i + b]
    c(pairs = length(i), v = mean((right - left)^2) / (2 * b))
  })
}
w <- ttlqv(c(1, 0, 2, 3, 0, 1, 4, 2, 0, 1), 4)
expect("ReportAsText", sprintf("{\"%d\", \"%d.\", \"%.4f\"}", 1:4, w[1, ], w[2, ]))
near("TwoTermLocalQuadratVariances", ttlqv(rep(c(0, 0, 5, 5), 4), 6)[2, ], 1e-6)
expect("TwoTermLocalQuadratVariances", sprintf("%.0f", ttlqv(1:12, 6)[2, c(2, 4, 6)]))
x <- (37 * (1:4000)) %% 11
w <- ttlqv(x, 1999)
near("LongestTransect", w[2, c(1, 7, 500, 1999)], 1e-5)
