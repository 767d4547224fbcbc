// MRTWO: Petersen estimate of a closed population (Eq. 2.2 and 2.3) with its
// confidence limits: normal approximation (Eq. 2.4), binomial limits of the proportion
// marked, Poisson limits from Table 2.1, or the normal approximation to the Poisson.
#include "MRTWO.h"

#include <cmath>
#include <limits>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Normal deviates and labels by confidence code.
constexpr float kZZZ[3] = {1.647f, 1.960f, 2.576f};

// Row of the per-level tables for a confidence code. Codes other than 2 and 3 take the
// 90 % row, as the Poisson table does, so the label always names the level the limits
// were computed at.
int level(std::int32_t code) { return vd::levelIndex(code); }

// Bounds of the F-value search. Whole-number counts never come near them (the largest F
// needed is below 20000); they only stop a search that cannot succeed.
constexpr int kMaxCoarseSteps = 400000;
constexpr int kMaxRefineRounds = 10000;

// Upper-tail probability of the F distribution when both degrees of freedom are odd and
// one of them is above 40 (counts that are not whole numbers). The same series as for
// small odd degrees of freedom, in double precision, with the gamma ratio from lgamma
// (the factorial and z^z of the small case would overflow here).
double oddTailLarge(double d1, double d2, double f) {
  const double pi = 3.14159265358979323846;
  const double t = std::atan(vd::csqrt(d1 * f / d2));
  const double st = std::sin(t);
  const double ct = std::cos(t);
  double a;
  if (d2 == 1.0) {
    a = 2.0 * t / pi;
  } else {
    double sum = 0.0, cj = 2.0 / 3.0, cpow = ct * ct * ct;
    for (int j = 3; j <= vd::toInt(d2) - 2; j += 2) {
      sum += cj * cpow;
      cj = cj * (j + 1.0) / (j + 2.0);
      cpow *= ct * ct;
    }
    a = 2.0 * (t + st * (ct + sum)) / pi;
  }
  double b = 0.0;
  if (d1 != 1.0) {
    const double g = std::exp(std::lgamma((d2 + 1.0) / 2.0) - std::lgamma(d2 / 2.0));
    double sum = 1.0, dk = (d2 + 1.0) / 3.0, spow = st * st;
    for (int k = 2; k <= vd::toInt(d1) - 3; k += 2) {
      sum += dk * spow;
      dk = dk * (d2 + k + 1.0) / (k + 3.0);
      spow *= st * st;
    }
    b = (2.0 / std::sqrt(pi)) * g * st * std::pow(ct, d2) * sum;
  }
  return 1.0 - a + b;
}

// The series of an even number of degrees of freedom `even` in double precision:
// (1 + sum over k = 2, 4, ..., even - 2 of u^(k/2) prod((k + other - 2) / k)) w^(other / 2).
// Used when the 32-bit sum overflows: with counts that are not whole, the series may
// have to run over the larger number of degrees of freedom, and its terms then pass the
// 32-bit range while the product with w^(other/2) is still a probability.
double evenSeriesWide(double other, double u, double w, double even) {
  double sa = 0.0, sb = 0.0, s = 0.0;
  const int last = vd::toInt(even) - 2;
  for (int k = 2; k <= last; k += 2) {
    sa += std::log(k + other - 2.0);
    sb += std::log(static_cast<double>(k));
    s += std::pow(u, k / 2) * std::exp(sa - sb);
  }
  return (1.0 + s) * std::pow(w, other / 2.0);
}

