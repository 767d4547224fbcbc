#pragma once
// Typed call of ORDDIST, the ordered distance and variable area transect engine (shape:
// MRTWO_binding.h): I74 1 ordered distance, 2 variable area transect.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "ORDDIST.h"
#include "engine_text.h"

namespace vb {

struct ORDDIST {
  static constexpr const char* kLibraryFile = "ORDDIST.DLL";
  static constexpr std::int32_t kMaxSamples = orddist::kMaxSamples;

  // Inputs.
  std::int32_t I74 = 0;                // 1 ordered distance, 2 variable area transect
  std::int32_t N = 0;                  // number of samples (held to 0..500 for the call)
  float WIDTH = 0;                     // code 2: width of the strip searched
  std::array<float, kMaxSamples> A{};  // distances to the third organism, or lengths searched
  std::int32_t LCL = 0;                // confidence code
  // Outputs.
  double DIS = 0;    // mean of A
  double DISS = 0;   // code 1: standard deviation; code 2: sum of squares
  float DI67 = 0;    // code 1: standard error of the mean
  double DIZZ = 0;   // density
  float DISS2 = 0;   // per hectare
  double DIKK = 0;   // per acre
  double VAR = 0;    // code 1: variance of the density
  double SEN = 0;    // code 1: its standard error
  double XLCL = 0, XUCL = 0;  // confidence limits of the density
  double AISS = 0;   // lower limit per hectare
  float BISS = 0;    // upper limit per hectare
  double AIKK = 0;   // lower limit per acre
  float BIKK = 0;    // upper limit per acre
  float XMAXDF = 0;  // code 2: observed Kolmogorov-Smirnov maximum
  float XCRIT = 0;   // code 2: its 5 % critical value

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t i74 = I74, lcl = LCL;
    const std::int32_t n = std::clamp(N, 0, kMaxSamples);
    const float width = WIDTH;
    ::ORDDIST(filez.data(), &i74, &n, &width, A.data(), &lcl, &DIS, &DISS, &DI67, &DIZZ, &DISS2, &DIKK, &VAR, &SEN,
              &XLCL, &XUCL, &AISS, &BISS, &AIKK, &BIKK, &XMAXDF, &XCRIT, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
