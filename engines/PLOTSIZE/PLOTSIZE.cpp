/*
 * Recommends a quadrat size or shape from the variance of each type and writes the working to a
 * report. *II equal to 2 selects a regression of log variance on log area; any other value selects
 * the smallest product of relative variance and relative cost. The caller's arrays serve as input
 * and workspace: S holds areas on entry to the regression, but receives the products in the other
 * method. Each branch sets its own scalar results besides the shared *A, so read only those that
 * belong to the chosen *II.
 */
#include "PLOTSIZE.h"

#include <cmath>

#include "deviation_sums.h"
#include "engine_frame.h"

namespace {
constexpr std::int32_t kTypes = 80;
}  // namespace

VERDALIS_ENGINE_ENTRY PLOTSIZE(const char* FILEZ, const std::int32_t* II, const std::int32_t* N,
                               const std::int32_t* J7, float* VAR, const float* COST, float* S, const float* C1,
                               const float* C2, float* SVAR, float* SCOST, float* AY, float* B, float* A,
                               std::int32_t* J, float* R, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    // Every later loop runs to n rather than *N, because the arrays end at 80 elements.
    const std::int32_t n = vd::boundedCount(*N, kTypes);

    // Under Hendricks SCOST keeps these zeros, while SVAR is refilled with log variances.
    for (std::int32_t i = 0; i < kTypes; ++i) SVAR[i] = SCOST[i] = 0.0f;
    out.write("(2X,68(1H=))");
    out.write("(2X,'DETERMINATION OF OPTIMAL QUADRAT SIZE OR SHAPE',/,4X,'(Program PLOTSIZE, Version 7.1)')");

    if (*II != 2) {
      // Wiegert: scale variances and costs by the smallest of their kind.
      if (*J7 == 2)
        for (std::int32_t i = 0; i < n; ++i) VAR[i] = vd::R4(static_cast<double>(VAR[i]) * VAR[i]).value();
      // The minima start from the first type (with no type at all, from the old sentinels).
      vd::R4 a = n > 0 ? static_cast<double>(VAR[0]) : 1000000.0;
      vd::R4 z = n > 0 ? static_cast<double>(COST[0]) : 1000000.0;
      // The variance minimum must be complete before the division below; a is then reused for the
      // smallest product.
      for (std::int32_t i = 0; i < n; ++i) {
        if (VAR[i] < a) a = VAR[i];
        if (COST[i] < z) z = COST[i];
      }
      for (std::int32_t i = 0; i < n; ++i) {
        SVAR[i] = vd::R4(VAR[i] / a).value();
        SCOST[i] = vd::R4(COST[i] / z).value();
      }
      for (std::int32_t i = 0; i < n; ++i) S[i] = vd::R4(static_cast<double>(SVAR[i]) * SCOST[i]).value();
      a = n > 0 ? static_cast<double>(S[0]) : 10000000.0;
      for (std::int32_t i = 0; i < n; ++i)
        if (S[i] < a) a = S[i];

      out.write("(2X,68(1H=))");
      // The title goes out as passed, so A72 right-justifies a short one; the Hendricks branch
      // prints the prepared title instead.
      out.write("(/,2X,'WIEGERT',1H','S METHOD FOR OPTIMAL QUADRAT SIZE',/,/,2X,'** ',A72)", vd::textArg(FMT, lenFMT));
      out.write("(/,2X,'DATA FOR QUADRATS:',/,/,3X,'TYPE  VARIANCE   ','  RELATIVE VARIANCE   COST   RELATIVE COST  ',' RELATIVE V*C')");
      std::int32_t j = 0;
      const double tol = static_cast<double>(0.0001f);
      for (std::int32_t i = 0; i < n; ++i) {
        // Any product within 0.0001 of the minimum matches and the last match wins, so products 2,
        // 2, 4 recommend type 2. With no types j stays 0.
        if (a - tol < S[i] && S[i] < a + tol) j = i + 1;
        out.write("(2X,I3,2X,F15.1,4F13.4)", i + 1, VAR[i], SVAR[i], COST[i], SCOST[i], S[i]);
      }
      out.write("(2X,68(1H*))");
      out.write("(/,2X,'The best choice is Quadrat #',I3,' with Cost*','Variance Factor of ',F10.4,/,2X)", j, a);
      out.write("(2X,68(1H*))");
      *A = a.value();
      *J = j;
    } else {
      // Hendricks: log variance on log quadrat area, natural logarithms.
      out.write("(2X,'NOTE - You must assume the cost is the same to',/,3X,' measure each unit area, no matter how big or small',' the quadrat.',/,2X)");
      // VAR is taken as standard deviations here whatever *J7 says, and is left unsquared for the
      // caller. S is overwritten by its logarithm. A deviation of 10 gives variance 100 and SVAR
      // 4.6052.
      for (std::int32_t i = 0; i < n; ++i) {
        const vd::R4 z = static_cast<double>(VAR[i]) * VAR[i];
        SVAR[i] = vd::R4(vd::clog(z)).value();
        S[i] = vd::R4(vd::clog(S[i])).value();
      }
      // The regression of the stored logarithms, its sums of squares and products formed
      // about the means in double.
      const vd::CrossSums sums = vd::crossSums(n, [&](std::int32_t i) { return S[i]; },
                                               [&](std::int32_t i) { return SVAR[i]; });
      const double slope = sums.xy / sums.xx;
      // The root is never negative, so r takes its sign from sums.xy, as the slope does.
      const vd::R4 r = sums.xy / vd::csqrt(std::fabs(sums.xx * sums.yy));
      vd::R4 by = slope;
      const vd::R4 ay = sums.meanY - slope * sums.meanX;
      const vd::R4 b = by;
      by = -by;
      // by is now the slope with its sign turned. Slope -0.2 with C1 = 10 and C2 = 2 gives 0.2 /
      // 0.8 * 5 = 1.25.
      const vd::R4 a = (by / (1.0 - by)) * (static_cast<double>(*C1) / static_cast<double>(*C2));  // Eq. 4.1

      // Both ends of the range pass this test, so a slope of exactly 0 still prints a
      // recommendation, of size 0. A rejected slope changes only the report: all four results are
      // stored either way.
      if (b > 0.0 || b < -1.0) {
        out.write("(/,2X,'** CANNOT SOLVE HENDRICKS EQUATION - CANNOT ','ESTIMATE OPTIMUM QUADRAT SIZE.** ',/,4X,'The slope of the ','regression line is ',F8.4,/,4X,'This method assumes the slope ','of the regression line is between 0 and -1.0.',/,2X)", b);
      } else {
        out.write("(2X,68(1H=))");
        out.write("(2X,'HENDRICKS',1H',' METHOD FOR OPTIMAL QUADRAT SIZE',/,/,2X,'** ',A72,/,/,5X,'Regression: Log',' (Variance) = ',F10.4,' + ',F10.4,' Log (Area of Quadrat)',/,6X,'(Correlation coefficient = ',F7.4,')',/,3X,'* Recommended Optimum Quadrat Size = ',F12.4,' square',' units.   (Eq. 4.1)',/)",
                  title, ay, b, r, a);
        out.write("(2X,68(1H=))");
        out.write("(/,2X,'This method assumes that the variance per',' unit area falls with increasing',/,2X,'quadrat size, and ','that the slope of this regression is always 0 to -1.0.',/,2X)");
      }
      *AY = ay.value();
      *B = b.value();
      *A = a.value();
      *R = r.value();
    }
    out.write("(2X,68(1H=))");
  });
}
