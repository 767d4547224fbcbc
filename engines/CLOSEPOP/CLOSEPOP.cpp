// CLOSEPOP: closed-population estimates from the frequencies of capture. Every real
// quantity is a 32-bit value (vd::R4), rounded each time it is stored.
#include "CLOSEPOP.h"

#include <algorithm>
#include <cmath>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kMaxClasses = 100;
constexpr std::int32_t kTitleLength = 255;

constexpr float kNormalDeviate[3] = {1.647f, 1.96f, 2.576f};

// Search for the zero-truncated Poisson mean: steps of 0.001 from the observed mean. The
// cap lies far beyond any valid search (a mean of at most 100 needs under 10^5 steps).
constexpr double kPoissonStep = 0.001f;
constexpr int kPoissonStepCap = 1000000;

constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kClassLine = "(2X,I10,8X,F10.0,9X,F12.3)";

// Stirling's series for ln Gamma(x); the constant cancels in the differences taken here.
R4 lgam(double x) {
  return (x - 0.5) * vd::clog(x) - x + static_cast<double>(0.91767f) + 1.0 / (12.0 * x) -
         1.0 / (360.0 * x * x * x);
}

// ln Gamma(k) for the exponent k. The series is good from 1 up, but below 1 it falls off
// fast (ln Gamma(0.5) 0.009 low, ln Gamma(0.2) 0.25 low), so a small k is first carried up
// past 7 by Gamma(x) = Gamma(x + 1) / x.
R4 lgamExponent(double k) {
  if (!(k > 0.0) || k >= 1.0) return lgam(k);
  double x = k, logProduct = 0.0;
  while (x < 7.0) {
    logProduct += std::log(x);
    x += 1.0;
  }
  return static_cast<double>(lgam(x)) - logProduct;
}

void chao(vd::ReportWriter& out, std::int32_t n, R4 s, const float* freq, std::int32_t lcl, float* CHAON,
          float* XLL, float* XUL, float* CHAON2, float* XL4, float* XU4) {
  const int lv = vd::levelIndex(lcl);
  const R4 z = kNormalDeviate[lv];
  const double f1 = freq[0], f2 = freq[1], f3 = freq[2];
  if (f2 <= 0.0) {
    out.write("(/,2X,'NO ANIMALS CAUGHT TWICE!  Chao',1H','s formulae impossible to use.',/,2X)");
    return;
  }
  const R4 chaon = f1 * f1 / (2.0 * f2) + s;
  const R4 t = static_cast<double>(n);
  const R4 a1 = t * f1, b1 = 2.0 * f2, c1 = t * f2, d1 = 3.0 * f3, e1 = 3.0 * f1 * f3, g1 = 2.0 * f2 * f2;
  R4 chaon2;
  // The modified estimator needs both of its factors above 0 (t f1 > 2 f2, t f2 > 3 f3): at
  // 0 it would be 0 / 0 or infinite, and the moment estimator stands as it does below 0.
  if (a1 <= b1 || c1 <= d1 || e1 < g1)
    chaon2 = chaon;
  else
    chaon2 = (f1 * f1 / b1) * ((1.0 - b1 / a1) / (1.0 - d1 / c1)) + s;
  const R4 dd = (1.0 - b1 / a1) / (1.0 - d1 / c1);
  const R4 a = f1 / f2;
  const double a2 = static_cast<double>(a) * a, a3 = a2 * a, a4 = a3 * a;
  const R4 varn = f2 * (a4 / 4.0 + a3 + a2 / 2.0);
  const R4 varn2 = f2 * (a4 * dd * dd / 4.0 + a3 * dd * dd + a2 * dd / 2.0);
  const double excess = chaon - s, excess2 = chaon2 - s;
  const R4 k = std::exp(z * vd::csqrt(vd::clog(1.0 + varn / (excess * excess))));
  const R4 xll = s + excess / k, xul = s + excess * k;
  const R4 k2 = std::exp(z * vd::csqrt(vd::clog(1.0 + varn2 / (excess2 * excess2))));
  const R4 xl4 = s + excess2 / k2, xu4 = s + excess2 * k2;
  *CHAON = chaon.value();
  *XLL = xll.value();
  *XUL = xul.value();
  *CHAON2 = chaon2.value();
  *XL4 = xl4.value();
  *XU4 = xu4.value();
  out.write("(/,2X,'** CHAO',1H','S METHOD',/,5X,'Population Size =',F13.2,' (Moment Estimator)',/,/,7X,A4,' Confidence Limits =',F13.2,' to',F13.2,/,2X,30(2H. ),/,5X,'Population Size =',F13.2,' (Modified Moment Estimator)',/,7X,A4,' Confidence Limits =',F13.2,' to',F13.2,/,2X)",
            chaon, vd::kLevelLabel[lv], xll, xul, chaon2, vd::kLevelLabel[lv], xl4, xu4);
}

}  // namespace

