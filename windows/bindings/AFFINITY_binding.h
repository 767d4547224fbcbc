#pragma once
// Typed call of AFFINITY, the similarity coefficients engine (shape: MRTWO_binding.h).
// The data table and the results are column-major arrays addressed (i, j) from 1.
#include <cstdint>
#include <memory>
#include <string_view>

#include "AFFINITY.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct AFFINITY {
  static constexpr const char* kLibraryFile = "AFFINITY.DLL";
  static constexpr int kMaxSpecies = 400;
  static constexpr int kMaxSamples = 40;
  using Table = ColumnMajor<double, kMaxSpecies, kMaxSamples>;    // (species, sample)
  using Matrix = ColumnMajor<float, kMaxSamples, kMaxSamples>;    // (sample, sample)

  // Inputs.
  std::int32_t ITYPE = 0;  // 1 binary coefficients, 2..7 Euclidean, Bray-Curtis, Canberra,
                           // percentage similarity, Morisita, Horn
  float A = 0, B = 0, C4 = 0, D4 = 0;  // code 1: species in both, in J only, in I only, in neither
  float XLIM = 0;          // number of samples (held to 0..40 for the call)
  float SLIM = 0;          // number of species (held to 0..400 for the call)
  std::int32_t IDATA = 0;  // 1 individuals, 2 biomass, cover or basal area, 3 percentages
  Table X{};               // the data
  // Outputs.
  float SJ = 0, SS = 0, SM = 0, BUB = 0;  // code 1: Jaccard, Sorensen, simple matching, Baroni-Urbani and Buser
  Table Y{};               // proportions
  Matrix ED{}, BCN{}, CM{}, S{}, C{}, R1{};

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const auto x = std::make_unique<Table>(X);  // the engine reads a copy
    std::int32_t itype = ITYPE, idata = IDATA;
    float a = A, b = B, c4 = C4, d4 = D4;
    float xlim = XLIM > kMaxSamples ? kMaxSamples : XLIM < 0 ? 0 : XLIM;
    float slim = SLIM > kMaxSpecies ? kMaxSpecies : SLIM < 0 ? 0 : SLIM;
    ::AFFINITY(filez.data(), &itype, &a, &b, &c4, &d4, &xlim, &slim, &idata, x->data(), &SJ, &SS, &SM, &BUB, Y.data(),
               ED.data(), BCN.data(), CM.data(), S.data(), C.data(), R1.data(), fmt.data(), filez.length(),
               fmt.length());
  }
};

}  // namespace vb
