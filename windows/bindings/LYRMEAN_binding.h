#pragma once
// Typed call of LYRMEAN, the stratified random sampling engine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "LYRMEAN.h"
#include "engine_text.h"

namespace vb {

struct LYRMEAN {
  static constexpr const char* kLibraryFile = "LYRMEAN.DLL";
  static constexpr std::int32_t kStrata = 30;  // extent of every array
  using Strata = std::array<float, kStrata>;

  // Inputs; elements 1..IST of the arrays are the strata.
  std::int32_t INDEX = 0;    // 1 measurements, 2 proportions
  std::int32_t IST = 0;      // number of strata (held to 0..30)
  Strata XN{};               // stratum sizes
  Strata A{};                // units sampled
  Strata X{};                // means or proportions
  Strata S{};                // variances (the engine overwrites its copy for proportions)
  std::int32_t IOPTION = 0;  // 1 proportional, 2 optimal, 3 no allocation
  float D = 0;               // precision of the proportional and no-cost allocations
  std::int32_t ICOST = 0;    // 1 costs given, 2 none
  Strata C{};                // cost per unit of each stratum (the engine cleans its copy)
  float CZERO = 0;           // overhead cost
  std::int32_t I7 = 0;       // optimal: 1 fixed cost, 2 fixed precision (the engine may set its copy to 99)
  float COST = 0;            // money available
  float D6 = 0;              // precision of the fixed-precision allocation (its copy may become D)
  std::int32_t LCL = 0;      // confidence code
  // Outputs.
  float XST = 0, SE = 0;     // stratified mean and its standard error
  float XTOT = 0, SET = 0;   // population total and its standard error
  float DF = 0;              // effective degrees of freedom
  float XL = 0, XU = 0;      // limits of the mean
  float ZL = 0, ZU = 0;      // limits of the total
  float EN = 0, EN2 = 0;     // total sample sizes (infinite, finite population); stay 0 without allocation
  Strata AE{};               // sample size per stratum
  Strata Q{};                // finite-population or optimal sizes (1 - p for proportions without allocation)

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t index = INDEX, ist = std::clamp(IST, 0, kStrata), ioption = IOPTION, icost = ICOST, lcl = LCL;
    const Strata xn = XN, a = A, x = X;
    const float d = D, czero = CZERO, cost = COST;
    Strata s = S, c = C;
    std::int32_t i7 = I7;
    float d6 = D6;
    ::LYRMEAN(filez.data(), &index, &ist, xn.data(), a.data(), x.data(), s.data(), &ioption, &d, &icost, c.data(),
              &czero, &i7, &cost, &d6, &lcl, &XST, &SE, &XTOT, &SET, &DF, &XL, &XU, &ZL, &ZU, &EN, &EN2, AE.data(),
              Q.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
