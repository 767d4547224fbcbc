// Speed of RESAMEAN: whole runs (5000 resamples, sort, limits, report) at the largest
// sample the window sends (9000) and at small samples, and the resampling alone. The
// counter "per_resample" is the time of one run divided by its 5000 resamples.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "RESAMEAN.h"
#include "resample_mean.h"
#include "uniform_rng.h"

namespace {

// Measurements spread like a normal sample around 20 with sd 4.
std::array<float, 9000> sample(std::int32_t n) {
  std::array<float, 9000> x{};
  for (std::int32_t i = 0; i < n; ++i) {
    const double u = (i + 0.5) / n;
    x[i] = static_cast<float>(20.0 + 4.0 * std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * i / 7.0));
  }
  return x;
}

void perResample(benchmark::State& state) {
  state.counters["per_resample"] = benchmark::Counter(static_cast<double>(state.iterations()) * vd::resamean::kResamples,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The report goes to a memory-backed folder where there is one: rewriting a file on a
// journaling disk can cost milliseconds of waiting that have nothing to do with the
// engine (and that every engine pays alike).
std::filesystem::path reportFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

void BM_WholeRun(benchmark::State& state) {
  std::int32_t n = static_cast<std::int32_t>(state.range(0));
  std::array<float, 9000> x = sample(n);
  const std::string path = (reportFolder() / "resamean-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  const std::string title = "Benchmark sample";
  std::int32_t lcl = 2, seed = 0;
  for (auto _ : state) {
    double ybar = 0;
    float lower = 0, upper = 0;
    seed = (seed + 1) % 500;
    RESAMEAN(filez.data(), &lcl, &n, x.data(), &seed, &ybar, &lower, &upper, title.data(), 255,
             static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(ybar);
    benchmark::DoNotOptimize(upper);
  }
  perResample(state);
  std::filesystem::remove(path);
}

void BM_ResamplingOnly(benchmark::State& state) {
  const std::int32_t n = static_cast<std::int32_t>(state.range(0));
  const std::array<float, 9000> x = sample(n);
  auto tables = std::make_unique<vd::resamean::Tables>();
  std::int32_t seed = 0;
  for (auto _ : state) {
    vd::UniformRng rng(++seed);
    vd::resamean::resampleMeans(x.data(), n, rng, *tables);
    benchmark::DoNotOptimize(tables->means.data());
  }
  perResample(state);
}

BENCHMARK(BM_WholeRun)->Arg(10)->Arg(100)->Arg(9000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResamplingOnly)->Arg(10)->Arg(9000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
