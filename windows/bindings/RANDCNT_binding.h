#pragma once
// Typed call of RANDCNT, the Poisson engine (the shape is described in MRTWO_binding.h).
// The class values AX and the frequencies F go to the engine as they are and come back
// as the engine left them (it sets the frequencies beyond NCLASS to 0): the window shows
// both in its result table.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "RANDCNT.h"
#include "engine_text.h"

namespace vb {

struct RANDCNT {
  static constexpr const char* kLibraryFile = "RANDCNT.DLL";
  static constexpr std::int32_t kMaxClasses = 100;
  using Classes = std::array<float, kMaxClasses>;

  // Inputs (AX and F also read back).
  Classes AX{};              // count value of each class: 0, 1, 2, ...
  Classes F{};               // observed frequency of each class
  std::int32_t NCLASS = 0;   // number of classes (held to 0..kMaxClasses)
  // Outputs.
  float XBAR = 0, VAR = 0;   // mean, variance
  std::int32_t N = 0;        // number of quadrats
  float VNEW = 0, CHI3 = 0;  // variance-to-mean ratio and its chi-square
  std::int32_t N66 = 0;      // its degrees of freedom
  float ALPHA7 = 0;          // its probability
  Classes FP{};              // expected Poisson frequencies
  float CHI2 = 0;            // goodness of fit, no cells combined
  std::int32_t NDF = 0;
  float ALPHA8 = 0;
  std::int32_t N1 = 0, N5 = 0;  // classes with expected frequency below 1, below 5
  std::int32_t NCOM = 0;        // last cells combined for the next test
  float CHI4 = 0;               // goodness of fit, cells combined
  std::int32_t NDF4 = 0;
  float ALPHA9 = 0;
  float GWILL2 = 0;             // G test with Williams' correction
  std::int32_t NDF5 = 0;
  float ALPHAX = 0;
  std::int32_t N1C = 0, N5C = 0;  // the same counts in the table with the last cells combined

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t nclass = std::clamp<std::int32_t>(NCLASS, 0, kMaxClasses);
    ::RANDCNT(filez.data(), AX.data(), F.data(), &XBAR, &VAR, &N, &VNEW, &CHI3, &N66, &ALPHA7, FP.data(), &CHI2, &NDF,
              &ALPHA8, &N1, &N5, &NCOM, &CHI4, &NDF4, &ALPHA9, &GWILL2, &NDF5, &ALPHAX, &N1C, &N5C, &nclass, fmt.data(),
              filez.length(), fmt.length());
  }
};

}  // namespace vb
