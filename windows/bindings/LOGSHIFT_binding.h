#pragma once
// Typed call of LOGSHIFT, the engine of the constant c in log(X + c) (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "LOGSHIFT.h"
#include "engine_text.h"

namespace vb {

struct LOGSHIFT {
  static constexpr const char* kLibraryFile = "LOGSHIFT.DLL";
  static constexpr std::int32_t kMaxValues = 5000;  // extent of X
  static constexpr std::int32_t kRows = 35;         // extent of AW, AG, AG1, AG2

  // Inputs.
  float XN = 0;                        // sample size (the engine takes the nearest whole number)
  std::array<double, kMaxValues> X{};  // the values
  double A = 0;                        // lower limit of the trial constants
  double Z = 0;                        // upper limit
  std::int32_t KKK = 0;                // 1 default limits, 2 the caller's
  // Outputs: the limits the engine used, the table (entries 1..32) and the recommended c.
  // With fewer than 4 values the table and Z66 stay 0.
  double AUsed = 0, ZUsed = 0;
  std::array<float, kRows> AW{};   // trial constants
  std::array<float, kRows> AG{};   // G = |g1| + |g2|
  std::array<float, kRows> AG1{};  // g1
  std::array<float, kRows> AG2{};  // g2
  float Z66 = 0;                   // the recommended constant

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float xn = XN;
    std::int32_t kkk = KKK;
    // The engine changes the limits it takes: it gets copies, and what it used comes back apart.
    AUsed = A;
    ZUsed = Z;
    ::LOGSHIFT(filez.data(), &xn, X.data(), &AUsed, &ZUsed, &kkk, AW.data(), AG.data(), AG1.data(), AG2.data(), &Z66,
               fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
