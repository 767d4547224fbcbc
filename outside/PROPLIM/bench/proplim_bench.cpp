// Speed of a whole PROPLIM run (limits for an infinite and a finite population, report):
// a typical field sample, and the widest distributions summed exactly, where the tails
// run over the most terms: half of a sample of 2^24 from a population of 2^25, and a
// sample of 10^9 with a standard deviation just inside the exact range.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "PROPLIM.h"

namespace {

void runLimits(benchmark::State& state, float x, float n, float N) {
  const std::string path = (std::filesystem::temp_directory_path() / "proplim-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  std::int32_t lcl = 2, pop = 1;
  float p, lo, hi, lo2, hi2;
  for (auto _ : state) {
    float tn = N;
    PROPLIM(&lcl, &x, &n, &pop, &p, &lo, &hi, &tn, &lo2, &hi2, filez.data(), 255);
    benchmark::DoNotOptimize(hi2);
  }
  std::filesystem::remove(path);
}

void BM_Typical_7In40Of120(benchmark::State& state) { runLimits(state, 7, 40, 120); }
void BM_Half_Of_2p24_From_2p25(benchmark::State& state) { runLimits(state, 8388608, 16777216, 33554432); }
void BM_Sample_1e9_Sd4000(benchmark::State& state) { runLimits(state, 16000000, 1e9f, 2e9f); }

BENCHMARK(BM_Typical_7In40Of120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Half_Of_2p24_From_2p25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sample_1e9_Sd4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