// Upper-tail probability of the F distribution with d1 and d2 degrees of freedom at f,
// kept in 32-bit reals.
R4 ITERA(double d1, double d2, double f) {
  const R4 x = d2 / (d1 * f + d2);
  const bool even1 = vd::isEven(d1);
  const bool even2 = vd::isEven(d2);
  R4 q;
  if ((even1 && !even2) || (even1 && even2 && d1 <= d2)) {
    // Series in d1.
    if (d1 == 2.0) {
      q = vd::cpow(x, d2 / 2.0);
    } else {
      R4 sa = 0.0, sb = 0.0, s = 0.0;
      const int last = vd::toInt(d1) - 2;
      for (int k = 2; k <= last; k += 2) {
        sa += vd::clog(k + d2 - 2.0);
        sb += vd::clog(k);
        s += std::pow(1.0 - x, k / 2) * std::exp(sa - sb);
      }
      q = std::isinf(static_cast<double>(s)) ? evenSeriesWide(d2, 1.0 - x, x, d1)
                                             : (1.0 + s) * vd::cpow(x, d2 / 2.0);
    }
  } else if ((even2 && !even1) || (even1 && even2 && d1 > d2)) {
    // Series in d2.
    if (d2 == 2.0) {
      q = 1.0 - vd::cpow(1.0 - x, d1 / 2.0);
    } else {
      R4 sa = 0.0, sb = 0.0, s = 0.0;
      const int last = vd::toInt(d2) - 2;
      for (int k = 2; k <= last; k += 2) {
        sa += vd::clog(k + d1 - 2.0);
        sb += vd::clog(k);
        s += std::pow(static_cast<double>(x), k / 2) * std::exp(sa - sb);
      }
      q = std::isinf(static_cast<double>(s)) ? 1.0 - evenSeriesWide(d1, x, 1.0 - x, d2)
                                             : 1.0 - (1.0 + s) * vd::cpow(1.0 - x, d1 / 2.0);
    }
  } else if (d1 <= 40.0 && d2 <= 40.0) {
    // Both odd: Student-t integral and its correction term.
    constexpr float kPi = 3.14159f;
    constexpr float kTwoPi = 6.28318f;
    constexpr float kSqrtPi = 1.77245f;
    const R4 t = std::atan(vd::csqrt(d1 * f / d2));
    const R4 st = std::sin(t);
    const R4 ct = std::cos(t);
    R4 a;
    if (d2 == 1.0) {
      a = 2.0 * t / kPi;
    } else {
      R4 sum = 0.0;
      R4 cj = 2.0 / 3.0;
      const int last = vd::toInt(d2) - 2;
      for (int j = 3; j <= last; j += 2) {
        sum += cj * std::pow(static_cast<double>(ct), j);
        cj = cj * (j + 1.0) / (j + 2.0);
      }
      a = 2.0 * (t + st * (ct + sum)) / kPi;
    }
    R4 b = 0.0;
    if (d1 != 1.0) {
      // G = gamma((d2 + 1)/2) / gamma(d2/2).
      R4 num = 1.0;
      const int half = vd::toInt((d2 - 1.0) / 2.0);
      for (int i = 2; i <= half; ++i) num = num * i;
      const double h = d2 / 2.0;
      const R4 z = h + 5.0;
      const R4 gz = std::pow(static_cast<double>(z), static_cast<double>(z)) * std::sqrt(kTwoPi / z) *
                    std::exp(-z + 1.0 / (12.0 * z) - 1.0 / (360.0 * z * z * z));
      const R4 den = gz / (h * (h + 1.0) * (h + 2.0) * (h + 3.0) * (h + 4.0));
      const R4 g = num / den;
      R4 sum = 1.0;
      R4 dk = (d2 + 1.0) / 3.0;
      const int last = vd::toInt(d1) - 3;
      for (int k = 2; k <= last; k += 2) {
        sum += dk * std::pow(static_cast<double>(st), k);
        dk = dk * (d2 + k + 1.0) / (k + 3.0);
      }
      b = (2.0 / kSqrtPi) * g * st * std::pow(static_cast<double>(ct), vd::toInt(d2)) * sum;
    }
    q = 1.0 - a + b;
  } else {
    q = oddTailLarge(d1, d2, f);
  }
  return q;
}

// The F value whose upper-tail probability with n1 and n2 degrees of freedom is a1:
// a coarse search in steps of 0.5 from 1, then false position. With no degrees of
// freedom on either side the value is infinite.
R4 FVALUE(double a1, std::int32_t n1, std::int32_t n2) {
  if (n1 < 1 || n2 < 1) return kInf;
  const R4 d1 = n1;
  const R4 d2 = n2;
  R4 alpha = 1.0;
  R4 f = 0.5;
  R4 ap;
  int steps = 0;
  do {
    ap = alpha;
    f += 0.5;
    alpha = ITERA(d1, d2, f);
  } while (!(alpha <= a1) && ++steps < kMaxCoarseSteps);
  if (!(alpha <= a1)) return f;

  R4 f2 = f - 0.5;
  ap = ap - a1;
  R4 f1 = f + 0.01f;
  R4 aq = alpha - a1;
  for (int round = 0; round < kMaxRefineRounds; ++round) {
    f = f2 - ap / (ap - aq) * (f2 - f1);
    alpha = ITERA(d1, d2, f);
    const R4 q = alpha - a1;
    if (std::fabs(q) < 0.00001f) return f;
    if (aq * q >= 0.0) {
      f1 = f2;
      aq = ap;
      f2 = f;
      ap = q;
    } else {
      f2 = f;
      ap = q;
    }
  }
  return f;
}

