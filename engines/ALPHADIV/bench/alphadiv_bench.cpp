// Speed of a whole ALPHADIV run at the largest plot, 9000 species: a sample of 20000
// individuals (N/S near 2, the start above the root) and one of a million.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ALPHADIV.h"

namespace {

void runSample(benchmark::State& state, double individuals) {
  const std::string path = (std::filesystem::temp_directory_path() / "alphadiv-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  const std::string title = "Benchmark sample";
  std::vector<float> wh(9000), z7(9000);
  double alpha = 0, x = 0;
  float var = 0, se = 0, lcl = 0, ucl = 0, s = 9000.0f;
  std::int32_t code = 2;
  for (auto _ : state) {
    double n = individuals;
    ALPHADIV(filez.data(), &n, &s, &code, &alpha, &var, &se, &lcl, &ucl, &x, wh.data(), z7.data(), title.data(), 255,
             static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(wh[0]);
  }
  std::filesystem::remove(path);
}

void BM_Species9000Individuals20000(benchmark::State& state) { runSample(state, 20000.0); }
void BM_Species9000Individuals1e6(benchmark::State& state) { runSample(state, 1.0e6); }

BENCHMARK(BM_Species9000Individuals20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Species9000Individuals1e6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
