#pragma once
// Typed call of NEEDSIZE, the sample size engine (nine designs, one call each).
#include <cstdint>
#include <string_view>

#include "NEEDSIZE.h"
#include "engine_text.h"

namespace vb {

struct NEEDSIZE {
  static constexpr const char* kLibraryFile = "NEEDSIZE.DLL";

  // Inputs. A design reads only its own; the others may hold anything (0 from a window).
  std::int32_t ITYPE = 0;  // design 1..9 (any other code runs design 1)
  std::int32_t ILVL = 0;   // design 1: 1 absolute, 2 relative precision
  float D = 0;             // desired precision
  float SD = 0;            // design 1 absolute: standard deviation
  std::int32_t LCL = 0;    // confidence code
  float V = 0;             // design 2: half-width of the variance interval, per cent (the engine divides its copy by 100)
  float P = 0;             // design 3: expected proportion
  float VV = 0;            // designs 4, 5: expected mean (design 2 overwrites its copy)
  float XK = 0;            // design 5: negative binomial k
  float XPOP = 0;          // design 6: population size
  float XM = 0;            // design 6: number marked
  float XX = 0;            // design 8: animals per unit length of transect
  std::int32_t JTYPE = 0;  // design 9: neighbour order (the engine turns 0 into 1 in its copy)
  std::int32_t KFIN = 0;   // 2 infinite population, any other code corrects designs 1 to 6
  float XFIN = 0;          // size of the finite population
  float CV = 0;            // design 1 relative: coefficient of variation (some designs overwrite their copy)
  // Outputs.
  float XN = 0;            // sample size needed
  float X = 0;             // the design's work value (mean, N, sighting rate, neighbour order)
  float XLENG = 0;         // design 8: transect length; stays 0 when not worked out
  float XNN = 0;           // with the finite-population correction; stays 0 when not made

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t itype = ITYPE, ilvl = ILVL, lcl = LCL, kfin = KFIN;
    const float d = D, sd = SD, p = P, xk = XK, xpop = XPOP, xm = XM, xx = XX, xfin = XFIN;
    float v = V, vv = VV, cv = CV;
    std::int32_t jtype = JTYPE;
    ::NEEDSIZE(filez.data(), &itype, &ilvl, &d, &sd, &lcl, &XN, &v, &p, &vv, &X, &xk, &xpop, &xm, &xx, &XLENG, &jtype,
               &kfin, &xfin, &XNN, &cv, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
