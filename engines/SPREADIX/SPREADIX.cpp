// Indices of dispersion of quadrat counts: the variance-to-mean ratio and its chi-square
// test for a clumped pattern, Morisita's index of dispersion (Eq. 4.26) and the
// standardized Morisita coefficient (Eqs. 4.30 to 4.33).
#include "SPREADIX.h"

#include <algorithm>
#include <cmath>

#include "deviation_sums.h"
#include "dispersion.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr int kClasses = 1400;  // extent of X and F

constexpr const char* kRule = "(2X,68(1H=),/,2X)";

// A raw count is tallied in class nearest whole number + 1 while that class exists; a
// larger count (from 1399.5 up, or not a number) still counts as a quadrat.
constexpr double kBeyondTally = kClasses - 0.5;

}  // namespace

VERDALIS_ENGINE_ENTRY SPREADIX(const char* FILEZ, std::int32_t* IDATA, float* X, float* F, std::int32_t* LCL,
                               float* XBAR, float* VAR, float* VNEW, float* CHI2, std::int32_t* NDF, float* ALPH8,
                               float* MORIS, float* XIP, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    *ALPH8 = 0.0f;
    *CHI2 = 0.0f;
    *NDF = 0;
    out.write(kRule);
    out.write("(2X,'INDICES OF DISPERSION',/,5X,' (Program SPREADIX',', Version 7.1)')");

    // The number of quadrats, the sum of the counts and their sum of squares about the
    // mean, in double: counts of some hundreds make the one-pass form lose the variance's
    // digits in 32 bits.
    vd::DeviationSums counts;
    if (*IDATA != 2) {
      std::fill(F, F + kClasses, 0.0f);
      int listed = 0;
      for (; listed < kClasses; ++listed) {
        const double x = X[listed];
        if (x < 0.0) break;
        if (x < kBeyondTally) F[vd::nint(x)] += 1.0f;
      }
      counts = vd::deviationSums(listed, [&](std::int32_t i) { return X[i]; });
    } else {
      counts = vd::deviationSums(kClasses, [&](std::int32_t i) { return X[i]; }, [&](std::int32_t i) { return F[i]; });
    }
    const R4 xn = counts.n;
    const R4 sx = counts.sum;
    const std::int32_t n = vd::toInt(xn);

    const R4 xbar = counts.mean;
    const R4 var = counts.squares / (counts.n - 1.0);
    const R4 chi2 = (xn - 1.0) * var / xbar;
    // In double, so a saturated count of quadrats cannot wrap round.
    const std::int32_t ndf = vd::toInt(static_cast<double>(n) - 1.0);
    const R4 vnew = var / xbar;
    *XBAR = xbar.value();
    *VAR = var.value();
    *CHI2 = chi2.value();
    *NDF = ndf;
    *VNEW = vnew.value();
    out.write(kRule);
    out.write("(2X,'** ',A72,'**')", title);
    out.write("(2X,'DESCRIPTIVE STATISTICS FOR DATA',/,4X,'Mean =',F12.4,4X,'Variance =',F14.5,/,4X,'Variance-','Mean Ratio =',F9.3)",
              xbar, var, vnew);

    const R4 moris = counts.n * (counts.rawSquares - counts.sum) / (counts.sum * counts.sum - counts.sum);
    R4 alph8 = vd::PCHI(chi2.value(), ndf);
    if (alph8 < 0.000005) alph8 = 0.0;
    *MORIS = moris.value();
    *ALPH8 = alph8.value();
    out.write(kRule);
    out.write("(2X,'Variance-Mean Ratio Test for Clumped Distribution :',/,5X,'Chi-squared =',F13.3,' with',I6,' D.F.',/,6X,'If significant,',' you have a clumped distribution.',/,6X,'Probability of getting ','this value of Chi-squared =',F8.5)",
              chi2, ndf, alph8);
    out.write("(/,5X,'Morisita',1H','s Index of Dispersion =',F8.3,'   (Eq. 4.26)')", moris);

    R4 xip = 0.0;
    *XIP = 0.0f;
    vd::spreadix::GILL(xn, sx, moris, xip);
    *XIP = xip.value();
    out.write("(5X,'Standardized Morisita Coefficient =',F8.4,'   (Eq. 4.30 to 4.33)')", xip);
  });
}
