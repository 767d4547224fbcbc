// Repeatability (intraclass correlation) from a one-way analysis of variance with
// unequal group sizes: the variance components among and within items (Eqs. 15.27,
// 15.28), the repeatability (Eq. 15.26) and its confidence limits from percentiles of
// the F distribution (Eqs. 15.32, 15.33).
#include "INTRACLS.h"

#include <algorithm>
#include <cmath>

#include "deviation_sums.h"
#include "engine_frame.h"
#include "fdist.h"

namespace {

using vd::R4;

constexpr int kMaxGroups = 50;      // extent of NXN
constexpr int kMaxValues = 10000;   // extent of Y
// One-tailed probability of each limit, for 90, 95 and 99 per cent.
constexpr float kTail[3] = {0.05f, 0.025f, 0.005f};
constexpr float kSmallest = 1.0E-12f;

constexpr const char* kRule = "(2X,68(1H=))";

// A limit of the repeatability for the F percentile f (Eqs. 15.32, 15.33).
double limit(double f, double msw, double n0, double msa) {
  return 1.0 - f * (msw * n0) / (f * (msw * (n0 - 1.0)) + msa);
}

}  // namespace

VERDALIS_ENGINE_ENTRY INTRACLS(const char* FILEZ, std::int32_t* N, double* Y, std::int32_t* NXN, std::int32_t* LCL,
                               float* XTOT, float* SA, float* SE, float* R, float* XLL, float* XUL, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'ESTIMATION OF REPEATABILITY',/,4X,' (Program INTRACLS, ','Version 7.1)',/)");

    const std::int32_t groups = vd::boundedCount(*N, kMaxGroups);
    const int level = vd::levelIndex(*LCL);

    // Group sizes and means. The values are read group after group; a negative size counts
    // as 0, and a size that would run past the last value takes what is left. The sums of
    // squares are formed about the means, in double: measurements near 70 mm that differ
    // by tenths keep their digits.
    double size[kMaxGroups] = {}, mean[kMaxGroups] = {};
    double xtotal = 0.0, within = 0.0;
    int next = 0;
    for (int i = 0; i < groups; ++i) {
      const std::int32_t ni = std::min(std::max(NXN[i], 0), kMaxValues - next);
      const double* values = Y + next;
      const vd::DeviationSums g = vd::deviationSums(ni, [values](std::int32_t j) { return values[j]; });
      next += ni;
      size[i] = ni;
      mean[i] = g.mean;
      xtotal += ni;
      within += g.squares;
    }
    const R4 xtot = xtotal;

    // One-way analysis of variance: the groups' means about the grand mean, each weighted by
    // its size (equal means leave no spread among them, exactly).
    const double among =
        vd::deviationSums(groups, [&](std::int32_t i) { return mean[i]; }, [&](std::int32_t i) { return size[i]; })
            .squares;
    double d = 0.0, sumSq = 0.0;
    for (int i = 0; i < groups; ++i) {
      d += size[i] - 1.0;
      sumSq += size[i] * size[i];
    }
    const double msaValue = among / (groups - 1.0);
    const double mswValue = within / d;
    const double n0 = (1.0 / (groups - 1.0)) * (xtotal - sumSq / xtotal);
    const double saValue = (msaValue - mswValue) / n0;
    const R4 msw = mswValue;
    const R4 sa = saValue;

    if (saValue < static_cast<double>(kSmallest)) {
      out.write("(3X,'REPEATABILITY ESTIMATION IMPOSSIBLE. ',/,4X,'Variance among groups is less than zero, and "
                "hence',/,4X,'Repeatability must be zero.',/)");
      run.closeReport();
      *XTOT = xtot.value();
      // A component smaller than the smallest the estimate takes is none: mean squares
      // that are equal can differ in their last bits (7.5E-15 for measurements near 68).
      *SA = std::fabs(saValue) < static_cast<double>(kSmallest) ? 0.0f : sa.value();
      *SE = msw.value();
      return;
    }

    const R4 r = saValue / (saValue + mswValue);
    out.write("(2X,68(1H=),/,3X,'REPEATABILITY ESTIMATION ',/,/,3X,'** ',A72,'**',/,/,3X,'For ',I4,' Groups with a "
              "total sample size of ',F6.0,' measurements',/,/,3X,'* VARIANCE COMPONENTS -',/,9X,'Among Items = ',"
              "F16.5,18X,'     (Eq. 15.28)',/,9X,'Measurements within one item = ',F16.5,'    (Eq. 15.27) ',/,3X,"
              "75(1H=),/,/,3X,'* REPEATABILITY = ',F8.4,'      (Eq. 15.26)')",
              title, groups, xtot, sa, msw, r);

    // The lower percentile of F(m1, m2) gives the upper limit, the upper one (the
    // reciprocal of the lower percentile of F(m2, m1)) the lower limit.
    const std::int32_t m1 = groups - 1;
    const std::int32_t m2 = vd::toInt(d);
    const double p = kTail[level];
    const R4 fLower = vd::intracls::FINV(m1, m2, p, out);
    const R4 xul = limit(fLower, mswValue, n0, msaValue);
    const R4 fUpper = 1.0 / vd::intracls::FINV(m2, m1, p, out);
    const R4 xll = limit(fUpper, mswValue, n0, msaValue);

    out.write("(/,5X,A4,' CONFIDENCE LIMITS :',/,11X,'Lower Limit = ',F8.4,'     (Eq. 15.32)',/,11X,'Upper Limit = ',"
              "F8.4,'     (Eq. 15.33)',/,/,2X,68(1H=))",
              vd::kLevelLabel[level], xll, xul);
    run.closeReport();

    *XTOT = xtot.value();
    *SA = sa.value();
    *SE = msw.value();
    *R = r.value();
    *XLL = xll.value();
    *XUL = xul.value();
  });
}
