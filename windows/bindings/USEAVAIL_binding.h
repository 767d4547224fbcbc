#pragma once
// Typed call of USEAVAIL, the resource selection engine (shape: MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "USEAVAIL.h"
#include "engine_text.h"

namespace vb {

struct USEAVAIL {
  static constexpr const char* kLibraryFile = "USEAVAIL.DLL";
  static constexpr std::int32_t kMaxCategories = 100;
  using Categories = std::array<double, kMaxCategories>;

  // Inputs.
  std::int32_t ITYPE = 0;  // 1 amounts available known, 2 estimated by sampling
  std::int32_t NF = 0;     // categories (held to 0..100 for the call)
  CategoryNames HABIT;     // names of the categories
  Categories XM{};         // design 2: available units found in each category
  Categories P{};          // design 1: amount available in each category
  Categories U{};          // count used in each category
  // Outputs.
  Categories UO{}, W{}, B{};  // proportion used, selection index w, standardized index
  float CHI2 = 0;             // log-likelihood chi-square
  std::int32_t NDF = 0;       // its degrees of freedom
  float P23 = 0;              // its probability
  float ZBON = 0;             // the corrected alpha
  Categories CLL{}, CLU{};    // limits of the proportion used
  Categories SEW{};           // standard error of w
  Categories CLWL{}, CLWU{};  // limits of w

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    // The engine returns the proportions available in P and replaces zero counts in U:
    // it works on copies.
    Categories xm = XM, p = P, u = U;
    std::int32_t itype = ITYPE, nf = std::clamp(NF, 0, kMaxCategories);
    ::USEAVAIL(filez.data(), &itype, &nf, HABIT.data(), xm.data(), p.data(), u.data(), UO.data(), W.data(), B.data(),
               &CHI2, &NDF, &P23, &ZBON, CLL.data(), CLU.data(), SEW.data(), CLWL.data(), CLWU.data(), fmt.data(),
               filez.length(), HABIT.width(), fmt.length());
  }
};

}  // namespace vb
