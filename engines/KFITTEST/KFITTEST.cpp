// Goodness of fit to the negative binomial: Anscombe's U statistic (variance against its
// expected value, Eqs. 4.16, 4.17) or T statistic (third moment, Eqs. 4.18, 4.19).
#include "KFITTEST.h"

#include <cmath>

#include "engine_frame.h"

namespace {
// F is read up to F[499], so the caller's array must hold at least 500 entries when T is chosen,
// and counts beyond class 499 add nothing.
constexpr int kClassesSummed = 500;  // classes 0 to 499 enter the T sums
constexpr int kClassesListed = 21;   // classes 0 to 20 are listed

// The rule with the title under it (also written, without the title, at the top).
constexpr const char* kRuleTitle = "(1X,68(1H=),/,2X,A72,/,2X)";
constexpr const char* kRule = "(1X,68(1H=))";
}  // namespace

VERDALIS_ENGINE_ENTRY KFITTEST(const char* FILEZ, std::int32_t* ITEST, float* XN, float* X, float* SS, float* XK,
                               float* F, float* T, float* U, float* SETT, float* SEU, float* A, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    using vd::R4;
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    // With no value for A72 the format stops there, after the slash has begun a new line, which
    // leaves the rule and an empty line.
    out.write(kRuleTitle);
    out.write("(2X,'TESTING GOODNESS-OF-FIT TO THE NEGATIVE',' BINOMIAL DISTRIBUTION',/,3X,'(Program KFITTEST, Version 7.2)',/)");
    out.write(kRuleTitle, title);

    const double xn = *XN, x = *X, ss = *SS, xk = *XK;
    const R4 a = x / xk;
    // b is the expected variance over the mean, since x + x * x / k = x * b. Mean 2 and k 1 give a
    // = 2, b = 3 and an expected variance of 6.
    const R4 b = a + 1.0;
    const double lnb = vd::clog(b);

    if (*ITEST != 2) {
      const R4 u = ss - (x + x * x / xk);
      const double d = b * lnb - a;
      const double a2 = a * a;
      // x / a gives k back, so the power is b^(k + 1). Mean 2 and k 1 give 3^2 - (3 + 2) = 4 for
      // the last factor.
      const R4 c = b * (a2 * a2) / (d * d) * (vd::cpow(b, x / a + 1.0) - (b + x));
      const R4 e = ((lnb * (b * b) - a * (2.0 * a + 1.0)) / d) * b * (a + x) * 2.0 * x;
      const R4 seu = vd::csqrt((c + e) / xn);
      // The sign is dropped here, so A tells the size of the departure and U its direction.
      const R4 ratio = std::fabs(u / seu);
      *U = u.value();
      *SEU = seu.value();
      *A = ratio.value();
      out.write("(/,3X,'For this sample with N =',F10.0,/,3X,'With Mean =',F15.4,', With Variance =',F15.5,/,3X,'and Exponent k =',F15.4,/,/,4X,'U-Statistic =',F10.3,'   (Eq. 4.16)',/,/,4X,'Standard Error of U =',F15.4,'   (Eq. 4.17)',/,/,4X,'U is',F6.1,' times its Standard Error.')",
                *XN, *X, *SS, *XK, u, seu, ratio);
      out.write(kRule);
      out.write(kRule);
      // Leaves only the lambda. F is not read on this path.
      return;
    }

    // Raw moments of the frequency table about zero, summed in 32 bits.
    R4 s1, s2, s3;
    for (int i = 1; i <= kClassesSummed; ++i) {
      const double xi = i - 1;
      const double fi = F[i - 1];
      s1 += xi * fi;
      s2 += xi * xi * fi;
      s3 += xi * xi * xi * fi;
    }
    // The bracket over N is the third central moment, provided s1 = N * x, which lets the -N * x^3
    // term merge into the s1 term. The expected moment is then subtracted: with all frequencies
    // zero, mean 3.2 and variance 9.5, t = 0 - 9.5 * (19 / 3.2 - 1) = -46.90625.
    const R4 t = (s3 - 3.0 * x * s2 + 2.0 * (x * x) * s1) / xn - ss * (2.0 * ss / x - 1.0);
    const R4 sett = vd::csqrt((b * b * (a + x) * 2.0 * x * (3.0 * x * b + 2.0 * a * (3.0 + 5.0 * a))) / xn);
    const R4 ratio = std::fabs(t / sett);
    *T = t.value();
    *SETT = sett.value();
    *A = ratio.value();
    out.write("(/,3X,'For this sample with N =',F10.0,/,3X,'With Mean =',F15.4,', With Variance =',F15.5,/,3X,'and Exponent k =',F15.4,/,/,4X,'T-Statistic =',F10.3,'   (Eq. 4.18)',/,/,4X,'Standard Error of T =',F15.4,'   (Eq. 4.19)',/,/,4X,'T is',F6.1,' times its Standard Error.')",
              *XN, *X, *SS, *XK, t, sett, ratio);
    out.write(kRule);
    out.write("(1X,/,11X,'INPUT DATA: FREQUENCY DISTRIBUTION',' (for classes 0 to 20)',/,11X,'No. ORGANISMS',9X,'OBSERVED',/,11X,'IN QUADRAT',12X,'FREQUENCY')");
    for (int i = 1; i <= kClassesListed; ++i) out.write("(6X,I12,3X,F18.1)", static_cast<std::int32_t>(i - 1), F[i - 1]);
    out.write(kRule);
  });
}
