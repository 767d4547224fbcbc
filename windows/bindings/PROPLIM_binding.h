#pragma once
// Typed call of PROPLIM, the binomial confidence limits engine (shape: MRTWO_binding.h).
// PROPLIM takes no study title: call() accepts one, as every binding does, and drops it.
// Its population size is an in-out argument that the window shows after the run, so it
// goes to the engine as the member itself.
#include <cstdint>
#include <string_view>

#include "PROPLIM.h"
#include "engine_text.h"

namespace vb {

struct PROPLIM {
  static constexpr const char* kLibraryFile = "PROPLIM.DLL";

  // Inputs.
  std::int32_t LCL = 0;   // confidence code
  float X = 0;            // number with the attribute
  float YN = 0;           // sample size
  std::int32_t IPOP = 0;  // 1 finite population, 2 infinite
  float TN = 0;           // in: finite population size (sent with either code); out: as returned
  // Outputs.
  float P = 0;            // observed proportion
  float XLL = 0, XUL = 0;   // limits for an infinite population
  float XLL2 = 0, XUL2 = 0; // limits for the finite population (0 with an infinite one)

  void call(std::string_view reportPath, std::string_view /*title*/ = {}) {
    const ReportPath filez = reportPathArg(reportPath);
    ::PROPLIM(&LCL, &X, &YN, &IPOP, &P, &XLL, &XUL, &TN, &XLL2, &XUL2, filez.data(), filez.length());
  }
};

}  // namespace vb
