// Sampling from a negative binomial distribution. The counts of a set of quadrats, as a
// list or a frequency table, are summarised; the variance-to-mean ratio is tested; the
// Morisita index (Eq. 4.26) and its standardized form (Eqs. 4.30 to 4.33) are computed;
// k is estimated by the method the sample calls for (zero frequency, Eq. 4.12; moments,
// Eq. 4.13; maximum likelihood or transformed variance, Eq. 4.14); the expected
// frequencies are tested for fit; and the mean gets confidence limits by a normal
// approximation or a transformation (Eqs. 4.20, 4.21, 13.3).
#include "KCLUMP.h"

#include <algorithm>
#include <cmath>

#include "deviation_sums.h"
#include "engine_frame.h"
#include "kclump_math.h"
#include "morisita.h"
#include "negbin.h"
#include "stat_tables.h"

namespace {

using kclump::ARC;
using kclump::TRI;
using vd::R4;

constexpr int kClasses = 4000;  // extent of X, F and FN; class i holds i - 1 organisms

constexpr const char* kRule = "(2X,68(1H=),/,2X)";
constexpr const char* kTitle = "(2X,'** ',A72,'**')";
constexpr const char* kNoEstimate = "(/,5X,'NO SUITABLE ESTIMATES OF k.  Execution terminated.',/,5X,'These data cannot be fitted to a Negative Binomial.',/,2X)";

// Equation printed beside k, by method: 1 zero frequency, 2 moments, 4 maximum
// likelihood or transformed variance.
constexpr float kEquation[4] = {4.12f, 4.13f, 4.14f, 4.14f};

using vd::nint;

// Everything the routines below read from the call.
struct Sample {
  const float* x;   // the counts (list) or class values (table)
  const float* f;   // observed frequencies by class
  bool table;
  R4 an;            // number of quadrats
  std::int32_t n;   // the same truncated
  R4 xbar;
  int ncl;          // classes in use, at most kClasses (may be below 1 with no data)
  const R4* fa;     // fa[i-1]: quadrats with more than i - 1 organisms
};

// The function whose root in k is the zero-frequency estimate (ntype 1) or the maximum
// likelihood estimate (any other ntype).
R4 ZF(double k, const Sample& s, int ntype) {
  if (ntype == 1) return vd::clog10(s.an / (s.an - s.fa[0])) - k * vd::clog10(s.xbar / k + 1.0);
  R4 sum;
  for (int i = 1; i <= s.ncl; ++i) sum += s.fa[i - 1] / (k + (i - 1));
  return sum - s.an * vd::clog(s.xbar / k + 1.0);
}

// Root of ZF from the start k0: steps of a fifth of k0 until the sign changes, then
// false position. False when there is no admissible root (xbar / k must stay above -1).
bool findRoot(double start, const Sample& s, int ntype, R4& k) {
  R4 k0 = start;
  R4 z0 = ZF(k0, s, ntype);
  R4 k1 = k0;
  if (z0 == 0.0) {
    k = k0;
    return true;
  }
  const R4 diff = z0 > 0.0 ? 0.2 * std::fabs(k0) : -0.2 * std::fabs(k0);
  R4 z1;
  bool bracketed = false;
  for (int step = 0; step < 100 && !bracketed; ++step) {
    k1 += diff;
    if (s.xbar / k1 <= -1.0) return false;
    z1 = ZF(k1, s, ntype);
    const double sign = static_cast<double>(z0) * z1;
    if (sign < 0.0) bracketed = true;
    else if (sign == 0.0) {
      k = k1;
      return true;
    }
  }
  if (!bracketed) return false;
  for (int evaluation = 1; evaluation <= 100; ++evaluation) {
    const R4 den = z1 - z0;
    if (std::fabs(den) < 0.0001 * std::fabs(z1)) return false;
    const R4 kk = (k0 * z1 - k1 * z0) / den;
    if (s.xbar / kk <= -1.0) return false;
    const R4 z = ZF(kk, s, ntype);
    if (std::fabs(z) < 0.0001) {
      k = kk;
      return true;
    }
    if (evaluation == 100) return false;
    const double sign = static_cast<double>(z) * z0;
    if (sign > 0.0) {
      k0 = kk;
      z0 = z;
    } else if (sign == 0.0) {
      k = kk;
      return true;
    } else {
      k1 = kk;
      z1 = z;
    }
  }
  return false;
}

// The transformed count: inverse hyperbolic sine (ntype 8) or log10(x + k/2).
double transformed(double x, double k, int ntype) {
  if (ntype == 8) return ARC(std::sqrt(std::max(0.0, (x + 0.375) / (k - 0.75))));
  return vd::clog10(x + k / 2.0);
}

// k at which the variance of the transformed counts matches its expected value
// (0.25 or 0.1886 times trigamma of k), moving k by 0.001 from its start. nosoln is 99
// when no match is found within 1000 steps.
void ZKK(R4& k, const Sample& s, int ntype, int& nosoln, R4& xnewk) {
  nosoln = 0;
  const double factor = ntype == 8 ? 0.25 : 0.1886;
  for (int iteration = 1;; ++iteration) {
    R4 sy, sy2;
    if (s.table) {
      for (int i = 0; i < kClasses; ++i) {
        if (s.f[i] == 0.0f) continue;
        const R4 y = transformed(s.x[i], k, ntype);
        sy += s.f[i] * y;
        sy2 += s.f[i] * y * y;
      }
    } else {
      const int n = vd::boundedCount(s.n, kClasses);
      for (int i = 0; i < n; ++i) {
        const R4 y = transformed(s.x[i], k, ntype);
        sy += y;
        sy2 += y * y;
      }
    }
    const R4 var = (sy2 - sy * sy / s.an) / (s.an - 1.0);
    const R4 tvar = factor * TRI(k);
    if (iteration == 1001) {
      if (std::fabs(var - tvar) > 0.01) nosoln = 99;
      else xnewk = k;
      return;
    }
    if (std::fabs(tvar - var) < 0.001) {
      xnewk = k;
      return;
    }
    if (tvar < var) k -= 0.001;
    else if (var < tvar) k += 0.001;
  }
}

// Chi-square of observed against expected over n classes, from the last class down:
// a class whose expected frequency, or that of the class below, is under 1 starts a cell
// that takes in the classes below until its expected total reaches 3.
void CHISQ2(const float* o, const float* e, int n, R4& chi2, std::int32_t& ndf, std::int32_t& n1, std::int32_t& n5) {
  chi2 = 0.0;
  n1 = 0;
  n5 = 0;
  std::int32_t cells = 0;
  int i = std::min(n, kClasses);
  while (i >= 1) {
    R4 oc = o[i - 1];
    R4 ec = e[i - 1];
    if (i >= 2 && (e[i - 1] < 1.0f || e[i - 2] < 1.0f)) {
      int j = i;
      do {
        --j;
        oc += o[j - 1];
        ec += e[j - 1];
      } while (ec < 3.0 && j > 1);
      i = j - 1;
    } else {
      --i;
    }
    ++cells;
    const double d = oc - ec;
    chi2 += d * d / ec;
    if (ec < 5.0) ++n5;
    if (ec < 1.0) ++n1;
  }
  ndf = cells - 1;
}

// Standardized Morisita coefficient from the number of quadrats, the total count and
// the index, against the 95 % chi-square quantiles for xn - 1 degrees of freedom.
void GILL(double xn, double sx, double xmor, R4& xip) {
  const std::int32_t n = vd::toInt(xn - 1.0);
  float chi1 = NAN, chi2 = NAN;
  if (n >= 0) vd::CHINEW(n, 2, chi1, chi2);
  xip = vd::standardizedMorisita(xn, sx, xmor, chi1, chi2);
}

// Confidence limits of the mean: normal approximation (method 1), inverse hyperbolic
// sine (2), log10(x + k/2) (3) or, with no k, log(x + 1) (4).
void CONF(vd::ReportWriter& out, const Sample& s, double var, double k, std::int32_t lcl, R4& tlc, R4& tuc,
          std::int32_t& itype) {
  const double an = s.an, xbar = s.xbar;
  int method;
  if (k > 499.999) method = 4;
  else if (an >= 30.0) method = 1;
  else if ((xbar <= 15.0 || k >= 5.0) && k > 0.75) method = 2;
  else method = 3;
  const char* label = vd::kLevelLabel[vd::levelIndex(lcl)];  // a code outside 1..3 reads as 90 %
  if (method != 4)
    out.write("(4X,'CONFIDENCE LIMITS FOR MEAN OF DISTRIBUTION',/,7X,A4,' Confidence Limits ',/,9X,'Sample Size =',F9.0,5X,'Observed Mean =',F12.5)",
              label, s.an, s.xbar);
  itype = method;
  const double t = vd::TEA2(method == 1 ? nint(an - 1.0) : vd::toInt(an - 1.0), lcl);

  if (method == 1) {
    const R4 se = vd::csqrt(var / an);
    tlc = xbar - t * se;
    if (tlc < 0.0) tlc = 0.0;
    tuc = xbar + t * se;
    out.write("(7X,'Normal Approximation for Large Samples',/,9X,A4,' Confidence Limits:',/,9X,'Lower Limit =',F14.4,'  , Upper Limit =',F14.4)",
              label, tlc, tuc);
    return;
  }

  // Transformed counts over every class, each class counted INT(F) times.
  double sy = 0.0, sy2 = 0.0;
  for (int j = 1; j <= kClasses; ++j) {
    if (!(s.f[j - 1] > 0.01)) continue;
    const double times = vd::toInt(s.f[j - 1]);
    const double x = j - 1;
    double y;
    if (method == 2) y = ARC(std::sqrt(std::max(0.0, (x + 0.375) / (k - 0.75))));
    else if (method == 3) y = vd::clog10(x + k / 2.0);
    else y = std::log(x + 1.0);
    sy += times * y;
    sy2 += times * y * y;
  }
  const double ybar = sy / an;
  R4 txbar;
  if (method == 2) {
    const double c = vd::csqrt(0.25 * TRI(k) / an);
    const double lower = ybar - c * t, upper = ybar + c * t;
    txbar = std::pow(std::sinh(ybar), 2) * (k - 0.75) - 0.375;
    tlc = (k - 0.75) * std::pow(std::sinh(lower), 2) - 0.375;
    tuc = (k - 0.75) * std::pow(std::sinh(upper), 2) - 0.375;
    out.write("(2X,'Inverse Hyperbolic Sine Transformation',' (transformed back to original scale)',/,8X,'Mean =',F14.4,/,8X,'Lower ',A4,' Confidence Limit =',F14.4,/,8X,'Upper Limit =',F14.4,2X,'(Eq. 4.21)')",
              txbar, label, tlc, tuc);
  } else if (method == 3) {
    const double c = vd::csqrt(0.1886 * TRI(k) / an);
    txbar = std::pow(10.0, ybar) - k / 2.0;
    tlc = std::pow(10.0, ybar - c * t) - k / 2.0;
    tuc = std::pow(10.0, ybar + c * t) - k / 2.0;
    out.write("(7X,'Log (X + (K/2)) Transformation',' (transformed back to original scale)',/,8X,'Mean =',F14.4,/,8X,'Lower ',A4,' Confidence Limit =',F14.4,/,8X,'Upper Limit =',F14.4,2X,'(Eq. 4.20)')",
              txbar, label, tlc, tuc);
  } else {
    const double s2 = (sy2 - sy * sy / an) / (an - 1.0);
    const double se = vd::csqrt(s2 / an);
    txbar = std::exp(ybar) - 1.0;
    tlc = std::exp(ybar - t * se) - 1.0;
    tuc = std::exp(ybar + t * se) - 1.0;
    out.write("(7X,'Log (X+1) Transformation',' (transformed back to original scale)',/,8X,'Mean =',F14.4,/,8X,'Lower ',A4,' Confidence Limit =',F14.4,/,8X,'Upper Limit =',F14.4,2X,'(Eq. 13.3)')",
              txbar, label, tlc, tuc);
  }
}

}  // namespace

