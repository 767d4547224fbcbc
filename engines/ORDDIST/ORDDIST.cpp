// Ordered distance (Eq. 5.30 - 5.33) and variable area transect (Eq. 5.34 - 5.36)
// density estimates.
#include "ORDDIST.h"

#include <algorithm>
#include <cmath>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

// Estimates population density from distances to a third organism or from searched strip lengths,
// prints the results and hands them back through pointers. ORDDIST opens the report and sums the
// samples and their squares once, then I74 picks one of two branches that work from those sums.
// The transect branch also takes chi-square limits from CHINEW and runs a pattern test against the
// critical value from XKSDMX. Each branch assigns its results after its last write, and the two
// fill different sets of arguments: the variance and standard errors belong to ordered distance,
// the test values to the transect.
constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kHeader = "(/,2X,'PLOTLESS SAMPLING METHODS',/,4X,' (Program ORDDIST',', Version 7.2)')";

// Ordered distance
constexpr const char* kOrderedData =
    "(/,3X,'ORDERED DISTANCE ESTIMATOR ',/,/,2X,'** ',A72,'**',/,/,5X,"
    "'Mean Point to Third Organism Distance for all data =',F13.3,/,8X,'Standard Deviation =',F12.3,/,8X,"
    "'Standard Error =',F12.3,/,8X,'Sample Size = ',I4,' points')";
constexpr const char* kOrderedDensity =
    "(3X,'Total Population Density (OD3C)) =',F20.6,'   (Equation 5.30)',/,8X,"
    "'If distances are in meters, density =',F12.2,' per hectare',/,44X,'(',F12.2,' per acre)')";
constexpr const char* kOrderedVariance =
    "(3X,'Variance of Density =',F22.11,'   (Eq. 5.31)',/,3X,'Standard Error of N(P) =',F17.8)";
constexpr const char* kOrderedLimits =
    "(5X,A4,' Confidence Limits-',/,10X,'Lower Limit =',F15.6,'    (Eq. 5.32)',/,10X,'Upper Limit =',F15.6,"
    "'    (Eq. 5.33)')";
// Both methods use this format. It expects the lower and upper limit per hectare first, then the
// same pair per acre.
constexpr const char* kLimitsConverted =
    "(5X,'For these confidence limits: if distances are in ','meters,',/,10X,'density is ',F12.2,' to ',"
    "F12.2,' per hectare',/,19X,'(or',F12.2,' to ',F12.2,' per acre)')";

// Variable area transect
constexpr const char* kTransectData =
    "(/,3X,'VARIABLE AREA TRANSECT ESTIMATOR ',/,/,2X,'** ',A72,'**',/,/,5X,'Width of transect searched =',"
    "F10.2,8X,'Sample Size =',I4,/)";
constexpr const char* kTransectDensity =
    "(3X,'Total Population Density (VAT)) =',F20.6,'   (Equation 5.34)',/,8X,"
    "'If distances are in meters, density =',F12.2,' per hectare',/,44X,'(',F12.2,' per acre)',/,2X)";
constexpr const char* kTransectLimits =
    "(5X,A4,' Confidence Limits-',/,10X,'Lower Limit =',F15.6,'    (Eq. 5.36)',/,10X,'Upper Limit =',F15.6)";
constexpr const char* kAccept =
    "(2X,/,5X,'Test for a random pattern - Kolmogorov-Smirnov ','one sample test',/,8X,'Observed maximum = ',"
    "F8.4,'     Critical value at 5% = ',F8.4,/,8X,'  >>>> ACCEPT null hypothesis of random pattern <<<<.')";
// Takes the same two values in the same order as kAccept, so one write call can choose between
// them.
constexpr const char* kReject =
    "(2X,/,5X,'Test for a random pattern - Kolmogorov-Smirnov ','one sample test',/,8X,'Observed maximum = ',"
    "F8.4,'     Critical value at 5% = ',F8.4,/,'  >>>> REJECT null hypothesis of random pattern <<<<.')";

constexpr double kZ[3] = {1.647, 1.960, 2.576};
// Five decimals are part of the results: a fuller pi would shift the densities by slightly under
// one part in a million.
constexpr double kPi = 3.14159;
constexpr double kHectare = 10000.0;
constexpr double kAcresPerHectare = 2.47105;

