#pragma once
// Typed call of SUBSAMSP, the rarefaction engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "SUBSAMSP.h"
#include "engine_text.h"

namespace vb {

struct SUBSAMSP {
  static constexpr const char* kLibraryFile = "SUBSAMSP.DLL";
  static constexpr std::int32_t kMaxSpecies = 550;  // extent of NN
  static constexpr std::int32_t kMaxSizes = 550;    // extent of INTS and of the results
  using Counts = std::array<std::int32_t, kMaxSpecies>;
  using Results = std::array<float, kMaxSizes>;

  // Inputs.
  float ZN = 0;                                 // total number of individuals N
  float ZNS = 0;                                // number of species S (held to 0..550 for the call)
  Counts NN{};                                  // individuals of species 1..S (the engine sorts its copy)
  std::array<std::int32_t, kMaxSizes> INTS{};   // subsample sizes; the list ends at the first below 1
  // Outputs, one entry per listed size.
  Results SM2{};                                // expected number of species
  Results VAR2{};                               // its variance
  Results SD2{};                                // its standard deviation

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float zn = ZN;
    float zns = ZNS > kMaxSpecies ? kMaxSpecies : ZNS < 0 ? 0 : ZNS;
    Counts nn = NN;
    std::array<std::int32_t, kMaxSizes> ints = INTS;
    ::SUBSAMSP(filez.data(), &zn, &zns, nn.data(), ints.data(), SM2.data(), VAR2.data(), SD2.data(), fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
