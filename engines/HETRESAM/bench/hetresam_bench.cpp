// Speed of a whole HETRESAM run (5000 resamples, the report) at the largest sample the
// engine takes, 20000 individuals: few species, and every individual its own species.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "HETRESAM.h"

namespace {

void runSample(benchmark::State& state, const std::array<float, 20000>& counts, std::int32_t nsp) {
  const std::string path = (std::filesystem::temp_directory_path() / "hetresam-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  const std::string title = "Benchmark sample";
  auto x = counts;
  std::int32_t lcl = 2, ix = 17;
  float bm[5], blcl[5], bucl[5];
  for (auto _ : state) {
    std::int32_t n = nsp;
    HETRESAM(filez.data(), x.data(), &n, &lcl, &ix, bm, blcl, bucl, title.data(), 255,
             static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(bm[0]);
  }
  std::filesystem::remove(path);
}

// Five species holding 20000 individuals.
void BM_FewSpecies20000(benchmark::State& state) {
  std::array<float, 20000> x{};
  const float c[5] = {8000, 6000, 3000, 2000, 1000};
  for (int i = 0; i < 5; ++i) x[static_cast<std::size_t>(i)] = c[i];
  runSample(state, x, 5);
}

// 20000 species of one individual each.
void BM_Singletons20000(benchmark::State& state) {
  std::array<float, 20000> x{};
  x.fill(1.0f);
  runSample(state, x, 20000);
}

BENCHMARK(BM_FewSpecies20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Singletons20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