// Two-sided 5 % critical values of the one-sample Kolmogorov-Smirnov statistic, 1 to 50
// observations.
constexpr float kKsTable[50] = {
    0.97500f, 0.84189f, 0.70760f, 0.62394f, 0.56328f, 0.51926f, 0.48342f, 0.45427f, 0.43001f, 0.40925f,
    0.39122f, 0.37543f, 0.36143f, 0.34890f, 0.33760f, 0.32733f, 0.31796f, 0.30936f, 0.30143f, 0.29408f,
    0.28724f, 0.28087f, 0.27490f, 0.26931f, 0.26404f, 0.25907f, 0.25438f, 0.24993f, 0.24571f, 0.24170f,
    0.23788f, 0.23424f, 0.23076f, 0.22743f, 0.22425f, 0.22119f, 0.21826f, 0.21544f, 0.21273f, 0.21012f,
    0.20760f, 0.20517f, 0.20283f, 0.20056f, 0.19837f, 0.19625f, 0.19420f, 0.19221f, 0.19028f, 0.18841f};

vd::R4 XKSDMX(std::int32_t n) {
  // Beyond the table the large-sample form applies, so 100 observations give 0.1358. Within it, n
  // observations use entry n - 1: 10 give 0.40925. Counts below 1 are raised to 1 to keep the
  // index from going negative.
  if (n > 50) return 1.358 / std::sqrt(static_cast<double>(n));
  return kKsTable[std::max<std::int32_t>(n, 1) - 1];
}

// A sum of squared deviations that came out below 0 is rounding and counts as 0.
double deviations(double s1, double s2, double n) {
  // For 2, 4 and 6 the sums are 12 and 56, giving 56 - 144 / 3 = 8. Holding the result at 0 or
  // above keeps the caller's square root from turning into NaN.
  const double d = s2 - s1 * s1 / n;
  return d < 0.0 ? 0.0 : d;
}

}  // namespace

