#pragma once
// Calls of the two stopping-rule engines (STOPVAR, STOPBAND), which take the same
// arguments: the report path, the number of preliminary samples, their means and
// variances (200 each), the estimated density and the wanted standard error, the two
// fitted coefficients (64-bit) and the stop line (400 entries), the title, and the two
// lengths.
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace vdtest {

using StoppingRuleEntry = void(const char*, const std::int32_t*, const float*, const float*, const float*,
                               const float*, double*, double*, float*, const char*, std::int32_t, std::int32_t);

struct StoppingRuleRun {
  double AA = -7, BB = -7;
  std::array<float, 400> AC{};
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

// `n` for a call that passes the number of samples given.
inline constexpr std::int32_t kSampleCountOfData = INT32_MIN;

// One call with the samples given; `n` defaults to their number. The stop line starts
// at -1 in every entry so that the engine's zeroing shows; the means and variances sit
// in arrays of exactly 200 elements, so a read beyond them is caught by the sanitizer.
inline StoppingRuleRun runStoppingRule(StoppingRuleEntry* entry, const std::vector<float>& means,
                                       const std::vector<float>& variances, float den, float se,
                                       std::int32_t n = kSampleCountOfData,
                                       const std::string& title = "Stopping test") {
  std::array<float, 200> x{}, s{};
  for (std::size_t i = 0; i < means.size() && i < x.size(); ++i) {
    x[i] = means[i];
    s[i] = variances[i];
  }
  if (n == kSampleCountOfData) n = static_cast<std::int32_t>(means.size());
  StoppingRuleRun r;
  r.AC.fill(-1.0f);
  NoticeRecorder recorder;
  Report report;
  entry(report.filez(), &n, x.data(), s.data(), &den, &se, &r.AA, &r.BB, r.AC.data(), title.data(),
        Report::kPathLength, static_cast<std::int32_t>(title.size()));
  r.lines = report.lines();
  r.notices = recorder.notices().size();
  return r;
}

}  // namespace vdtest
