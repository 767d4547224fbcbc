#pragma once
// Typed call of RATESCAL, the survival rate conversion engine (shape: MRTWO_binding.h).
#include <cstdint>
#include <string_view>

#include "RATESCAL.h"
#include "engine_text.h"

namespace vb {

struct RATESCAL {
  static constexpr const char* kLibraryFile = "RATESCAL.DLL";

  // Inputs.
  std::int32_t ICODE = 0;  // 1 finite rate to a new time base, 2 instantaneous rate to a finite rate
  double R = 0;            // the finite survival rate (1) or the instantaneous mortality rate (2)
  float TOLD = 0;          // time base of the rate (code 1)
  float TNEW = 0;          // new time base (code 1)
  // Outputs.
  double SNEW = 0;         // code 1: finite survival rate on the new time base (Eq. 14.2)
  double SFROMI = 0;       // code 2: finite survival rate (Eq. 14.6)

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    ::RATESCAL(filez.data(), &ICODE, &R, &TOLD, &TNEW, &SNEW, &SFROMI, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
