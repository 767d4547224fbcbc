// LOGSHIFT: the constant for log(X + c) transformations, by the G-function (the sum of
// the absolute sample skewness and kurtosis of the transformed values).
#include "LOGSHIFT.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxValues = 5000;
// Number of accepted constants in a full run. AW, AG, AG1 and AG2 are filled up to this many
// elements, so the caller's arrays must hold 32.
constexpr std::int32_t kRows = 32;
// Trial constants that leave some X + c at or below 0 are skipped; past this many the
// grid cannot reach a valid constant (limits in the wrong order, data far below the grid).
constexpr std::int64_t kMaxSkipped = 100000;

}  // namespace

// Walks a grid of constants upward from A, logs the data with each usable one and records its G.
// The walk ends after 32 rows, on a sample below 4, or when too many constants were skipped. A and
// Z may be changed in the caller's variables.
VERDALIS_ENGINE_ENTRY LOGSHIFT(const char* FILEZ, float* XN, double* X, double* A, double* Z, std::int32_t* KKK,
                               float* AW, float* AG, float* AG1, float* AG2, float* Z66, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    const char* blankRule = "(2X,/,2X,68(1H=),/,2X)";
    out.write(blankRule);
    out.write(
        "(2X,'ESTIMATION OF THE CONSTANT TO BE USED IN LOG (X+c)',' TRANSFORMATIONS',/,2X,'    (Program LOGSHIFT, "
        "Version 7.2)',/,2X,/,2X,'* ',A72)",
        title);

    const std::int32_t count = vd::boundedCount(vd::toInt(std::round(static_cast<double>(*XN))), kMaxValues);
    const double n = count;
    if (*KKK == 1) {
      *A = -4.0;
      *Z = 13.0;
    } else {
      if (*Z > 35.0) *Z = 30.0;
      if (*A < -5.0) *A = -5.0;
    }
    out.write(blankRule);
    out.write("(7X,'c-VALUE',4X,'G-FUNCTION',21X,'g(1) VALUE',10X,'g(2) VALUE',/,2X)");

    const R4 step = (*Z - *A) / 35.0;
    // Starts one step below A because the loop adds the step first. With limits -4 and 13 the step
    // is 17 / 35 = 0.4857 and the first trial is -4.
    R4 w = *A - step;
    std::int32_t kk = 0;
    std::int64_t skipped = 0;
    double smallest = 1.0e9;
    for (;;) {
      // Advancing at the top lets a skipped constant move on through continue as well.
      w += step;
      bool valid = true;
      for (std::int32_t j = 0; j < count && valid; ++j) valid = X[j] + w > 0.0;
      if (!valid) {
        if (++skipped > kMaxSkipped) {
          out.write("(2X,'NO TRIAL CONSTANT c MAKES EVERY X + c POSITIVE.')");
          break;
        }
        continue;
      }
      // Counts accepted constants only, so skipped ones leave no gaps in the arrays. With a
      // smallest X of 0 and limits -4 and 13, nine trials are skipped and row 1 holds 0.37.
      ++kk;
      double sx = 0.0, sx2 = 0.0, sx3 = 0.0, sx4 = 0.0;
      for (std::int32_t j = 0; j < count; ++j) {
        const double y = std::log(X[j] + w);
        sx += y;
        sx2 += y * y;
        sx3 += y * y * y;
        sx4 += y * y * y * y;
      }
      const double ss = (sx2 - sx * sx / n) / (n - 1.0);
      const double s = std::sqrt(ss);
      // g2 divides by n - 3 and g1 by n - 2, so at least 4 values are needed.
      if (n < 4.0) {
        out.write(
            "(2X,75(1H=),/,2X,/,2X,'SAMPLE SIZE TOO SMALL TO CALCULATE g(1) AND g(2).',/,2X,75(1H=))");
        break;
      }
      // The third central moment expanded into power sums, which spares a second pass over the
      // data for the deviations.
      const double g1 = (n * sx3 - 3.0 * sx * sx2 + 2.0 * sx * sx * sx / n) / ((n - 1.0) * (n - 2.0) * ss * s);
      // The last term takes off what normal data would give, so g2 is near 0 for them.
      const double g2 =
          (n + 1.0) * (n * sx4 - 4.0 * sx3 * sx + 6.0 * sx2 * sx * sx / n - 3.0 * sx * sx * sx * sx / (n * n)) /
              ((n - 1.0) * (n - 2.0) * (n - 3.0) * ss * ss) -
          3.0 * (n - 1.0) * (n - 1.0) / ((n - 2.0) * (n - 3.0));
      // Absolute values keep opposite signs from cancelling: -0.5 and 0.5 give 1, not 0.
      const double g = std::fabs(g1) + std::fabs(g2);
      // Has to come before smallest is updated, or g would never be below it.
      if (g < smallest) *Z66 = w.value();
      smallest = std::min(smallest, g);  // on equal G the first constant stays
      AW[kk - 1] = w.value();
      AG[kk - 1] = R4(g).value();
      AG1[kk - 1] = R4(g1).value();
      AG2[kk - 1] = R4(g2).value();
      out.write("(2X,F9.2,2X,3F22.3)", AW[kk - 1], AG[kk - 1], AG1[kk - 1], AG2[kk - 1]);
      if (kk >= kRows) {
        out.write(blankRule);
        out.write(
            "(2X,'OPERATIONAL RULE: Choose the value of the ','constant c ',/,3X,'that minimizes',' the G-Function, and "
            "use the transformation LOG (X+c).',2X)");
        out.write("(2X,/,2X,'RECOMMENDATION: c = ',F8.2,' for LOG (X+c).')", *Z66);
        out.write(blankRule);
        break;
      }
    }
  });
}
