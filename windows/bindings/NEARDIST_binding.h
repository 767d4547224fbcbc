#pragma once
// Typed call of NEARDIST, the distance methods engine (shape: MRTWO_binding.h): JJJ 1
// Byth and Ripley, 2 T-square.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "NEARDIST.h"
#include "engine_text.h"

namespace vb {

struct NEARDIST {
  static constexpr const char* kLibraryFile = "NEARDIST.DLL";
  static constexpr std::int32_t kMaxPoints = neardist::kMaxPoints;
  using Distances = std::array<double, kMaxPoints>;

  // Inputs.
  std::int32_t JJJ = 0;  // 1 Byth and Ripley, 2 T-square
  Distances X{};         // random point to the nearest organism
  Distances R{};         // that organism to its nearest neighbour
  std::int32_t N = 0;    // number of random points (held to 0..5000 for the call)
  std::int32_t LCL = 0;  // confidence code
  // Outputs.
  double H = 0;          // Hopkins h (code 1) or Hines h(T) (code 2)
  std::int32_t IDF = 0;  // code 1: degrees of freedom of the Hopkins test
  double PI = 0;         // code 1: index of pattern
  double X1 = 0, SE1 = 0, U1 = 0, U2 = 0;  // N(1), S.E. of its reciprocal, limits
  double X2 = 0, SE2 = 0, U3 = 0, U4 = 0;  // N(2) (code 1) or N(4) (code 2)
  double X3 = 0, SE3 = 0, U5 = 0, U6 = 0;  // N(3) (code 1) or N(T) (code 2)
  double X4 = 0, SE4 = 0, U7 = 0, U8 = 0;  // the third per hectare
  float CREG = 0;        // code 2: critical value of h(T) for a regular pattern
  float CAGG = 0;        // code 2: for an aggregated pattern

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t jjj = JJJ, lcl = LCL;
    const std::int32_t n = std::clamp(N, 0, kMaxPoints);
    ::NEARDIST(filez.data(), &jjj, X.data(), R.data(), &n, &H, &IDF, &PI, &X1, &SE1, &U1, &U2, &X2, &SE2, &U3, &U4,
               &X3, &SE3, &U5, &U6, &X4, &SE4, &U7, &U8, &CREG, &CAGG, &lcl, fmt.data(), filez.length(),
               fmt.length());
  }
};

}  // namespace vb
