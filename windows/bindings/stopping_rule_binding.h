#pragma once
// The argument list the two stopping-rule engines share (STOPVAR for Kuno's rule,
// STOPBAND for Green's); STOPVAR_binding.h and STOPBAND_binding.h name the engine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine_text.h"

namespace vb {

struct StoppingRuleArgs {
  static constexpr std::int32_t kMaxSamples = 200;

  // Inputs.
  std::int32_t N = 0;                       // number of preliminary samples, held to 200
  std::array<float, kMaxSamples> X{};       // mean of each sample
  std::array<float, kMaxSamples> S{};       // variance of each sample
  float DEN = 0;                            // estimated mean density
  float SE = 0;                             // desired standard error
  // Outputs.
  double AA = 0, BB = 0;                    // the two fitted coefficients
  std::array<float, 400> AC{};              // stop line: entry n for n samples, or 0

 protected:
  using Entry = void(const char*, const std::int32_t*, const float*, const float*, const float*, const float*,
                     double*, double*, float*, const char*, std::int32_t, std::int32_t);

  void callEntry(Entry* entry, std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t n = std::clamp(N, std::int32_t{0}, kMaxSamples);
    entry(filez.data(), &n, X.data(), S.data(), &DEN, &SE, &AA, &BB, AC.data(), fmt.data(), filez.length(),
          fmt.length());
  }
};

}  // namespace vb