VERDALIS_ENGINE_ENTRY CLOSEPOP(const char* FILEZ, const std::int32_t* N, const float* FREQ,
                               const std::int32_t* LCL, float* TOT, float* AV2, float* W, float* R, float* EXFREQ,
                               float* TOT2, float* Q, float* EGFREQ, float* TOT3, float* TMEAN, float* EPFREQ,
                               float* CHAON, float* XLL, float* XUL, float* CHAON2, float* XL4, float* XU4,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, std::min(lenFMT, kTitleLength));
    const std::int32_t n = vd::boundedCount(*N, kMaxClasses);
    for (float* o : {TOT, AV2, W, R, TOT2, Q, TOT3, TMEAN, CHAON, XLL, XUL, CHAON2, XL4, XU4}) *o = 0.0f;
    std::fill(EXFREQ, EXFREQ + kMaxClasses, 0.0f);
    std::fill(EGFREQ, EGFREQ + kMaxClasses, 0.0f);
    std::fill(EPFREQ, EPFREQ + kMaxClasses, 0.0f);

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(/,2X,'POPULATION ESTIMATION FROM FREQUENCY OF CAPTURE',/,5X,' (Program CLOSEPOP, Ver','sion 7.1)',/,/,2X,68(1H=),/,2X)");

    // Animals caught at least once, total captures, and the sum of squares.
    R4 s = 0.0, si = 0.0, si2 = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double fi = FREQ[i - 1];
      const double x = static_cast<double>(R4(i));
      s += fi;
      si += x * fi;
      si2 += x * x * fi;
    }
    const double f1 = FREQ[0];

    // Negative binomial with the zero class missing.
    const R4 m = si / s;
    const R4 v = (si2 - si * si / s) / (s - 1.0);
    const R4 av2 = m - v * f1 / (m * (s - f1));
    const R4 tot = si / av2;
    const R4 w = (m / v) * (1.0 - f1 / s);
    const R4 k = (m * w - f1 / s) / (1.0 - w);
    *AV2 = av2.value();
    *TOT = tot.value();
    *W = w.value();
    *R = k.value();
    out.write(kRule);
    out.write("(2X,/,2X,A72)", title);
    out.write("(/,2X,'** NEGATIVE BINOMIAL ESTIMATES:',/,5X,'Estimated ','Population Size = ',F12.2,/,5X,'Mean of Complete Distribution =',F10.4,/,5X,'W =',F12.6,5X,'  K =',F12.6,/,/,5X,'Observed and Expect','ed Frequencies for Negative Binomial:',/,5X,'No. Captures',5X,'Observed Freq.',5X,'Expected Freq.')",
              tot, av2, w, k);
    if (k < 0.0) {
      out.write("(/,2X,'* UNABLE TO FIT A NEGATIVE BINOMIAL TO THESE DATA *')");
    } else {
      const double wk = vd::cpow(w, k);
      const R4 lgamK = lgamExponent(k);
      // i! as a 32-bit running product; past 34! that overflows, and the 64-bit product
      // carries on so the far classes keep their values.
      R4 fact = 1.0;
      double fact64 = 1.0;
      for (int i = 1; i <= n; ++i) {
        fact *= i;
        fact64 *= i;
        const double divisor = std::isfinite(fact.value()) ? static_cast<double>(fact) : fact64;
        const R4 zi = i + static_cast<double>(k);
        const R4 ex = wk * s * std::exp(lgam(zi) - lgamK) * std::pow(1.0 - w, i) / ((1.0 - wk) * divisor);
        EXFREQ[i - 1] = ex.value();
        out.write(kClassLine, std::int32_t{i}, FREQ[i - 1], ex);
      }
    }

    // Geometric.
    const R4 tot2 = (si - 1.0) * s / (si - s);
    const R4 q = (si - s) / (si - 1.0);
    *TOT2 = tot2.value();
    *Q = q.value();
    out.write(kRule);
    out.write("(/,2X,'** GEOMETRIC DISTRIBUTION ESTIMATES:',/,4X,'Estimated',' Population Size = ',F12.2,/,4X,'Q = ',F6.4,' (Probability that',' a given indiv. will be captured at least once)')",
              tot2, q);
    out.write("(/,5X,'Observed and Expected Frequencies for Geometric:',/,5X,'No. Captures',5X,'Observed Freq.',5X,'Expected Freq.')");
    for (int i = 1; i <= n; ++i) {
      const R4 eg = (1.0 - q) * tot2 * std::pow(static_cast<double>(q), i);
      EGFREQ[i - 1] = eg.value();
      out.write(kClassLine, std::int32_t{i}, FREQ[i - 1], eg);
    }
    out.write(kRule);

    // Poisson with the zero class missing: step the mean down from m until
    // mean / (1 - e^-mean) no longer exceeds m.
    R4 tmean = m;
    bool ended = false;
    for (int step = 0; step < kPoissonStepCap; ++step) {
      tmean -= kPoissonStep;
      const R4 e = tmean / (1.0 - std::exp(-static_cast<double>(tmean)));
      if (e <= m) {
        ended = true;
        break;
      }
    }
    if (!ended || !(tmean > 0.0)) {
      // With no animal (or too few) caught more than once the search runs below zero.
      out.write("(/,2X,'** POISSON DISTRIBUTION ESTIMATES:',/,/,2X,'* UNABLE TO FIT A POISSON DISTRIBUTION TO THESE DATA *',/,5X,'(Too few animals were caught more than once.)')");
    } else {
      const R4 tot3 = si / tmean;
      *TMEAN = tmean.value();
      *TOT3 = tot3.value();
      out.write("(/,2X,'** POISSON DISTRIBUTION ESTIMATES:',/,5X,'Estimated',' Population Size =',F13.2,/,5X,'Mean of Complete Distribution =',F10.5)",
                tot3, tmean);
      out.write("(/,5X,'Observed and Expected Frequencies for Poisson:',/,5X,'No. Captures',5X,'Observed Freq.',5X,'Expected Freq.')");
      R4 p = tot3 * std::exp(-static_cast<double>(tmean));
      for (int i = 1; i <= n; ++i) {
        p = p * tmean / i;
        EPFREQ[i - 1] = p.value();
        out.write(kClassLine, std::int32_t{i}, FREQ[i - 1], p);
      }
    }
    out.write(kRule);

    chao(out, n, s, FREQ, *LCL, CHAON, XLL, XUL, CHAON2, XL4, XU4);
    out.write(kRule);
  });
}
