#pragma once
// Typed call of GMFIT, the geometric mean regression engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "GMFIT.h"
#include "engine_text.h"

namespace vb {

struct GMFIT {
  static constexpr const char* kLibraryFile = "GMFIT.DLL";
  static constexpr std::int32_t kMaxPairs = 2000;   // extent of AAA and BBB
  static constexpr std::int32_t kMaxPoints = 100;   // extent of PP, YPPS and YPPR

  // Inputs.
  std::int32_t INDEX = 0;  // 2: the second column is Y; any other value: the first is Y
  std::int32_t INDY = 0;   // transformation code of Y
  std::int32_t INDX = 0;   // transformation code of X
  std::array<double, kMaxPairs> AAA{};  // first data column
  std::array<double, kMaxPairs> BBB{};  // second data column
  std::int32_t N = 0;      // number of pairs, held to 0..2000 by call
  std::int32_t NP = 0;     // number of X values to predict from, held to 0..100 by call
  std::array<double, kMaxPoints> PP{};  // X values to predict from (not transformed)
  // Outputs.
  float XBAR = 0, YBAR = 0;     // means of X and Y
  float VARX = 0, VARY = 0;     // variances
  float COVAXY = 0;             // covariance
  float R = 0;                  // correlation coefficient
  float BY = 0, AY = 0;         // slope and intercept of the standard regression
  float SEB = 0;                // standard error of the slope
  float RICK = 0, R22 = 0;      // slope and intercept of the geometric mean regression
  float AA = 0;                 // variance about the regression
  float BB = 0;                 // standard error of the intercept
  std::array<float, kMaxPoints> YPPS{};  // predictions of the standard regression (1..NP)
  std::array<float, kMaxPoints> YPPR{};  // predictions of the geometric mean regression

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t index = INDEX, indy = INDY, indx = INDX;
    std::int32_t n = N < 0 ? 0 : (N < kMaxPairs ? N : kMaxPairs);
    std::int32_t np = NP < 0 ? 0 : (NP < kMaxPoints ? NP : kMaxPoints);
    // The engine only reads AAA, BBB and PP.
    ::GMFIT(filez.data(), &index, &indy, &indx, AAA.data(), BBB.data(), &n, &np, PP.data(), &XBAR, &YBAR, &VARX,
            &VARY, &COVAXY, &R, &BY, &AY, &SEB, &RICK, &R22, &AA, &BB, YPPS.data(), YPPR.data(), fmt.data(),
            filez.length(), fmt.length());
  }
};

}  // namespace vb
