#pragma once
// Typed call of MRTWO, the two-sample (Petersen) mark-recapture engine.
//
// Every binding follows this shape, one header per engine (NAME_binding.h):
//   * a struct named after the engine, its members named and typed exactly as the
//     engine's arguments, zero when the struct is made (`vb::MRTWO call{};`);
//   * `kLibraryFile`, the library's file name as the window's error box names it;
//   * fixed-extent arrays as std::array members of the engine's extent, and a count
//     argument clamped to that extent by `call` before the engine sees it;
//   * `call(reportPath, title)`, which builds the blank-padded texts with their lengths
//     and passes copies of the in-out inputs, so a run never changes the inputs the
//     window gave: results come back only in the output members.
#include <cstdint>
#include <string_view>

#include "MRTWO.h"
#include "engine_text.h"

namespace vb {

struct MRTWO {
  static constexpr const char* kLibraryFile = "MRTWO.DLL";

  // Inputs.
  float XM = 0;           // marked and released at time 1
  float C = 0;            // caught at time 2
  float R = 0;            // marked among them (the engine may overwrite its copy)
  std::int32_t K = 0;     // 1 without replacement (Eq. 2.2), 2 with replacement (Eq. 2.3)
  std::int32_t LCL = 0;   // confidence code
  // Outputs.
  float XN2 = 0;          // population estimate
  float XLL = 0;          // lower confidence limit
  float XUL = 0;          // upper confidence limit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float xm = XM, c = C, r = R;
    std::int32_t k = K, lcl = LCL;
    ::MRTWO(filez.data(), &xm, &c, &r, &k, &lcl, &XN2, &XLL, &XUL, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
