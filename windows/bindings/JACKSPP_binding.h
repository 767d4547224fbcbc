#pragma once
// Typed call of JACKSPP, the jackknife richness engine (shape: MRTWO_binding.h). The table
// of abundances is a column-major array addressed (species, quadrat) from 1.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "JACKSPP.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct JACKSPP {
  static constexpr const char* kLibraryFile = "JACKSPP.DLL";
  static constexpr std::int32_t kMaxSpecies = 500;
  static constexpr std::int32_t kMaxQuadrats = 500;
  using Table = ColumnMajor<float, kMaxSpecies, kMaxQuadrats>;  // (species, quadrat)

  // Inputs.
  std::int32_t NQ = 0;  // number of quadrats (held to 0..500 for the call)
  std::int32_t NS = 0;  // number of species (held to 0..500 for the call)
  Table X{};            // abundances (the engine turns its copy into presence marks)
  std::int32_t LCL = 0; // confidence code
  // Outputs. Without a unique species XNUS is 0 and the engine leaves the other four as
  // they were (0 in a fresh binding).
  float ST = 0, SD = 0;    // estimate of richness and its standard deviation
  float SDL = 0, SDU = 0;  // confidence limits
  float XNUS = 0;          // number of unique species

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const auto x = std::make_unique<Table>(X);  // the engine writes presence marks into a copy
    std::int32_t nq = std::clamp(NQ, 0, kMaxQuadrats), ns = std::clamp(NS, 0, kMaxSpecies), lcl = LCL;
    ::JACKSPP(filez.data(), &nq, &ns, x->data(), &lcl, &ST, &SD, &SDL, &SDU, &XNUS, fmt.data(), filez.length(),
              fmt.length());
  }
};

}  // namespace vb
