// Sampling from a Poisson distribution: index of dispersion (Eqs. 3.3, 3.4), expected
// Poisson frequencies, chi-square goodness of fit before and after pooling the last
// classes, and the G test with Williams' correction.
#include "RANDCNT.h"

#include <algorithm>
#include <cmath>

#include "deviation_sums.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr int kClasses = 100;       // extent of the caller's arrays
constexpr int kWork = kClasses + 1;  // room for the tail class after a full table

constexpr const char* kRule = "(2X,68(1H=))";

// Expected Poisson frequencies of ncl classes for n quadrats with mean xbar; the last
// class takes the rest of n.
void POISSN(std::int32_t n, double xbar, int ncl, R4* fp) {
  const R4 an = static_cast<double>(n);
  fp[0] = an * std::exp(-xbar);
  R4 sum = fp[0];
  for (int i = 2; i <= ncl - 1; ++i) {
    fp[i - 1] = fp[i - 2] * xbar / static_cast<double>(i - 1);
    sum += fp[i - 1];
  }
  if (ncl >= 2) fp[ncl - 1] = an - sum;
}

// Chi-square of observed against expected over n classes, with the counts of classes
// whose expected frequency is below 5 and below 1.
void CHISQ(const R4* o, const R4* e, int n, R4& chi2, std::int32_t& ndf, std::int32_t& n1, std::int32_t& n5) {
  chi2 = 0.0;
  n1 = 0;
  n5 = 0;
  for (int i = 0; i < n; ++i) {
    const double d = o[i] - e[i];
    chi2 += d * d / e[i];
    if (e[i] < 5.0) ++n5;
    if (e[i] < 1.0) ++n1;
  }
  ndf = n - 1;
}

// G = 2 sum O ln(O/E) over classes with observations, and G divided by Williams'
// correction q = 1 + (classes + 1) / (6 n).
void GTEST(const R4* o, const R4* e, int n, double xn, double& g, double& gwill) {
  g = 0.0;
  for (int i = 0; i < n; ++i)
    if (o[i] > 0.0) g += static_cast<double>(o[i]) * vd::clog(o[i] / e[i]);
  g *= 2.0;
  const double q = 1.0 + (n + 1.0) / (6.0 * xn);
  gwill = g / q;
}

}  // namespace

