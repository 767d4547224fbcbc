// SURVCOMP: likelihood ratio comparison of two exponential survival rates.
#include "SURVCOMP.h"

#include <cstdint>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

// Extent of each time array; the four group counts are held to it before a sum or listing reads an
// array.
constexpr std::int32_t kMaxTimes = 500;

// The running total is an R4 rather than a double, so it is rounded at each addition; n = 0 gives
// 0.
R4 sumOf(const float* t, std::int32_t n) {
  R4 s = 0.0;
  for (std::int32_t i = 0; i < n; ++i) s += t[i];
  return s;
}

// The log-likelihood part d ln(lambda) - T lambda of d deaths in time T at rate lambda;
// without deaths the first term is 0.
double logLikelihood(std::int32_t deaths, double time, double lambda) {
  // With no deaths the rate is 0 and its logarithm is not finite, so the term is left out instead
  // of multiplied by 0, which would turn the statistic into NaN.
  return (deaths > 0 ? deaths * vd::clog(lambda) : 0.0) - time * lambda;
}

}  // namespace

VERDALIS_ENGINE_ENTRY SURVCOMP(const char* FILEZ, float* XNN, std::int32_t* NC, std::int32_t* NUC, float* C1,
                               float* C2, float* D1, float* D2, float* LAM1A, float* LAM2A, float* CHI,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  (void)XNN;
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";
    out.write(kRule);
    out.write("(3X,'LIKELIHOOD RATIO TEST OF SURVIVAL RATES',/,3X,'  (Program SURVCOMP, Version 7.1)',/,3X)");

    // The held counts, not the caller's, go into the sums, the rates and the printed N.
    const std::int32_t nc1 = vd::boundedCount(NC[0], kMaxTimes), nc2 = vd::boundedCount(NC[1], kMaxTimes);
    const std::int32_t d1 = vd::boundedCount(NUC[0], kMaxTimes), d2 = vd::boundedCount(NUC[1], kMaxTimes);
    // Total time observed in each group, censored and uncensored.
    const double t1 = static_cast<double>(sumOf(C1, nc1)) + sumOf(D1, d1);
    const double t2 = static_cast<double>(sumOf(C2, nc2)) + sumOf(D2, d2);
    // Deaths 1, 2, 3 and a censored 4 give 3 / 10 = 0.3. A group with neither times nor deaths
    // gives 0 / 0, a NaN that carries into chi.
    const double lam1 = d1 / t1, lam2 = d2 / t2;
    // Pooled deaths over pooled time, not the mean of the two rates: 3 / 10 and 3 / 30 give 6 / 40
    // = 0.15.
    const double lamcom = (d1 + d2) / (t1 + t2);
    // -2 ln(L common / L separate), the likelihoods as sums of logarithms: their products
    // underflow with a few hundred deaths.
    const double separate = logLikelihood(d1, t1, lam1) + logLikelihood(d2, t2, lam2);
    const double common = logLikelihood(d1 + d2, t1 + t2, lamcom);
    // With rates 0.3, 0.1 and 0.15 the T lambda parts cancel (3 + 3 against 6), leaving 2 (3 ln
    // 0.3 + 3 ln 0.1 - 6 ln 0.15) = 1.726.
    const R4 chi = -2.0 * (common - separate);

    out.write("(3X,A72)", title);
    *LAM1A = R4(lam1).value();
    *LAM2A = R4(lam2).value();
    *CHI = chi.value();
    out.write("(5X,'FINITE DEATH RATE per unit time ',4X,'(from',' Eq. 14.49)',/,8X,'Group # 1 :',F9.6,/,8X,"
              "'Group # 2 :',F9.6,/,/,5X,'CHI-SQUARED =',F9.3,'    (d.f.= 1)  (Eq. 14.53)')",
              lam1, lam2, chi);
    // Held as R4 like chi, so both sides are rounded alike and a statistic of exactly 3.84
    // rejects.
    const R4 critical = 3.84;
    // A NaN chi fails both this test and the one below, so no decision is printed.
    if (chi >= critical) {
      out.write("(8X,'REJECT Null Hypothesis (Equal Survival in the two ','groups)',/,9X,' at the 5% level.')");
      // The lower death rate means the better survival.
      if (lam1 < lam2) out.write("(8X,'GROUP 1 has a higher survival rate than GROUP 2. ')");
      if (lam1 > lam2) out.write("(8X,'GROUP 2 has a higher survival rate than GROUP 1. ')");
    } else if (chi < critical) {
      out.write("(8X,'ACCEPT Null Hypothesis (Equal Survival in the two ','groups)',/,9X,' at the 5% level.')");
    }
    out.write("(/,5X,'NOTE: This method assumes a specific survival ','distribution model (like',/,12X,'the "
              "exponential) for both ','samples.  Sample size should be large',/,12X,'(> 50 in total),',' and less "
              "than 20% of the observations',/,12X,'should be censored.')");
    out.write(kRule);

    constexpr const char* kDeaths =
        "(6X,'Group #',I2,' - Uncensored Individuals (Deaths)','   N =',I4,/,1(14X,10F6.0))";
    // Ten times go on a line, the last group of the format repeating as needed; an empty list
    // leaves a blank line.
    out.write("(/,2X,'LISTING OF RAW DATA OF SURVIVAL TIMES',/,2X,'** ',A72,/,6X,'Group #',I2,' - Censored "
              "Individuals   N =',I4,/,1(14X,10F6.0))",
              title, 1, nc1, vd::run(C1, nc1));
    out.write(kDeaths, 1, d1, vd::run(D1, d1));
    out.write("(2X,/,2X,68(1H-))");
    out.write("(6X,'Group #',I2,' - Censored Individuals   N =',I4,/,1(14X,10F6.0))", 2, nc2, vd::run(C2, nc2));
    out.write(kDeaths, 2, d2, vd::run(D2, d2));
    out.write(kRule);
  });
}