// Binomial confidence limits of the proportion x/yn of marked animals, with the
// finite-population correction when sampling without replacement (kk = 1).
void NOMIAL(R4 x, R4 yn, R4& xll, R4& xul, R4 xn31, std::int32_t kk, std::int32_t lcl) {
  constexpr float kPP[3] = {0.05f, 0.025f, 0.005f};
  // F values for large samples: rows x >= 34, x >= 25, x >= 22.
  constexpr float kFTable[3][3] = {
      {1.42476f, 1.5766f, 1.917f}, {1.5176f, 1.711f, 2.169f}, {1.56679f, 1.7831f, 2.305f}};
  const int lv = level(lcl);
  const R4 pp = kPP[lv];

  // Lower limit.
  std::int32_t n1 = vd::toInt(2.0 * (yn - x + 1.0));
  std::int32_t n2 = vd::toInt(2.0 * x);
  R4 z;
  if (yn <= 125.0 || (yn < 200.0 && x < 34.0) || (yn < 400.0 && x < 25.0) || (yn < 600.0 && x < 22.0)) {
    z = FVALUE(pp, n1, n2);
  } else if (yn >= 126.0 && x >= 34.0) {
    z = kFTable[0][lv];
  } else if (yn >= 126.0 && x >= 25.0) {
    z = kFTable[1][lv];
  } else if (yn >= 126.0 && x >= 22.0) {
    z = kFTable[2][lv];
  } else {
    // Counts that are not whole numbers can fall between the table's rows.
    z = FVALUE(pp, n1, n2);
  }
  xll = std::isinf(static_cast<double>(z)) ? 0.0 : x / (x + (yn - x + 1.0) * z);

  // Upper limit; with no degrees of freedom left for the unmarked it is 1.
  n1 = vd::toInt(2.0 * x + 2.0);
  n2 = vd::toInt(2.0 * (yn - x));
  z = FVALUE(pp, n1, n2);
  xul = std::isinf(static_cast<double>(z)) ? 1.0 : (x + 1.0) * z / ((x + 1.0) * z + (yn - x));

  if (kk == 1) {
    const R4 tn = xn31;
    const double s = vd::csqrt(1.0 - yn / tn);
    xll = (x - 0.5) / yn - ((x - 0.5) / yn - xll) * s;
    const R4 z3 = x + x / yn;
    xul = z3 / yn + (xul - z3 / yn) * s;
  }
}

// Limits of a proportion observed as zero in a sample of yl: 0 and the upper limit.
void ZEROCONF(R4 yl, R4& xll, R4& xul, std::int32_t iprob) {
  constexpr float kUpper[20][3] = {
      {0.95f, 0.975f, 0.995f},      {0.776f, 0.842f, 0.929f},   {0.632f, 0.708f, 0.829f},
      {0.527f, 0.602f, 0.734f},     {0.451f, 0.522f, 0.653f},   {0.393f, 0.459f, 0.586f},
      {0.348f, 0.41f, 0.531f},      {0.312f, 0.369f, 0.484f},   {0.283f, 0.336f, 0.445f},
      {0.259f, 0.308f, 0.411f},     {0.238f, 0.285f, 0.382f},   {0.221f, 0.265f, 0.357f},
      {0.206f, 0.247f, 0.335f},     {0.1926f, 0.232f, 0.315f},  {0.181f, 0.218f, 0.2976f},
      {0.1707f, 0.206f, 0.282f},    {0.16156f, 0.195f, 0.268f}, {0.1533f, 0.185f, 0.255f},
      {0.14587f, 0.176f, 0.243f},   {0.1391f, 0.168f, 0.233f}};
  constexpr float kAMBAR[3] = {2.9957f, 3.6889f, 5.2983f};
  constexpr float kABAR[3] = {0.511f, 0.622f, 0.826f};
  constexpr float kBBAR[3] = {-0.985f, -1.22f, -1.826f};
  const int lv = level(iprob);
  xll = 0.0;
  const std::int32_t i = vd::toInt(yl);
  if (yl <= 20.1f) {
    // An empty sample says nothing about the proportion: its upper limit is 1.
    xul = (i >= 1 && i <= 20) ? kUpper[i - 1][lv] : 1.0f;
  } else {
    xul = (kAMBAR[lv] / yl) * (yl - kABAR[lv]) / (yl - kBBAR[lv]);
  }
}

}  // namespace