VERDALIS_ENGINE_ENTRY RANDCNT(const char* FILEZ, float* AX, float* F, float* XBAR, float* VAR, std::int32_t* N,
                              float* VNEW, float* CHI3, std::int32_t* N66, float* ALPHA7, float* FP, float* CHI2,
                              std::int32_t* NDF, float* ALPHA8, std::int32_t* N1, std::int32_t* N5,
                              std::int32_t* NCOM, float* CHI4, std::int32_t* NDF4, float* ALPHA9, float* GWILL2,
                              std::int32_t* NDF5, float* ALPHAX, std::int32_t* N1C, std::int32_t* N5C,
                              std::int32_t* NCLASS, const char* FMT,
                              std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    *CHI2 = 0.0f;
    *CHI3 = 0.0f;
    *CHI4 = 0.0f;
    *GWILL2 = 0.0f;
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'POISSON DISTRIBUTION',/,3X,'  (Program RANDCNT, Ver','sion 7.1)',/,2X)");

    // The window sends 2 to 100 classes; the tail class follows the last one, so the
    // work arrays hold one class more than the caller's.
    const int nclass = std::clamp(*NCLASS, 1, kClasses);
    const int ncl = nclass + 1;
    R4 ax[kWork], f[kWork], f5[kWork], fp[kWork], fp5[kWork];
    for (int i = 0; i < kClasses; ++i) {
      ax[i] = AX[i];
      f[i] = F[i];
    }
    ax[kClasses] = ax[kClasses - 1] + 1.0;  // count value of the tail after a full table
    f[kClasses] = 0.0;

    // The number of quadrats, the mean count and the sum of squares about it, in double.
    for (int i = 0; i < nclass; ++i) f5[i] = f[i];
    const vd::DeviationSums counts =
        vd::deviationSums(nclass, [&](std::int32_t i) { return ax[i]; }, [&](std::int32_t i) { return f[i]; });
    const R4 xn = counts.n;
    const std::int32_t n = vd::toInt(xn);
    for (int i = ncl - 1; i < kWork; ++i) {
      f[i] = 0.0;
      f5[i] = 0.0;
    }
    for (int i = ncl - 1; i < kClasses; ++i) F[i] = 0.0f;

    const R4 var = counts.squares / (counts.n - 1.0);
    const R4 xbar = counts.mean;
    *VAR = var.value();
    *XBAR = xbar.value();
    *N = n;

    std::fill(fp, fp + kWork, R4());
    POISSN(n, xbar, ncl, fp);
    R4 chi2;
    std::int32_t ndf = 0, n1 = 0, n5 = 0;
    CHISQ(f, fp, ncl, chi2, ndf, n1, n5);
    ndf -= 1;  // the mean was estimated
    for (int i = 0; i < kClasses; ++i) FP[i] = fp[i].value();
    *CHI2 = chi2.value();
    *NDF = ndf;
    *N1 = n1;
    *N5 = n5;

    // Index of dispersion and its chi-square test.
    const R4 vnew = var / xbar;
    const R4 chi3 = (xn - 1.0) * vnew;
    // In double, so a saturated count of quadrats cannot wrap round.
    const std::int32_t n66 = vd::toInt(static_cast<double>(n) - 1.0);
    const R4 alpha7 = vd::PCHI(chi3.value(), n66);
    *VNEW = vnew.value();
    *CHI3 = chi3.value();
    *N66 = n66;
    *ALPHA7 = alpha7.value();

    out.write(kRule);
    out.write("(2X,/,2X,'** ',A72,'**',/,2X)", vd::textArg(FMT, lenFMT));
    out.write("(3X,'VARIANCE-TO-MEAN RATIO TEST',/,5X,'Mean =',G13.6,5X,'Variance =',G20.7,5X,'N = ',I6,/,/,5X,'Variance/Mean Ratio (I) =',F10.3,'    (Eq','. 3.3)',/,8X,'Chi-squared =',F12.2,'   (with d.f.=',I6,')   (Eq.',' 3.4)',/,8X,'Probability of obtaining this value of chi-squared ','=',F9.5,/,12X,'under the H(o): Variance = Mean [Poisson]. ',/,2X)",
              xbar, var, n, vnew, chi3, n66, alpha7);
    out.write(kRule);
    out.write("(3X,5X,'NUMBER OF',12X,8HOBSERVED,9X,11HTHEORETICAL,/,3X,5X,'ORGANISMS COUNTED',4X,9HFREQUENCY,8X,9HFREQUENCY,/,49X,'(Poisson Distribution)')");
    for (int i = 0; i < ncl; ++i) {
      out.write("(1X,F16.0,F18.1,F18.3)", ax[i], f[i], fp[i]);
      fp5[i] = fp[i];
    }

    const R4 alpha8 = vd::PCHI(chi2.value(), ndf);
    *ALPHA8 = alpha8.value();
    out.write("(/,2X,'GOODNESS OF FIT TEST (using Chi-squared with no',' cells combined)',/,5X,'**Chi-squared =',F10.2,'  (with',I3,' degrees of freedom)',/,9X,'Probability of obtaining this value of chi-squared =',F7.5,/,12X,'under the H(o): Poisson fits observed data. ',/)",
              chi2, ndf, alpha8);
    out.write("(9X,'No. of cells with exp. freq. less than',' 1 =',I3,/,9X,'No. of cells with exp. freq. less than 5 =',I3)",
              n1, n5);
    out.write("(/,5X,'CHI-SQUARE CONTRIBUTION FROM EACH CLASS IN THE',' FREQUENCY TABLE')");
    for (int i = 0; i < ncl; ++i) {
      const double d = f[i] - fp[i];
      R4 contribution = d * d / fp[i];
      if (contribution < 0.005) contribution = 0.0;
      out.write("(17X,F10.2)", contribution);
    }

    // Pool the last classes, at most half of them, until the expected frequency of the
    // last cell reaches 3.
    std::int32_t ncom = 0;
    for (int step = 0; step < ncl / 2; ++step) {
      const int j = ncl - 1 - step;  // 0-based class; j - 1 >= 0 since step < ncl / 2
      if (fp5[j] >= 3.0) break;
      fp5[j - 1] += fp5[j];
      f5[j - 1] += f5[j];
      ++ncom;
    }
    const int pooled = ncl - ncom;
    if (pooled < 3) {
      out.write("(/,2X,'TOO FEW CLASSES TO CALCULATE CHI-SQUARE TEST',/,2X)");
      *NCOM = 0;
      *N1C = 0;
      *N5C = 0;
      *CHI4 = 0.0f;
      *NDF4 = 0;
      *NDF5 = 0;
      *ALPHA9 = 0.0f;
      *GWILL2 = 0.0f;
      *ALPHAX = 0.0f;
    } else {
      R4 chi4;
      std::int32_t cells = 0;
      // The pooled table's own counts of small expected frequencies; N1 and N5 keep those
      // of the table with no cells combined, which the report prints.
      std::int32_t n1c = 0, n5c = 0;
      CHISQ(f5, fp5, pooled, chi4, cells, n1c, n5c);
      *N1C = n1c;
      *N5C = n5c;
      ++ncom;
      const std::int32_t ndf4 = cells - 1;
      const R4 alpha9 = vd::PCHI(chi4.value(), ndf4);
      double g = 0.0, gwill = 0.0;
      GTEST(f5, fp5, pooled, xn, g, gwill);
      *NCOM = ncom;
      *CHI4 = chi4.value();
      *NDF4 = ndf4;
      *ALPHA9 = alpha9.value();
      if (ncom > 1) {
        const std::int32_t ndf5 = ndf4;
        const R4 gwill2 = gwill;
        const R4 alphax = vd::PCHI(gwill2.value(), ndf5);
        *NDF5 = ndf5;
        *GWILL2 = gwill2.value();
        *ALPHAX = alphax.value();
        out.write("(/,2X,'CHI-SQUARED TEST ON FREQUENCY TABLE ',2X,/,3X,'With last ',I2,' cells combined ','(so expected frequency > 3)',/,5X,'** Chi-squared =',F9.2,'   (with',I3,' d.f.)',/,9X,'Probability of obtaining this value of chi-squared ','=',F7.5,/,12X,'under the H(o)',/,5X,'** G-Tes','t of Williams =',F11.3,'  (',I3,' d.f.)',/,9X,'Probability of obtaining this value of chi-squared ','=',F7.5,/,12X,'under the H(o). ')",
                  ncom, chi4, ndf4, alpha9, gwill, ndf5, alphax);
      }
    }

    out.write("(/,3X,'ANALYSIS FINISHED.  ',/,2X,68(1H=),/,2X,/,2X,'** ',A72,'**',/,2X,68(1H=),/,2X)", title);
  });
}