VERDALIS_ENGINE_ENTRY ORDDIST(const char* FILEZ, const std::int32_t* I74, const std::int32_t* N, const float* WIDTH,
                              const float* A, const std::int32_t* LCL, double* DIS, double* DISS, float* DI67,
                              double* DIZZ, float* DISS2, double* DIKK, double* VAR, double* SEN, double* XLCL,
                              double* XUCL, double* AISS, float* BISS, double* AIKK, float* BIKK, float* XMAXDF,
                              float* XCRIT, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    using vd::R4;
    const std::string title = vd::studyTitle(FMT, lenFMT);
    // Codes other than 2 and 3 give the 90 % values.
    const int level = vd::levelIndex(*LCL);
    // level counts from 0 and indexes kZ and the labels, while CHINEW is given the code that
    // counts from 1.
    const std::int32_t code = level + 1;
    const char* label = vd::kLevelLabel[level];
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write(kHeader);
    out.write(kRule);

    // The windows send 3 to 500 samples; never read past the array.
    const std::int32_t count = vd::boundedCount(*N, orddist::kMaxSamples);
    // Held as a double so that the divisions by n below, such as (i + 1) / n, are not integer
    // divisions.
    const double n = count;
    double s1 = 0.0, s2 = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
      s1 += A[i];
      // The cast makes the product double; multiplying two floats first could round each square
      // before it is added.
      s2 += static_cast<double>(A[i]) * A[i];
    }

    if (*I74 == 1) {
      // Ordered distance
      const double diss = std::sqrt(deviations(s1, s2, n) / (n - 1.0));
      const double dis = s1 / n;
      const R4 di67 = diss / std::sqrt(n);
      out.write(kOrderedData, title, dis, diss, di67, count);

      // Distances 2, 4 and 6 have s2 = 56, so the density is 8 / (3.14159 * 56) = 0.04547 per
      // square unit, or about 454.73 per hectare when the unit is metres.
      const double dizz = (3.0 * n - 1.0) / (kPi * s2);  // Eq. 5.30
      const R4 diss2 = dizz * kHectare;
      const double dikk = diss2 / kAcresPerHectare;
      out.write(kRule);
      out.write(kOrderedDensity, dizz, diss2, dikk);

      // With three samples the divisor is 7, so the standard error is the density divided by
      // sqrt(7): 0.04547 gives about 0.0172.
      const double var = dizz * dizz / (3.0 * n - 2.0);  // Eq. 5.31
      const double sen = std::sqrt(var);
      out.write(kOrderedVariance, var, sen);

      const double b = std::sqrt(4.0 * kPi * s2);
      const double k = std::sqrt(12.0 * n - 1.0);
      const double z = kZ[level];
      // k is at least sqrt(11) = 3.32 for one or more samples, above the largest z of 2.576, so k
      // - z stays positive and squaring keeps the limits in order. For the distances 2, 4 and 6 at
      // 95 % they are about 0.0222 and 0.0882.
      const double xlcl = ((k - z) / b) * ((k - z) / b);  // Eq. 5.32
      const double xucl = ((k + z) / b) * ((k + z) / b);  // Eq. 5.33
      const double aiss = xlcl * kHectare;
      const double aikk = aiss / kAcresPerHectare;
      const R4 biss = xucl * kHectare;
      const R4 bikk = biss / kAcresPerHectare;
      out.write(kRule);
      out.write(kOrderedLimits, label, xlcl, xucl);
      out.write(kLimitsConverted, aiss, biss, aikk, bikk);
      out.write(kRule);

      *DIS = dis;
      *DISS = diss;
      *DI67 = di67.value();
      *DIZZ = dizz;
      *DISS2 = diss2.value();
      *DIKK = dikk;
      *VAR = var;
      *SEN = sen;
      *XLCL = xlcl;
      *XUCL = xucl;
      *AISS = aiss;
      *BISS = biss.value();
      *AIKK = aikk;
      *BIKK = bikk.value();
      // Leaves the lambda, so the transect code below does not overwrite these results.
      return;
    }

    // Variable area transect
    const double width = *WIDTH;
    out.write(kTransectData, title, *WIDTH, count);
    // Lengths 3, 5 and 4 in a strip of width 2 give 8 / (2 * 12) = 0.333 per square unit.
    const double dizz = (3.0 * n - 1.0) / (width * s1);  // Eq. 5.34
    const R4 diss2 = dizz * kHectare;
    const double dikk = diss2 / kAcresPerHectare;
    out.write(kRule);
    out.write(kTransectDensity, dizz, diss2, dikk);

    float c1 = 0.0f, c2 = 0.0f;
    const R4 dfReal = 6.0 * n;
    // Three samples mean 18 degrees of freedom. c1 and c2 are filled by the call and become the
    // lower and upper limit.
    vd::CHINEW(vd::toInt(dfReal), code, c1, c2);
    const double dis = s1 / n;
    const double xlcl = c1 / (2.0 * n * width * dis);  // Eq. 5.36
    const double xucl = c2 / (2.0 * n * width * dis);
    const double aiss = xlcl * kHectare;
    const double aikk = aiss / kAcresPerHectare;
    const R4 biss = xucl * kHectare;
    const R4 bikk = biss / kAcresPerHectare;
    out.write(kTransectLimits, label, xlcl, xucl);
    out.write(kLimitsConverted, aiss, biss, aikk, bikk);

    // Kolmogorov-Smirnov: cumulative share of the length searched against i/n, in the
    // order the samples were given.
    const R4 total = s1;
    // The differences are absolute values, so a start below 0 is replaced by the first one.
    R4 maxdf = -100.0;
    R4 running = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
      running += A[i];
      // The order of the samples matters: 1, 1, 10 reaches a difference of 2/3 - 2/12 = 0.5, while
      // 1, 10, 1 never exceeds 0.25.
      const R4 d = std::fabs((i + 1) / n - running / total);
      if (d > maxdf) maxdf = d;
    }
    const R4 crit = XKSDMX(count);
    // The comparison is strict, so a maximum equal to the critical value rejects the random
    // pattern.
    out.write(crit > maxdf ? kAccept : kReject, maxdf, crit);
    out.write(kRule);

    *DIS = dis;
    *DISS = s2;
    *DIZZ = dizz;
    *DISS2 = diss2.value();
    *DIKK = dikk;
    *XLCL = xlcl;
    *XUCL = xucl;
    *AISS = aiss;
    *BISS = biss.value();
    *AIKK = aikk;
    *BIKK = bikk.value();
    *XMAXDF = maxdf.value();
    *XCRIT = crit.value();
  });
}
