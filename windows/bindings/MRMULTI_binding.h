#pragma once
// Typed call of MRMULTI, the multiple-census (Schnabel and Schumacher) mark-recapture
// engine (the shape is described in MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "MRMULTI.h"
#include "engine_text.h"

namespace vb {

struct MRMULTI {
  static constexpr const char* kLibraryFile = "MRMULTI.DLL";
  static constexpr std::int32_t kMaxSessions = 50;
  using Sessions = std::array<float, kMaxSessions>;

  // Inputs, element i - 1 = session i.
  Sessions AC{};         // number caught (C)
  Sessions AR{};         // recaptures among them (R)
  Sessions AU{};         // newly marked animals released (U)
  std::int32_t N = 0;    // number of sessions (held to kMaxSessions)
  std::int32_t LCL = 0;  // confidence code
  // Outputs.
  float XXR = 0;     // total recaptures
  float XN = 0;      // Schumacher estimate
  float XLU = 0;     // its lower limit
  float XLL = 0;     // its upper limit
  float ZN = 0;      // Schnabel estimate (modified form, or the binomial one when that is used)
  float ZNLOW = 0;   // modified form: lower limit
  float ZNHI = 0;    // modified form: upper limit
  float ZN2 = 0;     // binomial form (0 when the modified form is used)
  float XLU2 = 0;    // binomial form, normal limits: lower (0 when the Poisson limits apply)
  float XLL2 = 0;    // binomial form, normal limits: upper
  float ZNLOW2 = 0;  // binomial form, Poisson limits: lower
  float ZNHI2 = 0;   // binomial form, Poisson limits: upper
  Sessions AMM{};    // marked animals at large before each session (the plot's x)
  Sessions PMARK{};  // proportion marked in each session's catch (the plot's y)

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle ident(title);
    Sessions ac = AC, ar = AR, au = AU;
    std::int32_t n = std::clamp<std::int32_t>(N, 0, kMaxSessions), lcl = LCL;
    ::MRMULTI(filez.data(), ac.data(), ar.data(), au.data(), &n, &lcl, &XXR, &XN, &XLU, &XLL, &ZN, &ZNLOW, &ZNHI,
              &ZN2, &XLU2, &XLL2, &ZNLOW2, &ZNHI2, AMM.data(), PMARK.data(), ident.data(), filez.length(),
              ident.length());
  }
};

}  // namespace vb
