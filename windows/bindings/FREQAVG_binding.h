#pragma once
// Typed call of FREQAVG, the means engine (shape: MRTWO_binding.h). Its class values and
// frequencies are in-out arguments that the window shows after the run, so they go to
// the engine as the members themselves: after call() CLS holds the values analysed (as
// transformed) and FRQ the frequencies (the window's own table keeps what was typed).
#include <array>
#include <cstdint>
#include <string_view>

#include "FREQAVG.h"
#include "engine_text.h"

namespace vb {

struct FREQAVG {
  static constexpr const char* kLibraryFile = "FREQAVG.DLL";
  static constexpr std::int32_t kMaxRaw = 5000;     // extent of RAW
  static constexpr std::int32_t kMaxClasses = 60;   // extent of the class arrays

  // Inputs.
  std::int32_t ITRANS = 0;                 // transformation code 0..9
  std::int32_t IDATA = 0;                  // 1 raw data, 2 frequency distribution
  std::int32_t N = 0;                      // number of measurements (held to 0..5000 for the call)
  std::array<float, kMaxRaw> RAW{};        // measurements
  std::array<float, kMaxClasses> CLS{};    // in: class measurements; out: the values analysed
  std::array<float, kMaxClasses> FRQ{};    // in and out: class frequencies
  std::int32_t K = 0;                      // number of classes (held to 0..60 for the call)
  std::int32_t LCL = 0;                    // confidence code
  // Outputs.
  float YBAR = 0, SYBAR = 0, YBARL1 = 0, YBARL2 = 0;   // mean, standard error, limits
  float FMEDN = 0, SMED = 0, YMEDL1 = 0, YMEDL2 = 0;   // median, standard error, limits
  float CV = 0, SCV = 0, CVL1 = 0, CVL2 = 0;           // coefficient of variation (%)
  float G1 = 0, SG1 = 0, G1L1 = 0, G1L2 = 0;           // Fisher's G1
  float G2 = 0, SG2 = 0, G2L1 = 0, G2L2 = 0;           // Fisher's G2
  float DMAX = 0, XCRIT = 0;                           // Kolmogorov-Smirnov DMAX, 5 % critical value
  std::array<float, kMaxClasses> UPPER{};              // upper class limits, rows 1..K
  std::array<float, kMaxClasses> EXPECT{};             // expected normal frequencies, rows 1..K
  float S = 0, S2 = 0;                                 // standard deviation and variance

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t n = N < 0 ? 0 : N > kMaxRaw ? kMaxRaw : N;
    const std::int32_t k = K < 0 ? 0 : K > kMaxClasses ? kMaxClasses : K;
    ::FREQAVG(filez.data(), &ITRANS, &IDATA, &n, RAW.data(), CLS.data(), FRQ.data(), &k, &LCL, &YBAR, &SYBAR, &YBARL1,
              &YBARL2, &FMEDN, &SMED, &YMEDL1, &YMEDL2, &CV, &SCV, &CVL1, &CVL2, &G1, &SG1, &G1L1, &G1L2, &G2, &SG2,
              &G2L1, &G2L2, &DMAX, &XCRIT, UPPER.data(), EXPECT.data(), &S, &S2, fmt.data(), filez.length(),
              fmt.length());
  }
};

}  // namespace vb
