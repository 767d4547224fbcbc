// Speed of a whole BLOCKVAR run (TTLQV of every block size, report): a typical transect
// and the largest the window accepts, 4000 quadrats and blocks up to 1999.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "BLOCKVAR.h"

namespace {

void runTransect(benchmark::State& state, std::int32_t nq, std::int32_t nm) {
  const std::string path = (std::filesystem::temp_directory_path() / "blockvar-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  const std::string title = "Benchmark transect";
  static std::array<float, 4000> ac;
  static std::array<float, 2000> d1a, s2a;
  // Patches of about 12 quadrats with a little noise, whole counts.
  for (std::int32_t i = 0; i < nq; ++i) ac[i] = static_cast<float>((i / 6) % 2 == 0 ? 3 + (i * 7) % 5 : (i * 13) % 3);
  for (auto _ : state) {
    BLOCKVAR(filez.data(), &nq, &nm, ac.data(), d1a.data(), s2a.data(), title.data(), 255,
             static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(s2a.data());
  }
  std::filesystem::remove(path);
}

// A typical transect: 200 quadrats, blocks up to 50.
void BM_Typical_200Quadrats(benchmark::State& state) { runTransect(state, 200, 50); }
// The largest: 4000 quadrats, blocks up to 1999.
void BM_Largest_4000Quadrats_Blocks1999(benchmark::State& state) { runTransect(state, 4000, 1999); }

BENCHMARK(BM_Typical_200Quadrats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Largest_4000Quadrats_Blocks1999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
