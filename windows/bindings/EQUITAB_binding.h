#pragma once
// Typed call of EQUITAB, the heterogeneity and evenness engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "EQUITAB.h"
#include "engine_text.h"

namespace vb {

struct EQUITAB {
  static constexpr const char* kLibraryFile = "EQUITAB.DLL";
  static constexpr std::int32_t kMaxSpecies = 5000;  // extent of X

  // Inputs (the engine only reads them).
  std::int32_t ICODE = 0;              // 1 numbers of individuals, 2 biomass etc., 3 proportions
  std::array<float, kMaxSpecies> X{};  // value of species 1..NSP
  std::int32_t NSP = 0;                // number of species (held to 0..5000 for the call)
  // Outputs.
  double XTOT = 0;    // total of the values (individuals for code 1)
  float P = 0;        // Simpson's 1-D
  float P9 = 0;       // N2
  float PA = 0;       // Shannon's H', bits
  float P9A = 0;      // N1
  float HBR = 0;      // Brillouin's H, bits (NaN for codes 2 and 3)
  float E1D = 0;      // Simpson's E 1/D
  float EPRIME = 0;   // Camargo's E'
  float EVAR = 0;     // Smith and Wilson's E var
  float EQ = 0;       // modified Nee E Q

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t nsp = NSP < 0 ? 0 : NSP > kMaxSpecies ? kMaxSpecies : NSP;
    ::EQUITAB(filez.data(), &ICODE, X.data(), &nsp, &XTOT, &P, &P9, &PA, &P9A, &HBR, &E1D, &EPRIME, &EVAR, &EQ,
              fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
