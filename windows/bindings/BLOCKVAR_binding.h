#pragma once
// Typed call of BLOCKVAR, the blocked quadrat variance engine (shape: see
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "BLOCKVAR.h"
#include "engine_text.h"

namespace vb {

struct BLOCKVAR {
  static constexpr const char* kLibraryFile = "BLOCKVAR.DLL";
  static constexpr std::int32_t kQuadrats = 4000;
  static constexpr std::int32_t kBlockSizes = 2000;

  // Inputs.
  std::int32_t NQ = 0;                    // number of quadrats
  std::int32_t NM = 0;                    // largest block size
  std::array<float, kQuadrats> AC{};      // counts in transect order
  // Outputs, by block size (entry b - 1 for size b).
  std::array<float, kBlockSizes> D1A{};   // number of block pairs
  std::array<float, kBlockSizes> S2A{};   // TTLQV

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t nq = std::clamp(NQ, 0, kQuadrats), nm = std::clamp(NM, 0, kBlockSizes);
    std::array<float, kQuadrats> ac = AC;
    ::BLOCKVAR(filez.data(), &nq, &nm, ac.data(), D1A.data(), S2A.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
