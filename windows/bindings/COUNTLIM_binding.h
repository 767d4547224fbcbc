#pragma once
// Typed call of COUNTLIM, the Poisson confidence limits engine (shape: MRTWO_binding.h).
// COUNTLIM takes no study title and its report path comes last: call() accepts a title,
// as every binding does, and drops it.
#include <cstdint>
#include <string_view>

#include "COUNTLIM.h"
#include "engine_text.h"

namespace vb {

struct COUNTLIM {
  static constexpr const char* kLibraryFile = "COUNTLIM.DLL";

  // Inputs.
  std::int32_t M = 0;   // the observed count
  std::int32_t IP = 0;  // confidence code
  // Outputs.
  float XLOW = 0;       // lower confidence limit
  float XHIGH = 0;      // upper confidence limit

  void call(std::string_view reportPath, std::string_view /*title*/ = {}) {
    const ReportPath filez = reportPathArg(reportPath);
    std::int32_t m = M, ip = IP;  // the engine leaves them unchanged; copies all the same
    ::COUNTLIM(&m, &XLOW, &XHIGH, &ip, filez.data(), filez.length());
  }
};

}  // namespace vb