VERDALIS_ENGINE_ENTRY MRTWO(const char* FILEZ, float* XM, float* C, float* R, std::int32_t* K, std::int32_t* LCL,
                            float* XN2, float* XLL, float* XUL, const char* FMT, std::int32_t lenFILEZ,
                            std::int32_t lenFMT) {
  *XLL = 0.0f;
  *XUL = 0.0f;
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    const double xm = *XM;
    const double c = *C;
    R4 r = *R;
    const std::int32_t k = *K;
    const std::int32_t lcl = *LCL;
    const int lv = level(lcl);
    const char* label = vd::kLevelLabel[lv];
    const double zzz = kZZZ[lv];

    out.write("(2X,/,2X,68(1H=),/,2X)");
    out.write("(2X,'PETERSEN METHOD OF POPULATION ESTIMATION',/,2X,'   (Program MRTWO, Version 7.1)',/,2X)");

    double xn;
    if (k == 1) {
      xn = (xm + 1.0) * (c + 1.0) / (r + 1.0) - 1.0;  // Eq. 2.2
    } else {
      xn = xm * (c + 1.0) / (r + 1.0);  // Eq. 2.3
    }

    out.write("(2X,/,2X,68(1H=),/,2X)");
    out.write(
        "(2X,'** ',A72,/,/,10X,'Input data: No. Marked at Time 1 = ',F12.0,/,22X,'Total No. Caught at Time 2 = ',"
        "F12.0,/,22X,'No. Marked and Recaptured at Time 2 = ',F12.0,/,/,10X,'ESTIMATED POPULATION SIZE = ',F15.2)",
        title, *XM, *C, r, xn);
    const R4 xn31 = xn;
    if (k == 1) out.write("(10X,'(Sampling Without Replacement - Eq. 2.2)')");
    if (k == 2) out.write("(10X,'(Sampling With Replacement - Eq. 2.3)')");

    // Normal approximation (Eq. 2.4), always computed.
    const R4 pee = r / c;
    const R4 rrxm = (k == 2) ? 0.0 : r / xm;
    const double sn = pee * (1.0 - rrxm) * (1.0 - pee) / (c - 1.0);
    const double sd = zzz * vd::csqrt(sn) + 1.0 / (2.0 * c);
    R4 xll = xm / (pee + sd);
    R4 xul = xm / (pee - sd);

    // The proportion marked is compared as the 32-bit value it is stored in.
    const bool large = pee > 0.1f;
    if (large && r >= 50.0) {
      out.write(
          "(/,10X,'** NORMAL APPROXIMATION - LARGE SAMPLES ONLY **',/,15X,'Lower ',A4,' Confidence Limit = ',F15.2,/,"
          "15X,'Upper ',A4,' Confidence Limit = ',F15.2,'  (Eq. 2.4)')",
          label, xll, label, xul);
    } else if (large) {
      // Binomial limits of the proportion marked.
      out.write("(/,10X,'BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **')");
      R4 a82 = 0.0, z82 = 0.0;
      if (pee > 0.999999f) {
        // Every animal caught at time 2 was marked: the proportion unmarked is zero.
        ZEROCONF(c, xll, xul, lcl);
        a82 = 1.0 - xul;
        z82 = 1.0;
      } else {
        NOMIAL(r, c, a82, z82, xn31, k, lcl);
      }
      xll = xm / z82;
      xul = xm / a82;
      out.write(
          "(15X,'-Lower ',A4,' Confidence Limit = ',F15.2,/,15X,'Upper ',A4,' Confidence Limit = ',F15.2)", label,
          xll, label, xul);
    } else if (r <= 50.0) {
      // Poisson limits from Table 2.1; the limits use the Eq. 2.2 form whatever K is.
      out.write("(/,10X,'POISSON APPROXIMATION - SMALL SAMPLES')");
      const std::int32_t m = vd::toInt(r);
      float xlow = 0.0f, xhigh = 0.0f;
      vd::POISSO3(m, xlow, xhigh, lcl);
      r = xhigh;
      xll = (xm + 1.0) * (c + 1.0) / (r + 1.0) - 1.0;
      out.write("(15X,'---Lower ',A4,' Conf. Limit =',F13.2)", label, xll);
      r = xlow;
      xul = (xm + 1.0) * (c + 1.0) / (r + 1.0) - 1.0;
      out.write("(15X,'---Upper ',A4,' Conf. Limit =',F13.2,/,26X,' (From ','Table 2.1)')", label, xul);
    } else {
      // Normal approximation to the Poisson; the finite-population term uses C/N.
      const double ppp = zzz * vd::csqrt(pee * (1.0 - c / xn) * (1.0 - pee) / (c - 1.0)) + 1.0 / (2.0 * c);
      const R4 peu = c * (pee + ppp);
      const R4 pel = c * (pee - ppp);
      r = peu;
      xll = xm * c / r;
      out.write("(/,10X,'NORMAL APPROXIMATION TO POISSON',/,15X,'Lower ',A4,' Confidence Limit =',F13.2)", label,
                xll);
      r = pel;
      xul = xm * c / r;
      out.write("(15X,'Upper ',A4,' Confidence Limit =',F13.2)", label, xul);
    }

    out.write("(2X,/,2X,68(1H=),/,2X)");
    run.closeReport();

    *R = r.value();
    *XLL = xll.value();
    *XUL = xul.value();
    *XN2 = static_cast<float>(xn);
  });
}
