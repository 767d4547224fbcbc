#pragma once
// Typed call of KMSURV, the Kaplan-Meier survival engine (the shape is described in
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "KMSURV.h"
#include "engine_text.h"

namespace vb {

struct KMSURV {
  static constexpr const char* kLibraryFile = "KMSURV.DLL";
  static constexpr std::int32_t kMaxPeriods = 800;     // R, D, C
  static constexpr std::int32_t kMaxSubsamples = 100;  // the subsample table

  // Inputs.
  std::int32_t IDAY = 0;    // time unit 1 days .. 5 other (the engine corrects its copy)
  std::array<float, kMaxPeriods> R{};  // number at risk in each period
  std::array<float, kMaxPeriods> D{};  // deaths
  std::array<float, kMaxPeriods> C{};  // censored
  std::int32_t N = 0;       // number of periods (held to kMaxPeriods)
  std::int32_t INTVAL = 0;  // periods per subsample step
  std::int32_t INDEX = 0;   // 1 convert to the standard interval, 2 do not (corrected in the copy)
  float XNEW = 0;           // the standard interval, in periods
  std::int32_t LCL = 0;     // confidence code
  // Outputs: the subsamples 1..IMAX (the rest 0)...
  std::array<std::int32_t, kMaxSubsamples> N6{};  // last period
  std::array<float, kMaxSubsamples> SUM6{};       // survival
  std::array<float, kMaxSubsamples> VAR6{};       // standard error
  std::array<float, kMaxSubsamples> CL1A6{};      // lower limit
  std::array<float, kMaxSubsamples> CU1A6{};      // upper limit
  std::array<std::int32_t, kMaxSubsamples> NTOT6{};  // animals radio-collared
  std::array<float, kMaxSubsamples> X6{};         // standardized survival
  std::array<float, kMaxSubsamples> X1A6{};       // standardized lower limit
  std::array<float, kMaxSubsamples> X2A6{};       // standardized upper limit
  // ... and the whole study.
  double SUM = 0;         // survival over all N periods
  float VAR1 = 0;         // standard error
  float CL1A = 0;         // lower limit
  float CU1A = 0;         // upper limit
  std::int32_t NTOT = 0;  // animals radio-collared
  float X = 0;            // standardized survival (set only when converting)
  float X1A = 0;          // standardized lower limit
  float X2A = 0;          // standardized upper limit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t iday = IDAY, intval = INTVAL, index = INDEX, lcl = LCL;
    std::int32_t n = std::clamp<std::int32_t>(N, 0, kMaxPeriods);
    float xnew = XNEW;
    ::KMSURV(filez.data(), &iday, R.data(), D.data(), C.data(), &n, &intval, &index, &xnew, &lcl, N6.data(),
             SUM6.data(), VAR6.data(), CL1A6.data(), CU1A6.data(), NTOT6.data(), X6.data(), X1A6.data(), X2A6.data(),
             &SUM, &VAR1, &CL1A, &CU1A, &NTOT, &X, &X1A, &X2A, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
