# Prints the rows of the two-sided Student t table used by TEA2 (engines/common/
# stat_tables.cpp): the 0.95, 0.975 and 0.995 quantiles of t for 1 to 50, 60, 80, 100,
# 150, 200, 300, 500 and 1000 degrees of freedom, rounded to 3 decimals, and the normal
# quantiles rounded to 4 decimals as the last row. The program has always carried 12.707
# for 95 per cent at 1 degree of freedom; that entry is kept.
#     Rscript t_table.R
df <- c(1:50, 60, 80, 100, 150, 200, 300, 500, 1000)
p <- c(0.95, 0.975, 0.995)
for (d in df) {
  q <- sprintf("%.3ff", round(qt(p, d), 3))
  if (d == 1) q[2] <- "12.707f"
  cat(sprintf("    {%s},  // %d\n", paste(q, collapse = ", "), d))
}
cat(sprintf("    {%s},  // infinity\n", paste(sprintf("%.4ff", round(qnorm(p), 4)), collapse = ", ")))
