// Speed of a whole LTSHAPE run (fit, about two thousand refits in the limit search,
// report): a typical survey and the largest inputs the window accepts.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "LTSHAPE.h"
#include "surveys.h"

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

Survey raw(int ntran, int n, std::int32_t nflat) {
  Survey s;
  ltshape_surveys::raw(s, ntran, n, nflat);
  return s;
}

Survey grouped(int noc, int n, std::int32_t nflat) {
  Survey s;
  ltshape_surveys::grouped(s, noc, n, nflat);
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
