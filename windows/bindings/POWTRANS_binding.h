#pragma once
// Typed call of POWTRANS, the Box-Cox transformation engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "POWTRANS.h"
#include "engine_text.h"

namespace vb {

struct POWTRANS {
  static constexpr const char* kLibraryFile = "POWTRANS.DLL";
  static constexpr std::int32_t kMaxValues = 9000;  // extent of Y and F
  static constexpr std::int32_t kTableRows = 20;    // extent of X and YY

  // Inputs.
  std::int32_t IF8 = 0;   // 1 individual values, 2 a frequency distribution
  std::int32_t N = 0;     // number of values or classes, held to 0..9000 by call
  std::array<float, kMaxValues> Y{};  // the values or class values (kept as given: the
                                      // engine adds the constant to a copy)
  std::array<float, kMaxValues> F{};  // class frequencies
  std::int32_t IKON = 0;  // 2 adds no constant; any other value adds XKONST
  float XKONST = 0;       // the constant
  // Outputs.
  double LAM0 = 0;  // the estimate of lambda
  double L1 = 0;    // lower 95 % limit
  double L2 = 0;    // upper 95 % limit
  double L0 = 0;    // log-likelihood at the estimate
  std::array<float, kTableRows> X{};   // the tabulated powers -4.0 .. 5.5
  std::array<float, kTableRows> YY{};  // the log-likelihood at each

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t if8 = IF8, ikon = IKON;
    std::int32_t n = N < 0 ? 0 : (N < kMaxValues ? N : kMaxValues);
    float xkonst = XKONST;
    // The engine shifts the values in place: it gets a copy.
    const auto y = std::make_unique<std::array<float, kMaxValues>>(Y);
    ::POWTRANS(filez.data(), &if8, &n, y->data(), F.data(), &ikon, &xkonst, &LAM0, &L1, &L2, &L0, X.data(), YY.data(),
               fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
