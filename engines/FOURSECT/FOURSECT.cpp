// Point-quarter method (Eq. 5.37 - 5.41).
#include "FOURSECT.h"

#include <cmath>

#include "engine_frame.h"

namespace {

// Two blanks and 68 equals signs, in the Fortran-style layout syntax that the report writer
// expands.
constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kHeader = "(2X,'POINT QUARTER METHOD',/,4X,' (Program FOURSECT, ','Version 7.3)')";
constexpr const char* kData =
    "(2X,'** ',A72,'**',/,/,5X,'Mean Point to Plant Distance for all data =',F13.3,/,8X,"
    "'Standard Deviation =',F12.3,/,8X,'Standard Error =',F12.3,/,8X,'Sample Size = ',I4,"
    "' individuals  (No. Points = ',I4)";
constexpr const char* kDensity =
    "(3X,'Total Density of all Species (N(P)) =',F20.6,'    (Eq. 5.37)',/,8X,"
    "'If distances are in meters, density =',F12.2,' per hectare',/,44X,'(',F12.2,' per acre)')";
constexpr const char* kVariance =
    "(3X,'Variance of Density =',F17.8,'   (Eq. 5.38)',/,3X,'Standard Error of N(P) =',F17.8,"
    "'    (Eq. 5.39)')";
constexpr const char* kLimits =
    "(5X,A4,' Confidence Limits-',/,10X,'Lower Limit =',F15.6,'    (Eq. 5.40)',/,10X,'Upper Limit =',F15.6,"
    "'    (Eq. 5.41)')";
constexpr const char* kLimitsConverted =
    "(5X,'For these confidence limits: if distances are in ','meters,',/,10X,'density is ',F12.2,' to ',"
    "F12.2,' per hectare',/,19X,'(or',F12.2,' to ',F12.2,' per acre)')";
constexpr const char* kSpeciesHead =
    "(/,5X,'BREAKDOWN OF DATA BY SPECIES',/,/,6X,'Species #',3X,'No. Indiv.',4X,'Density',3X,"
    "'Relative Density',/,22X)";
constexpr const char* kSpeciesRow = "(3X,I8,6X,I5,F19.6,3X,F10.2)";
constexpr const char* kRawHead = "(5X,'* RAW DATA AS INPUT *')";
constexpr const char* kRawColumns = "(5X,'Species #   Distance from Point  ')";
constexpr const char* kRawRow = "(9X,I2,F13.2)";

// Our own notes for samples the method cannot use as they stand.
constexpr const char* kTooFew =
    "(2X,'** ',A72,'**',/,/,5X,'Only',I4,' distances above 0 were given: at least 3 are needed',/,5X,"
    "'for a density estimate.')";
constexpr const char* kUnlisted =
    "(/,5X,'NOTE:',I4,' observations carry labels that are not in the species',/,5X,"
    "'list (after a label 0, or beyond 20 species). They count in the',/,5X,"
    "'total density but not in this breakdown.')";

// Two-sided normal quantiles for 90, 95 and 99 %. The level index also picks the printed label, so
// their order must stay that of the label table.
constexpr double kZ[3] = {1.645, 1.960, 2.576};
// Kept at five decimals: a fuller value would lower the densities by nearly one part in a million,
// enough to change printed digits.
constexpr double kPi = 3.14159;
constexpr double kHectare = 10000.0;
// Divides a density per hectare to give one per acre: 1000 per hectare is about 404.69 per acre.
constexpr double kAcresPerHectare = 2.47105;

}  // namespace