VERDALIS_ENGINE_ENTRY KCLUMP(const char* FILEZ, std::int32_t* IDATA, float* X, float* F, std::int32_t* LCL, float* XBAR,
                             float* VAR, float* VNEW, float* CHI2, std::int32_t* NDF, float* ALPH8, float* MORIS,
                             float* XIP, float* FN, float* K, float* AN, float* CHI3, std::int32_t* NDF2, float* ALPH9,
                             std::int32_t* N1, std::int32_t* N5, std::int32_t* ITYPE, float* TLC, float* TUC,
                             std::int32_t* NOWORK, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    *NOWORK = 0;
    *ALPH8 = 0.0f;
    *ALPH9 = 0.0f;
    *CHI2 = 0.0f;
    *CHI3 = 0.0f;
    *NDF = 0;
    *NDF2 = 0;
    *N1 = 0;
    *N5 = 0;
    std::fill(FN, FN + kClasses, 0.0f);
    out.write(kRule);
    out.write("(2X,'NEGATIVE BINOMIAL DISTRIBUTION',/,5X,' (Program KCLUMP, Version 7.1)')");

    // Data summary. The class arrays hold counts 0 to 3999, the last class taking the
    // tail; counts that would need a class beyond them are refused.
    const bool table = *IDATA == 2;
    // The number of quadrats, the total count and the sum of squares about the mean, in
    // double.
    vd::DeviationSums counts;
    int ncl = 0;
    bool tooLarge = false;
    if (!table) {
      std::fill(F, F + kClasses, 0.0f);
      int count = 0;
      double largest = -990.0;
      while (count < kClasses && !(X[count] < -0.001)) {
        const double x = X[count];
        if (!(x < kClasses - 1.5)) tooLarge = true;  // NINT(x) + 2 > 4000, or not a number
        if (x > largest) largest = x;
        ++count;
      }
      if (!tooLarge) {
        for (int i = 0; i < count; ++i) {
          const double x = X[i];
          // A count between -0.001 and 0 is an empty quadrat.
          const int cls = std::max(1, vd::toInt(x + 1.0));
          F[cls - 1] += 1.0f;
        }
        counts = vd::deviationSums(count, [&](std::int32_t i) { return X[i]; });
        if (count > 0) ncl = nint(largest) + 2;
      }
    } else {
      std::int32_t maxx = -99;
      counts = vd::deviationSums(kClasses, [&](std::int32_t i) { return X[i]; }, [&](std::int32_t i) { return F[i]; });
      for (int i = 0; i < kClasses; ++i) {
        if (F[i] > 0.00001f) {
          const double v = static_cast<double>(X[i]) + 1.0;
          if (!(v < kClasses - 1.5)) tooLarge = true;  // NINT(v) + 2 > 4000, or not a number
          else maxx = std::max(maxx, nint(v));
        }
      }
      ncl = maxx + 2;
    }
    if (tooLarge) {
      out.write(kRule);
      out.write(kTitle, title);
      out.write("(/,5X,'Counts above',I5,' organisms per quadrat are beyond the capacity of this program.',/,5X,'Execution terminated.',/,2X)",
                static_cast<std::int32_t>(table ? kClasses - 3 : kClasses - 2));
      *NOWORK = 1;
      return;
    }

    const R4 an = counts.n;
    const R4 sx = counts.sum;

    // Classes with an observation, and the tail counts.
    std::int32_t filled = 0;
    for (int i = 0; i < kClasses; ++i)
      if (F[i] > 0.0f) ++filled;
    const std::int32_t n = vd::toInt(an);
    const bool nofreq = filled >= static_cast<std::int64_t>(n) - 5;
    static R4 fa[kClasses];  // kept in the library, like every working array; set afresh here
    std::fill(fa, fa + kClasses, R4());
    {
      R4 cumulative;
      for (int i = 1; i <= ncl; ++i) {
        cumulative += F[i - 1];
        fa[i - 1] = an - cumulative;
      }
    }

    const R4 xbar = counts.mean;
    const R4 var = counts.squares / (counts.n - 1.0);
    const R4 chi2 = var * (an - 1.0) / xbar;
    // In double, so a saturated count of quadrats cannot wrap round.
    const std::int32_t ndf = vd::toInt(static_cast<double>(n) - 1.0);
    const R4 vnew = var / xbar;
    *XBAR = xbar.value();
    *VAR = var.value();
    *CHI2 = chi2.value();
    *NDF = ndf;
    *VNEW = vnew.value();
    *AN = an.value();
    *MORIS = 0.0f;
    out.write(kRule);
    out.write(kTitle, title);
    out.write("(2X,'DESCRIPTIVE STATISTICS FOR DATA',/,4X,'Mean =',F12.4,4X,'Variance =',F14.5,/,4X,'Variance-','Mean Ratio =',F9.3,'    N =',I5)",
              xbar, var, vnew, n);

    if (var < 1.0e-10) {
      out.write("(3X,/,3X,'VARIANCE is zero !  Data cannot fit the negative ','binomial distribution.',/,3X,/,3X,'Execution terminated')");
      *NOWORK = 1;
      return;
    }

    // Variance-to-mean test and Morisita's index.
    const R4 moris = (counts.rawSquares - counts.sum) * counts.n / (counts.sum * counts.sum - counts.sum);
    R4 alph8 = vd::PCHI(chi2.value(), ndf);
    if (alph8 < 0.000005) alph8 = 0.0;
    *MORIS = moris.value();
    *ALPH8 = alph8.value();
    out.write(kRule);
    out.write("(2X,'Variance-Mean Ratio Test for Clumped Distribution :',/,5X,'Chi-squared =',F13.3,' with',I6,' D.F.',/,6X,'If significant,',' you have a clumped distribution.',/,6X,'Probability of getting ','this value of Chi-squared =',F8.5)",
              chi2, ndf, alph8);
    out.write("(/,5X,'Morisita',1H','s Index of Dispersion =',F8.3,'   (Eq. 4.26)')", moris);
    R4 xip = 0.0;
    GILL(an, sx, moris, xip);
    *XIP = xip.value();
    out.write("(5X,'Standardized Morisita Coefficient =',F8.4,'   (Eq. 4.30 to 4.33)')", xip);

    Sample s{X, F, table, an, n, xbar, std::min(ncl, kClasses), fa};

    // Choice of k.
    R4 k = 0.0;
    int ntype = 2;
    bool estimated = false;
    const R4 den = var - xbar;
    if (!(std::fabs(den) < 0.0001 * std::fabs(var))) {
      const R4 k0 = xbar * xbar / den;
      const R4 p0 = F[0] / an;
      if (!nofreq && an > 20.0) {
        ntype = 4;
        estimated = xbar / k0 > -1.0 && findRoot(k0, s, ntype, k);
      } else if (xbar < 10.0 && p0 > 0.333) {
        ntype = 1;
        estimated = xbar / k0 > -1.0 && findRoot(k0, s, ntype, k);
      } else {
        const R4 corrected = (xbar * xbar - var / an) / den;
        k = corrected;
        ntype = 2;
        estimated = true;
        int zkkType = 0;
        if (xbar <= 4.0) {
        } else if (xbar <= 15.0 && k > 2.0) {
          zkkType = 8;
        } else if (xbar > 15.0 && k > 2.0 && k < 5.0) {
          zkkType = 6;
        }
        if (zkkType != 0) {
          int nosoln = 0;
          R4 xnewk = 0.0;
          ZKK(k, s, zkkType, nosoln, xnewk);
          if (nosoln == 0) {
            k = xnewk;
            ntype = 4;
          } else {
            k = corrected;
            ntype = 2;
          }
        }
      }
    }

    bool noEstimateWritten = false;
    if (estimated) {
      vd::NEGBIN(s.ncl, n, xbar.value(), k.value(), FN);
      if (k < 0.0) {  // the data are more regular than random
        out.write(kNoEstimate);
        noEstimateWritten = true;
        estimated = false;
      }
    }

    if (estimated) {
      R4 chi3;
      std::int32_t ndf2 = 0, n1 = 0, n5 = 0;
      CHISQ2(F, FN, s.ncl, chi3, ndf2, n1, n5);
      ndf2 -= 2;
      if (an >= 20.0 && ncl <= 100) {
        out.write(kRule);
        out.write("(11X,'No. ORGANISMS',9X,'OBSERVED',8X,'THEORETICAL',/,11X,'IN QUADRAT',12X,'FREQUENCY',7X,'FREQUENCY-NEGATIVE',' BINOMIAL')");
        for (int i = 1; i <= ncl + 4; ++i)
          out.write("(6X,I12,3X,F18.1,F18.3)", static_cast<std::int32_t>(i - 1), F[i - 1], FN[i - 1]);
      }
      if (ndf2 < 1) {
        chi3 = 0.0;
        ndf2 = 0;
        n1 = 0;
        n5 = 0;
        out.write("(8X,'* SAMPLE SIZE TOO SMALL FOR CHI-SQUARED TEST FOR GOOD','NESS-OF-FIT *')");
      }
      *CHI3 = chi3.value();
      *NDF2 = ndf2;
      *N1 = n1;
      *N5 = n5;
      out.write(kRule);
      out.write("(2X,'PARAMETERS OF NEGATIVE BIONOMIAL DISTRIBUTION',/,4X,/,4X,'Mean =',F10.4,6X,'Negative Binomial k =',F11.5,2X,'(Eq. ',F4.2,')',/,4X,'N =',F6.0)",
                xbar, k, kEquation[ntype - 1], an);
      if (an >= 20.0 && ndf2 >= 2) {
        R4 alph9 = vd::PCHI(chi3.value(), ndf2);
        if (alph9 < 0.000005) alph9 = 0.0;
        *ALPH9 = alph9.value();
        out.write("(/,4X,'Chi-squared =',F9.3,' with',I4,' D.F.    H(0): Negative binomial fits data.',/,7X,'No. of Cells with Expected Frequency less than 1 =',I4,/,7X,'No. of Cells with Expected Frequency less than 5 =',I4,/,7X,'Probability of getting this value under H(O) = ',F7.4)",
                  chi3, ndf2, n1, n5, alph9);
      }
    } else {
      *NOWORK = 1;
      if (!noEstimateWritten) out.write(kNoEstimate);
      k = 500.0;
    }
    *K = k.value();

    // Confidence limits of the mean.
    out.write(kRule);
    R4 tlc, tuc;
    std::int32_t itype = 0;
    CONF(out, s, var, k, *LCL, tlc, tuc, itype);
    *TLC = tlc.value();
    *TUC = tuc.value();
    *ITYPE = itype;
    out.write(kRule);
    out.write(kTitle, title);
  });
}
