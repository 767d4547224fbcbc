// Speed of a whole LTSHAPE run (fit, about two thousand refits in the limit search,
// report): a typical survey and the largest inputs the window accepts.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LTSHAPE.h"

namespace {

struct Survey {
  std::int32_t NGROUP = 1, MEASUR = 1, NTRAN = 0;
  std::array<float, 20> RLONG{}, RNUMOB{}, FQ{};
  std::array<float, 900> DIST{};
  float SEEMAX = 0, RNOC = 0, GRSIZE = 0;
  std::int32_t NOC = 10;
  float TL = 70, TU = 100;
  std::int32_t NFLAT = 1;
  float TAILX = 10, BOUND = 0;
  std::int32_t LCL = 2;
};

// Half-normal-looking distances on `ntran` transects of 100 m, n sightings in all.
Survey raw(int ntran, int n, std::int32_t nflat) {
  Survey s;
  s.NTRAN = ntran;
  s.NFLAT = nflat;
  for (int k = 0; k < ntran; ++k) {
    s.RLONG[k] = 100;
    s.RNUMOB[k] = static_cast<float>(n / ntran + (k < n % ntran ? 1 : 0));
  }
  for (int j = 0; j < n; ++j) {
    const double u = (j + 0.5) / n;
    const float d = static_cast<float>(20.0 * std::sqrt(-2.0 * std::log(1.0 - 0.95 * u)) / 2.45);
    s.DIST[j] = d;
    if (d > s.SEEMAX) s.SEEMAX = d;
  }
  s.BOUND = std::ceil(s.SEEMAX);
  return s;
}

// A frequency table of `noc` classes of width 5 on 20 transects, n sightings in all.
Survey grouped(int noc, int n, std::int32_t nflat) {
  Survey s;
  s.NGROUP = 2;
  s.NOC = 0;
  s.NTRAN = 20;
  s.NFLAT = nflat;
  std::vector<double> w(noc);
  double sum = 0;
  for (int i = 0; i < noc; ++i) sum += w[i] = std::exp(-0.5 * std::pow(3.0 * i / noc, 2));
  int given = 0;
  for (int i = 0; i < noc; ++i) {
    s.FQ[i] = static_cast<float>(i + 1 < noc ? std::floor(n * w[i] / sum) : n - given);
    given += static_cast<int>(s.FQ[i]);
  }
  for (int k = 0; k < 20; ++k) {
    s.RLONG[k] = 500;
    s.RNUMOB[k] = static_cast<float>(n / 20 + (k < n % 20 ? 1 : 0));
  }
  s.RNOC = static_cast<float>(noc);
  s.GRSIZE = 5;
  s.BOUND = 5.0f * noc;
  return s;
}

void runSurvey(benchmark::State& state, const Survey& base) {
  const std::string path = (std::filesystem::temp_directory_path() / "ltshape-bench.tmp").string();
  std::string filez = path;
  filez.resize(255, ' ');
  const std::string title = "Benchmark survey";
  float out[20];
  for (auto _ : state) {
    Survey s = base;
    float TRANSL, DEST, LEST, UEST;
    std::int32_t NALL;
    LTSHAPE(filez.data(), &s.NGROUP, &s.MEASUR, &s.NTRAN, s.RLONG.data(), s.RNUMOB.data(), s.DIST.data(), &s.SEEMAX,
            &s.RNOC, &s.GRSIZE, s.FQ.data(), &s.NOC, &s.TL, &s.TU, &s.NFLAT, &s.TAILX, &s.BOUND, &TRANSL, &NALL, &DEST,
            &LEST, &UEST, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8], &out[9],
            &out[10], &out[11], &out[12], &out[13], &out[14], &s.LCL, title.data(), 255,
            static_cast<std::int32_t>(title.size()));
    benchmark::DoNotOptimize(DEST);
    benchmark::DoNotOptimize(UEST);
  }
  std::filesystem::remove(path);
}

// A typical survey: 5 transects, 120 raw distances, shoulder of 2 classes.
void BM_TypicalRawSurvey(benchmark::State& state) { runSurvey(state, raw(5, 120, 2)); }
// The largest raw input: 20 transects, 900 distances, the widest shoulder of 10 classes.
void BM_Largest_Raw900(benchmark::State& state) { runSurvey(state, raw(20, 900, 10)); }
// The largest grouped inputs: 20 classes, 20 transects; a shoulder of 1 class (most
// candidate inflection classes) and of 20 classes (the largest constraint system).
void BM_Largest_Grouped20Classes_Shoulder1(benchmark::State& state) { runSurvey(state, grouped(20, 2000, 1)); }
void BM_Largest_Grouped20Classes_Shoulder20(benchmark::State& state) { runSurvey(state, grouped(20, 2000, 20)); }

BENCHMARK(BM_TypicalRawSurvey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Largest_Raw900)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Largest_Grouped20Classes_Shoulder1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Largest_Grouped20Classes_Shoulder20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
