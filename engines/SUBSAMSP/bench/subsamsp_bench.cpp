// Speed of a whole SUBSAMSP run at its largest size: 550 species and 550 subsample sizes.
// Counts 1..550, all different (no joint probability can be shared), and a sample with many
// rare species of equal counts, as field samples are.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "SUBSAMSP.h"

namespace {

void runSample(benchmark::State& state, const std::array<std::int32_t, 550>& counts) {
  const std::string path = (std::filesystem::temp_directory_path() / "subsamsp-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  const std::string title = "Benchmark sample";
  std::int64_t total = 0;
  for (std::int32_t c : counts) total += c;
  std::array<std::int32_t, 550> sizes{};
  for (int k = 0; k < 550; ++k) sizes[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(2 + (total - 2) * k / 549);
  std::array<float, 550> sm2{}, var2{}, sd2{};
  float zn = static_cast<float>(total), zns = 550.0f;
  for (auto _ : state) {
    auto nn = counts;
    SUBSAMSP(filez.data(), &zn, &zns, nn.data(), sizes.data(), sm2.data(), var2.data(), sd2.data(), title.data(), 255,
             static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(sm2[0]);
  }
  std::filesystem::remove(path);
}

void BM_DistinctCounts550x550(benchmark::State& state) {
  std::array<std::int32_t, 550> x{};
  for (int i = 0; i < 550; ++i) x[static_cast<std::size_t>(i)] = i + 1;
  runSample(state, x);
}

// A long tail: counts 2000 / rank rounded, so most species hold 3, 2 or 1 individuals.
void BM_FieldSample550x550(benchmark::State& state) {
  std::array<std::int32_t, 550> x{};
  for (int i = 0; i < 550; ++i) x[static_cast<std::size_t>(i)] = 1 + 2000 / (i + 1);
  runSample(state, x);
}

BENCHMARK(BM_DistinctCounts550x550)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldSample550x550)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
