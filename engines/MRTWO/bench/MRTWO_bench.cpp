// Speed of MRTWO's binomial branch, the only one that iterates (F-value searches), for
// the slowest searches: few recaptures at 99 % (F near 200), and counts that are not
// whole numbers (odd degrees of freedom, some above 40).
#include <benchmark/benchmark.h>

#include <string>

#include "MRTWO.h"
#include "engine_harness.h"

namespace {

void runOnce(benchmark::State& state, float xm, float c, float r, std::int32_t k, std::int32_t lcl) {
  vdtest::Report report;
  const std::string title = "bench";
  for (auto _ : state) {
    float xmv = xm, cv = c, rv = r, xn2 = 0, xll = 0, xul = 0;
    std::int32_t kv = k, lclv = lcl;
    MRTWO(report.filez(), &xmv, &cv, &rv, &kv, &lclv, &xn2, &xll, &xul, title.data(), vdtest::Report::kPathLength,
          static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(xul);
  }
}

void BM_BinomialFewRecaptures99(benchmark::State& s) { runOnce(s, 100, 5, 1, 2, 3); }
void BM_BinomialOddDegreesOfFreedom(benchmark::State& s) { runOnce(s, 80, 20, 5.5f, 2, 2); }
void BM_BinomialLargeOddDegreesOfFreedom(benchmark::State& s) { runOnce(s, 100, 40, 10.5f, 2, 3); }
void BM_NormalApproximation(benchmark::State& s) { runOnce(s, 200, 300, 60, 1, 2); }

BENCHMARK(BM_BinomialFewRecaptures99);
BENCHMARK(BM_BinomialOddDegreesOfFreedom);
BENCHMARK(BM_BinomialLargeOddDegreesOfFreedom);
BENCHMARK(BM_NormalApproximation);

}  // namespace

BENCHMARK_MAIN();
