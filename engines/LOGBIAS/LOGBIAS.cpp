// LOGBIAS: correction of means from logarithmic transformations (Finney's estimate of
// the arithmetic mean).
#include "LOGBIAS.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

// Equal to the 5000 elements of X. The sample size is held to it, so a larger N cannot carry the
// summing loop past the array.
constexpr std::int32_t kMaxValues = 5000;
// Back from natural logarithms: e to the power, with e itself (the 32-bit 2.71828 moved
// the geometric mean of the sample file, 30.41517, to 30.41510).
double expBack(double power) { return std::exp(power); }

}  // namespace

// Works in three stages: mean, variance and standard error of the logs; their limits taken back
// through exp less c; then the same log mean and limits taken back again with Finney's factor.
// Report lines are written along the way, while the computed results reach the caller's pointers
// only at the very end.
VERDALIS_ENGINE_ENTRY LOGBIAS(const char* FILEZ, float* XKONST, float* X, std::int32_t* N, std::int32_t* LCL,
                              float* SUM, float* SSUM, float* ZSUM, float* CV, float* XLL, float* XUL, float* PLL,
                              float* PUL, float* AUM, float* BLL, float* BUL, float* PLLA, float* PULA, float* AUM2,
                              float* BLL2, float* BUL2, float* PLL2, float* PUL2, const char* FMT, std::int32_t lenFILEZ,
                              std::int32_t lenFMT) {
  *SUM = *SSUM = *ZSUM = *CV = *XLL = *XUL = *AUM = *BLL = *BUL = 0.0f;
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,68(1H=))");
    out.write("(/,3X,'Logarithmic Transformation','  (Subroutine LOGBIAS, Version 7.1)',/,2X)");

    const std::int32_t count = vd::boundedCount(*N, kMaxValues);
    const double c = *XKONST;
    // The sums are kept in double: in 32 bits their rounding alone gives equal values a
    // visible variance. What is left of the corrected sum of squares within the rounding
    // of the sums is 0.
    double sumLog = 0.0, sumSq = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
      const double a = vd::clog(static_cast<double>(X[i]) + c);
      sumLog += a;
      sumSq += a * a;
    }
    R4 sum = sumLog, ssum = sumSq, zsum = 0.0, cv = 0.0;
    const R4 n = static_cast<double>(count);
    // n is a whole number, so this is the case of 0 or 1 values, where no variance exists. ssum
    // still carries the raw sum of squares and has to be reset; sum keeps the total, which for one
    // value is its mean.
    if (n < 1.1) {
      ssum = 0.0;
    } else {
      // For 2, 4, 8, 16 with c = 0: 14.41359 - 6.931472 squared / 4 = 2.40227, and divided by 3
      // the variance is 0.80076.
      double corrected = sumSq - sumLog * sumLog / n;
      if (std::fabs(corrected) <= n * std::numeric_limits<double>::epsilon() * sumSq) corrected = 0.0;
      ssum = corrected / (n - 1.0);
      if (ssum < 0.0) ssum = 0.0;
      // A log mean of 0 or less leaves cv at 0, which also keeps a zero mean out of the divisor.
      if (sumLog > 0.0) cv = 100.0 * vd::csqrt(ssum) / (sumLog / n);
      zsum = vd::csqrt(ssum) / vd::csqrt(n);
      // From here on sum is the mean, no longer the total; the limits and both
      // back-transformations depend on it.
      sum = sumLog / n;
    }
    const char* label = vd::kLevelLabel[vd::levelIndex(*LCL)];

    out.write("(3X,'**',A72,/)", title);
    out.write("(2X,75(1H=))");
    R4 xll = 0.0, xul = 0.0, pll = 0.0, pul = 0.0, aum = 0.0, bll = 0.0, bul = 0.0, plla = 0.0, pula = 0.0;
    if (n > 0.1) {
      const R4 t = vd::TEA2(vd::toInt(n - 1.0), *LCL);
      if (*XKONST >= 1.0e-6f)
        out.write(
            "(2X,'>> TRANSFORMED DATA - LOG-E (X+',F7.3,') TRANSFORM <<',/,7X,'MEAN = ',F15.4,'            (in log-e "
            "units)')",
            *XKONST, sum);
      else
        out.write("(2X,'>> TRANSFORMED DATA - LOG-E (X) TRANSFORM <<',/,7X,'MEAN = ',F15.4,'            (in log-e units)')",
                  sum);
      out.write("(7X,'VARIANCE = ',F16.4)", ssum);
      out.write("(7X,'STANDARD ERROR = ',F16.4)", zsum);
      out.write("(7X,'COEFFICIENT OF VARIATION (%) = ',F10.2)", cv);
      // The limits are symmetric only on this scale. In the example t is 3.182 for 3 degrees of
      // freedom at 95 %, so xll = 1.732868 - 3.182 * 0.447425, about 0.3092.
      xll = sum - t * zsum;
      xul = sum + t * zsum;
      pll = 100.0 * (xll - sum) / sum;
      pul = 100.0 * (xul - sum) / sum;
      out.write(
          "(7X,A4,' CONFIDENCE LIMITS',/,10X,'Lower Limit ',F16.4,7X,'Upper Limit',F16.4,/,10X,'As % relative to mean ',"
          "F6.1,'%',28X,'+',F5.1,'%',/,7X,'SAMPLE SIZE =',I5)",
          label, xll, xul, pll, pul, count);
      // exp of the mean log is the geometric mean of X + c, so c comes off after exp, not before.
      aum = expBack(sum) - c;
      bll = expBack(xll) - c;
      // With c above 0 a wide interval can bring exp(xll) below c. The limit is then set to 0
      // before its percentage is taken.
      if (bll < 0.0) bll = 0.0;
      bul = expBack(xul) - c;
      out.write("(2X,75(1H=))");
      out.write(
          "(/,2X,'>> ORIGINAL DATA UNITS - TRANSFORMED BACK  <<',/,7X,'MEAN = ',F16.4,'      (Note: this mean estimates "
          "the ','geometric',/,38X,'mean of the original data.)')",
          aum);
      plla = 100.0 * (bll - aum) / aum;
      pula = 100.0 * (bul - aum) / aum;
      out.write(
          "(7X,A4,' CONFIDENCE LIMITS',/,11X,'Lower Limit = ',F16.4,5X,'Upper Limit = ',F16.4,/,11X,'As % relative to "
          "mean   ',F6.1,'%',29X,'+',F5.1,'%')",
          label, bll, bul, plla, pula);
    }

    // Finney's correction factor.
    const double s2 = ssum;
    // Stays 0 for an empty sample, where the formula would divide by n = 0.
    double m = 0.0;
    if (n >= 1.0) {
      const double s4 = vd::cpow(s2, 2.0);
      // With s2 = 0.800755 and n = 4 this is 1 - 0.14017 + 0.05058 = 0.91041. Equal values give s2
      // = 0 and a factor of exactly 1.
      m = 1.0 - s2 * (s2 + 2.0) / (4.0 * n) + s4 * (3.0 * s4 + 44.0 * s2 + 84.0) / (96.0 * n * n);
    }
    // Half the variance is the step from the log-scale mean to the log of a lognormal mean. In the
    // example 0.91041 * exp(2.133246) gives 7.6859.
    R4 aum2 = m * expBack(sum + 0.5 * s2);
    R4 bll2 = m * expBack(xll + 0.5 * s2);
    if (bll2 < 0.0) bll2 = 0.0;
    R4 bul2 = m * expBack(xul + 0.5 * s2);
    // For an empty sample the three results are 0, and taking c off would turn them into -c.
    if (n > 0.5) {
      aum2 -= c;
      bll2 -= c;
      bul2 -= c;
    }
    out.write("(2X,75(1H=))");
    const R4 pll2 = 100.0 * (bll2 - aum2) / aum2;
    const R4 pul2 = 100.0 * (bul2 - aum2) / aum2;
    out.write(
        "(/,2X,'>> ORIGINAL DATA UNITS - FINNEY CORRECTION <<',/,7X,'MEAN = ',F16.4,'     (Note: this mean estimates the "
        "','arithmetic',/,38X,' mean of the orginal data.)')",
        aum2);
    out.write(
        "(7X,A4,' CONFIDENCE LIMITS',/,11X,'Lower Limit = ',F16.4,5X,'Upper Limit = ',F16.4,/,11X,'As % relative to mean "
        "  ',F6.1,'%',29X,'+',F5.1,'%')",
        label, bll2, bul2, pll2, pul2);
    if (*XKONST >= 1.0e-7f)
      out.write("(2X,/,11X,'(Log-e (X + ',F7.2,') transformation)')", *XKONST);
    else
      out.write("(2X,/,11X,'(Log-e (X) transformation)')");
    out.write("(2X,75(1H=))");

    *SUM = sum.value();
    *SSUM = ssum.value();
    *ZSUM = zsum.value();
    *CV = cv.value();
    *XLL = xll.value();
    *XUL = xul.value();
    *PLL = pll.value();
    *PUL = pul.value();
    *AUM = aum.value();
    *BLL = bll.value();
    *BUL = bul.value();
    *PLLA = plla.value();
    *PULA = pula.value();
    *AUM2 = aum2.value();
    *BLL2 = bll2.value();
    *BUL2 = bul2.value();
    *PLL2 = pll2.value();
    *PUL2 = pul2.value();
  });
}
