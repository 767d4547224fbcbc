#pragma once
// Typed call of HETRESAM, the diversity bootstrap engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "HETRESAM.h"
#include "engine_text.h"

namespace vb {

struct HETRESAM {
  static constexpr const char* kLibraryFile = "HETRESAM.DLL";
  static constexpr std::int32_t kMaxSpecies = 20000;  // extent of X

  // Inputs.
  std::array<float, kMaxSpecies> X{};  // individuals of species 1..N
  std::int32_t N = 0;                  // number of species (held to 0..20000 for the call)
  std::int32_t LCL = 0;                // confidence code
  std::int32_t IX = 0;                 // seed of the generator for this run
  // Outputs.
  std::int32_t individuals = 0;        // the engine's N on return: the total number of individuals
  std::array<float, 5> BM{};           // estimates of the five measures
  std::array<float, 5> BLCL{};         // lower limits
  std::array<float, 5> BUCL{};         // upper limits

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const auto x = std::make_unique<std::array<float, kMaxSpecies>>(X);  // the engine reads a copy
    std::int32_t n = N < 0 ? 0 : N > kMaxSpecies ? kMaxSpecies : N;
    std::int32_t lcl = LCL, ix = IX;
    ::HETRESAM(filez.data(), x->data(), &n, &lcl, &ix, BM.data(), BLCL.data(), BUCL.data(), fmt.data(), filez.length(),
               fmt.length());
    individuals = n;
  }
};

}  // namespace vb
