#include "LAYERCUT.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checked_math.h"
#include "engine_frame.h"

namespace {

// The rule between the parts of the report.
constexpr const char* kRule = "(2X,68(1H=),/,2X)";

constexpr std::int32_t kClasses = 1400;
constexpr std::int32_t kStrata = 100;

// A class is printed above this frequency and kept by the compaction from the second,
// as the 32-bit constants they are.
const double kPrinted = static_cast<double>(0.0001f);
const double kKept = static_cast<double>(0.001f);

}  // namespace

VERDALIS_ENGINE_ENTRY LAYERCUT(const char* FILEZ, const std::int32_t* IDATA, const std::int32_t* NSTRATA,
                               const float* XD, const std::int32_t* ND, std::int32_t* NCLASS, float* CLASS, float* F,
                               float* FCUM, float* BOUND, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const bool raw = *IDATA != 2;
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    std::fill(FCUM, FCUM + kClasses, 0.0f);
    out.write(kRule);
    out.write("(2X,'CUMULATIVE SQRT(f) RULE FOR CONSTRUCTION OF STRATA',/,5X,' (Program LAYERCUT, Version 7.2)')");

    // Classes over which sqrt(f) is cumulated, decided in double and held to the arrays.
    double classes;
    if (raw) {
      *NCLASS = 0;
      vd::R4 xmax = 0.0;
      const std::int32_t nd = vd::boundedCount(*ND, kClasses);
      for (std::int32_t i = 0; i < nd; ++i) {
        const float x = XD[i];
        // The nearest whole number to x + 1 (rounded to 32 bits first), halves away from
        // zero. A value with no class among the 1400 (or not a number) is not tallied.
        const double k = std::round(static_cast<double>(vd::R4(static_cast<double>(x) + 1.0)));
        if (k >= 1.0 && k <= kClasses) {
          const std::int32_t c = vd::toInt(k) - 1;
          F[c] = vd::R4(static_cast<double>(F[c]) + 1.0).value();
          CLASS[c] = x;
        }
        if (x >= xmax) xmax = x;
      }
      classes = std::trunc(static_cast<double>(xmax)) + 2.0;
    } else {
      classes = static_cast<double>(*NCLASS) + 1.0;
    }
    const std::int32_t ncl = vd::toInt(std::clamp(classes, 0.0, static_cast<double>(kClasses)));
    if (raw) *NCLASS = ncl;

    vd::R4 sum = 0.0;
    for (std::int32_t k = 0; k < ncl; ++k) {
      sum += vd::csqrt(F[k]);
      FCUM[k] = sum.value();
    }
    const vd::R4 fmax = sum;  // the cumulative value of the last class

    out.write(kRule);
    out.write("(2X,A72,/,2X)", title);
    out.write("(2X,'FREQUENCY DISTRIBUTION:',/,11X,'CLASS',9X,'OBSERVED',8X,'OBSERVED',8X,'CUMULATIVE',/,11X,'  #  ',9X,'VARIABLE',7X,'FREQUENCY',7X,'SQUARE ROOT (f)')");
    std::int32_t printed = 0;
    for (std::int32_t k = 0; k < ncl; ++k)
      if (F[k] > kPrinted) out.write("(1X,I13,F18.2,F18.1,F18.3)", ++printed, CLASS[k], F[k], FCUM[k]);

    out.write(kRule);
    // More strata than the 100 boundaries hold are taken as 100, so the last one is
    // still the total.
    const std::int32_t strata = vd::boundedCount(*NSTRATA, kStrata);
    const double step = fmax / static_cast<double>(strata);
    for (std::int32_t i = 0; i < strata; ++i) {
      BOUND[i] = vd::R4((i + 1) * step).value();
      out.write("(2X,'Boundary for Stratum #',I2,' is ',F10.2,' cum-sqrt',' units')", i + 1, BOUND[i]);
    }

    if (raw) {
      // Keep only the classes that hold observations, in order. In place: a class only
      // moves down, onto a position already read. Elements beyond the kept ones stay.
      std::int32_t j = 0;
      for (std::int32_t k = 0; k < ncl; ++k) {
        if (F[k] >= kKept) {
          CLASS[j] = CLASS[k];
          F[j] = F[k];
          FCUM[j] = FCUM[k];
          ++j;
        }
      }
      *NCLASS = j;
    }
    out.write(kRule);
  });
}
