#pragma once
// Typed call of STEPSAMP, the sequential sampling engine: one struct serves the six plan
// windows (means, variances, proportions, negative binomial counts, sequential Schnabel,
// Iwao), each filling the inputs of its plan and leaving the others 0.
#include <array>
#include <cstdint>
#include <string_view>

#include "STEPSAMP.h"
#include "engine_text.h"

namespace vb {

struct STEPSAMP {
  static constexpr const char* kLibraryFile = "STEPSAMP.DLL";

  // Inputs.
  std::int32_t ITYPE = 0;          // plan 1..6
  float AL = 0, BE = 0;            // alpha, beta (plans 1-4)
  std::int32_t LCL = 0;            // confidence code (plan 6)
  float XONE = 0, XTWO = 0;        // critical lower and upper values (plans 1-4)
  float SS = 0;                    // variance of the measurements (plan 1)
  float SR = 0;                    // predetermined number of recaptures (plan 5)
  std::array<float, 100> CT{};     // caught in each sample (plan 5)
  std::array<float, 100> RT{};     // recaptured in each sample (plan 5)
  float B8 = 0, A8 = 0;            // Taylor's power law slope and intercept (plan 6)
  float XK = 0;                    // negative binomial k (plan 4)
  float X8 = 0;                    // critical mean density (plan 6)
  float Z = 0;                     // interval width (plan 6); the engine's work storage in plans 2-5
  // Outputs.
  std::array<float, 100> UT{};     // caught minus recaptured (plan 5)
  float XMAXSS = 0;                // last tabulated sample size (plan 6)
  float H0 = 0, B = 0, H1 = 0;     // lower intercept, slope, upper intercept
  std::array<float, 5> X{}, Y{}, YY{};  // sample sizes and the two lines there
  float XN1 = 0, X3 = 0, XN2 = 0, XN3 = 0, XN4 = 0, XN5 = 0;
  std::int32_t J = 0;
  float X4 = 0, X5 = 0;
  float XN1C = 0, X4C = 0, X5C = 0;  // Chapman estimate and limits (plan 5)
  std::array<float, 50> NAX{}, AY{}, AYY{};  // plan 6 points
  float X0 = 0, X1 = 0;
  std::int32_t ISRT = 0;           // total recaptures (plan 5)

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t itype = ITYPE, lcl = LCL;
    float z = Z;
    ::STEPSAMP(filez.data(), &itype, &AL, &BE, &lcl, &XONE, &XTWO, &SS, &SR, CT.data(), RT.data(), UT.data(), &B8, &A8,
               &XK, &X8, &z, &XMAXSS, &H0, &B, &H1, X.data(), Y.data(), YY.data(), &XN1, &X3, &XN2, &XN3, &XN4, &XN5,
               &J, &X4, &X5, &XN1C, &X4C, &X5C, NAX.data(), AY.data(), AYY.data(), &X0, &X1, &ISRT, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