VERDALIS_ENGINE_ENTRY FOURSECT(const char* FILEZ, std::int32_t* N, const std::int32_t* NPQ, const std::int32_t* LCL,
                               const std::int32_t* KSP, const float* DISTK, const std::int32_t* NSP, double* DIS,
                               double* DISS, double* DI67, double* DIZZ, float* DISS2, double* DIKK, double* VAR,
                               double* SEN, double* XLCL, double* XUCL, double* AISS, float* BISS, double* AIKK,
                               float* BIKK, std::int32_t* IBNUM, double* ANUM, double* RD, std::int32_t* KKSP,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  using foursect::kMaxRows;
  using foursect::kMaxSpecies;
  vd::runEngine([&](vd::EngineRun& run) {
    using vd::R4;
    *N = 0;
    const std::string title = vd::studyTitle(FMT, lenFMT);
    // Codes other than 2 and 3 give the 90 % values.
    const int level = vd::levelIndex(*LCL);
    // Label and z come from the same index, so the heading always matches the limits computed
    // below.
    const char* label = vd::kLevelLabel[level];
    const double z = kZ[level];
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write(kHeader);

    // The label list: the label of row 1, then each new label of the later rows up to
    // the first label 0. It holds at most 20 labels; further ones are not listed.
    for (int p = 0; p < kMaxSpecies; ++p) {
      // Cleared before any early outcome, so slots without a species, and the densities of a
      // sample that is too small, read as zero.
      IBNUM[p] = 0;
      ANUM[p] = 0.0;
      RD[p] = 0.0;
      KKSP[p] = 0;
    }
    int listed = 0;
    // Row 1 is listed without a test, so a label 0 there is a listed species; a 0 in a later row
    // ends the list.
    KKSP[listed++] = KSP[0];
    // Labels 3, 5, 3, 0, 7 give the list 3, 5: the repeat is skipped and the 0 stops the scan
    // before 7, which is later counted as unlisted.
    for (int i = 1; i < kMaxRows && KSP[i] != 0 && listed < kMaxSpecies; ++i) {
      bool known = false;
      for (int p = 0; p < listed && !known; ++p) known = KKSP[p] == KSP[i];
      if (!known) KKSP[listed++] = KSP[i];
    }

    // The observations: rows up to the first distance below 1.0E-8.
    int count = 0;
    while (count < kMaxRows && DISTK[count] >= 1.0E-8f) ++count;
    double tally[kMaxSpecies] = {};
    int unlisted = 0;
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < count; ++i) {
      int p = 0;
      while (p < listed && KKSP[p] != KSP[i]) ++p;
      // p equal to listed means that no label matched. The distance still enters both sums, so the
      // total density covers unlisted plants too.
      if (p < listed)
        tally[p] += 1.0;
      else
        ++unlisted;
      s1 += DISTK[i];
      // Widened before multiplying, so the square is not rounded to 32 bits.
      s2 += static_cast<double>(DISTK[i]) * DISTK[i];
    }
    *N = count;
    // Filled before the sample size is tested, so the counts are returned even when no density is.
    for (int p = 0; p < kMaxSpecies; ++p) IBNUM[p] = vd::toInt(std::nearbyint(tally[p]));

    out.write(kRule);
    if (count < 3) {
      // n - 1 and n - 2 divide below: no estimate from fewer than 3 distances.
      *DIS = *DISS = *DI67 = *DIZZ = *DIKK = *VAR = *SEN = 0.0;
      *XLCL = *XUCL = *AISS = *AIKK = 0.0;
      *DISS2 = *BISS = *BIKK = 0.0f;
      out.write(kTooFew, title, count);
      out.write(kRule);
    } else {
      const double n = count;
      // A sum of squared deviations below 0 is rounding (all distances equal): 0.
      double deviations = s2 - s1 * s1 / n;
      if (deviations < 0.0) deviations = 0.0;
      const double diss = std::sqrt(deviations / (n - 1.0));
      const double dis = s1 / n;
      // The divisor uses the caller's number of points, four quarters each, not the count of
      // distances; the two agree only when count is 4 times NPQ.
      const double di67 = diss / vd::csqrt(4.0 * *NPQ);
      out.write(kData, title, dis, diss, di67, count, *NPQ);

      // Distances 1, 2, 3, 4 have squares summing to 30, so the density is 12 / (3.14159 * 30) =
      // 0.127324. The sum cannot be zero, since each counted distance is at least 1.0E-8.
      const double dizz = 4.0 * (n - 1.0) / (kPi * s2);  // Eq. 5.37
      // Rounded to 32 bits here, and the per-acre figure is derived from the rounded value;
      // reordering the two could change last digits.
      const R4 diss2 = dizz * kHectare;
      const double dikk = diss2 / kAcresPerHectare;
      out.write(kRule);
      out.write(kDensity, dizz, diss2, dikk);

      // At least 3 distances keep n - 2 positive. For the density 0.127324 from 4 distances the
      // variance is 0.008106 and the standard error 0.045016.
      const double var = dizz * dizz / (n - 2.0);  // Eq. 5.38
      const double sen = std::sqrt(var / n);        // Eq. 5.39
      out.write(kVariance, var, sen);

      const double b = std::sqrt(kPi * s2);
      // With n at least 3 this is at least 3.317, above the largest z of 2.576, so k - z stays
      // positive and squaring it cannot turn a negative root into a false lower limit.
      const double k = std::sqrt(4.0 * n - 1.0);
      // For distances 1, 2, 3, 4 at 95 %, k is 3.873 and b is 9.708, giving limits of 0.0388 and
      // 0.3610 around 0.1273.
      const double xlcl = ((k - z) / b) * ((k - z) / b);  // Eq. 5.40
      const double xucl = ((k + z) / b) * ((k + z) / b);  // Eq. 5.41
      const double aiss = xlcl * kHectare;
      const double aikk = aiss / kAcresPerHectare;
      // The upper limit goes through 32 bits while the lower stays double, matching the types of
      // BISS and AISS.
      const R4 biss = xucl * kHectare;
      const R4 bikk = biss / kAcresPerHectare;
      out.write(kRule);
      out.write(kLimits, label, xlcl, xucl);
      out.write(kLimitsConverted, aiss, biss, aikk, bikk);

      for (int p = 0; p < kMaxSpecies; ++p) {
        // The share is of all distances, unlisted ones included, so the percentages add up to less
        // than 100 when labels are missing from the list. One plant in four gives 25 %, and a
        // quarter of the total density.
        RD[p] = tally[p] / n * 100.0;
        ANUM[p] = dizz * RD[p] / 100.0;
      }
      out.write(kRule);
      out.write(kSpeciesHead);
      // Skips empty slots, and also listed labels whose rows all lie after the end of the
      // distances.
      for (int p = 0; p < kMaxSpecies; ++p)
        if (ANUM[p] >= 1.0E-7) out.write(kSpeciesRow, KKSP[p], IBNUM[p], ANUM[p], RD[p]);
      if (unlisted > 0) out.write(kUnlisted, unlisted);
      out.write(kRule);

      *DIS = dis;
      *DISS = diss;
      *DI67 = di67;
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
    }

    // Printed for small samples too, and limited to the counted rows, so it shows exactly the
    // distances that entered the sums.
    out.write(kRawHead);
    out.write(kRawColumns);
    for (int i = 0; i < count; ++i) out.write(kRawRow, KSP[i], DISTK[i]);
  });
}
