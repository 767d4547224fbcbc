/*
 * Computes a stratified estimate in one pass and writes its report along the way. The stratum
 * sizes become weights, then a branch for means or proportions yields the estimate, its total and
 * their standard errors; the proportions branch also replaces S, so the degrees of freedom and the
 * allocations that follow read S the same way in either case. Confidence limits come next, and the
 * estimates are stored before an allocation starts. The chosen allocation reuses the weights, the
 * population total and the weighted variance left by the earlier steps.
 */
#include "LYRMEAN.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "checked_math.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace {

// The rule between the parts of the report.
constexpr const char* kRule = "(2X,68(1H=))";

constexpr std::int32_t kStrata = 30;

// Limits as the 32-bit constants they are, widened.
const double kLeastCost = static_cast<double>(0.0001f);
const double kLeastPrecision = static_cast<double>(1e-11f);

// The fixed t of the precision rule for 90, 95 and 99 %.
const float kDenox[3] = {1.67f, 2.0f, 2.66f};

// How the optimal allocation fixes its total.
enum class Basis { Cost, Precision, NoCosts };

}  // namespace

VERDALIS_ENGINE_ENTRY LYRMEAN(const char* FILEZ, const std::int32_t* INDEX, const std::int32_t* IST, const float* XN,
                              const float* A, const float* X, float* S, const std::int32_t* IOPTION, const float* D,
                              const std::int32_t* ICOST, float* C, const float* CZERO, std::int32_t* I7,
                              const float* COST, float* D6, const std::int32_t* LCL, float* XST, float* SE, float* XTOT,
                              float* SET, float* DF, float* XL, float* XU, float* ZL, float* ZU, float* EN, float* EN2,
                              float* AE, float* Q, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    // Set before a root is taken: sampling more units than a stratum holds can make the variance
    // sum negative, and csqrt then works on its magnitude.
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    // With no strata the loops over them do nothing, stot stays 0 and the mean becomes 0 / 0,
    // which is not a number.
    const std::int32_t ist = vd::boundedCount(*IST, kStrata);
    const bool proportions = *INDEX == 2;
    const int level = vd::levelIndex(*LCL);

    // Costs are cleaned over the whole array, strata or not.
    for (std::int32_t i = 0; i < kStrata; ++i) {
      // The comparison is strict, so 0.0001f itself is kept, while 0, -2 or 0.00005 become 1. This
      // keeps zero and negative costs away from the roots and divisions of the optimal allocation.
      if (C[i] < kLeastCost) C[i] = 1.0f;
      // Cleared for all 30 elements, so those past the last stratum read 0, and so does AE when no
      // allocation runs.
      AE[i] = 0.0f;
      Q[i] = 0.0f;
    }
    std::array<vd::R4, kStrata> w{}, g{}, share{};

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(3X,'STRATIFIED RANDOM SAMPLING',/,4X,' (Program LYRMEAN,',' Version 7.1)')");

    vd::R4 stot = 0.0;
    for (std::int32_t h = 0; h < ist; ++h) stot += XN[h];
    // Needs the finished sum, hence the second loop: sizes 100 and 200 give weights 1/3 and 2/3.
    for (std::int32_t h = 0; h < ist; ++h) w[h] = XN[h] / stot;

    vd::R4 xst, se, xtot, set;
    if (!proportions) {  // Eq. 8.15 to 8.19
      vd::R4 s1 = 0.0, s2 = 0.0;
      for (std::int32_t h = 0; h < ist; ++h) {
        const double nh = XN[h], n = A[h];
        s1 += nh * X[h];
        // The factor 1 - n / N shrinks a stratum's part as more of it is sampled and reaches 0
        // when all of it is. N 100, n 10, variance 4 and weight 1/3 add (1/9)(0.4)(0.9) = 0.04.
        s2 += (w[h] * w[h] * S[h] / n) * (1.0 - n / nh);
      }
      xst = s1 / stot;
      xtot = xst * stot;
      se = vd::csqrt(s2);
      set = se * stot;
      out.write("(/,3X,'STRATIFIED SAMPLING FOR MEANS',' (Eq. 8.15 to 8.22)')");
    } else {  // Eq. 8.32 to 8.34; S takes p q / (n - 1) for what follows
      vd::R4 s1 = 0.0, p3 = 0.0;
      for (std::int32_t h = 0; h < ist; ++h) {
        const double nh = XN[h], n = A[h], p = X[h];
        const vd::R4 q = 1.0 - p;
        Q[h] = q.value();
        // Both N - 1 and n - 1 divide here, so a proportion needs at least two units in the
        // stratum and two in the sample. N 100, n 10, p 0.2 add 10000 * 90 * 0.16 / 891 = 161.6.
        p3 += nh * nh * (nh - n) * p * q / ((nh - 1.0) * (n - 1.0));
        S[h] = vd::R4(p * q / (n - 1.0)).value();
        s1 += nh * p;
      }
      xst = s1 / stot;
      xtot = xst * stot;
      se = vd::csqrt(p3) / stot;
      set = se * stot;
      out.write(kRule);
      out.write("(/,3X,'STRATIFIED SAMPLING FOR PROPORTIONS','  (Eq. 8.32 to 8.34)')");
    }

    // Effective degrees of freedom (Eq. 8.22), with S as it now stands.
    vd::R4 s3 = 0.0, gn = 0.0, gd = 0.0;
    for (std::int32_t h = 0; h < ist; ++h) {
      const double nh = XN[h], n = A[h], s = S[h];
      s3 += w[h] * s;
      // Sizes 100 and 200 with 10 and 20 sampled give g 900 and 1800; variances 4 and 9 then make
      // gn 3600 + 16200 = 19800. A fully sampled stratum has g 0 and so no weight in the degrees
      // of freedom.
      g[h] = nh * (nh - n) / n;
      gn += g[h] * s;
      gd += g[h] * g[h] * s * s / (n - 1.0);
    }
    const vd::R4 df = gn * gn / gd;

    out.write(kRule);
    if (!proportions)
      out.write("(/,2X,'** ',A72,/,/,2X,'*Stratified Mean per sample unit =',F15.6,'    (Eq.',' 8.16)',/,3X,'Standard Error of this Mean =',F18.7,'    (from ','Eq. 8.18)',/,/,1X,'**Stratified Population Total =',F20.4,'    (Eq. 8.17)',/,3X,'Standard Error of this Total =',F20.6,'    (from Eq. 8.19)',/,3X,'Effective No. of Degrees of Freedom =',F10.0,'    (Eq. 8.22)')",
                title, xst, se, xtot, set, df);
    else
      out.write("(/,2X,'*Stratified Mean Proportion per sample unit =',F9.6,'    (Eq. 8.32)',/,3X,'Standard Error of this Mean Proportion =',F10.7,'    (Eq. 8.33)',/,3X,'Effective No. of Degrees of Freedom =',F10.0,'    (Eq. 8.22)')",
                xst, se, df);

    // Degrees of freedom that are not finite count as none (t = 0, limits at the
    // estimate); a negative number of them (a sample size below 1) has no t at all, even
    // when it truncates to 0, and beyond the 32-bit range they take the infinity row.
    std::int32_t ndf = std::isfinite(static_cast<double>(df)) ? vd::toInt(df) : 0;
    if (df < 0.0) ndf = -1;
    // The table gets the raw confidence code, while the label and the fixed t use the index
    // derived from it. A t that is not a number passes into all four limits.
    const vd::R4 tee = static_cast<double>(vd::TEA2OrNaN(ndf, *LCL));
    const vd::R4 xl = xst - tee * se, xu = xst + tee * se;      // Eq. 8.20
    const vd::R4 zl = xtot - tee * set, zu = xtot + tee * set;  // Eq. 8.21
    const char* label = vd::kLevelLabel[level];
    if (!proportions)
      out.write("(/,3X,'*Stratified-Mean ',A4,' Confidence Limits =',F15.6,' to ',F15.6,'    (Eq. 8.20)',/,/,2X,'**Population-Total ',A4,' Confidence Limits =',/,15X,F20.4,' to ',F20.4,'    (Eq. 8.21)',/)",
                label, xl, xu, label, zl, zu);
    else
      out.write("(/,3X,'*Stratified-Mean Proportion ',A4,' Confidence Limits =',F10.6,' to ',F10.6,'    (Eq. 8.20)',/,2X)",
                label, xl, xu);
    out.write(kRule);

    *XST = xst.value();
    *SE = se.value();
    *XTOT = xtot.value();
    *SET = set.value();
    *DF = df.value();
    *XL = xl.value();
    *XU = xu.value();
    *ZL = zl.value();
    *ZU = zu.value();

    if (*IOPTION == 1) {  // proportional allocation (Eq. 8.24, 7.6)
      const double d = *D;
      const vd::R4 en = 4.0 * s3 / (d * d);
      // For a positive en the result cannot pass the population total: 117.3 becomes 84.3 when the
      // strata hold 300 units.
      const vd::R4 en2 = en / (1.0 + en / stot);
      // Order matters: the two totals, then number, n and finite n of each stratum. The last group
      // of the format is used again, on a new line, for each further three items.
      std::vector<vd::Item> items{vd::Item(en), vd::Item(en2)};
      items.reserve(2 + 3 * static_cast<std::size_t>(ist));
      for (std::int32_t h = 0; h < ist; ++h) {
        AE[h] = vd::R4(w[h] * en).value();
        Q[h] = vd::R4(w[h] * en2).value();
        items.emplace_back(h + 1);
        items.emplace_back(AE[h]);
        items.emplace_back(Q[h]);
      }
      out.writeItems("(/,3X,'** PROPORTIONAL ALLOCATION',/,8X,'Total n needed =',F12.1,' (for infinite population, Eq. 8.24)',/,8X,'For finite population, Total n = ',F12.1,'    (Eq. 7.6)',/,1(10X,'For Stratum ',I2,': n =',F10.1,'  (Finite =',F10.1,')'))",
                     items);
      *EN = en.value();
      *EN2 = en2.value();
    } else if (*IOPTION == 2) {  // optimal allocation
      if (*ICOST == 2)
        for (std::int32_t h = 0; h < ist; ++h) C[h] = 1.0f;
      vd::R4 s4 = 0.0, s5 = 0.0, s6 = 0.0, s7 = 0.0;
      for (std::int32_t h = 0; h < ist; ++h) {
        const double sh = vd::csqrt(S[h]), rc = vd::csqrt(C[h]);
        // Larger, more variable and cheaper strata get more: sizes 100 and 200, variances 4 and 9,
        // costs 1 and 4 give 100 * 2 / 1 = 200 and 200 * 3 / 2 = 300, scaled below to 0.4 and 0.6.
        share[h] = XN[h] * sh / rc;
        s4 += share[h];
        s5 += XN[h] * sh * rc;
        s6 += w[h] * sh * rc;
        s7 += w[h] * sh / rc;
      }
      for (std::int32_t h = 0; h < ist; ++h) share[h] = share[h] / s4;

      Basis basis = Basis::Cost;
      // ICOST 2 wins over whatever I7 asks. The 99 stays in the caller's variable, and a later
      // call with costs would take it as fixed cost.
      if (*ICOST == 2) {
        *I7 = 99;
        basis = Basis::NoCosts;
      } else if (*I7 == 2) {
        basis = Basis::Precision;
      }
      vd::R4 en;
      if (basis == Basis::Cost) {
        // s5 / s4 is the average cost of a unit under these shares, 1400 / 500 = 2.8 in the
        // example above, so 100 less an overhead of 10 buys 90 / 2.8 = 32.1 units.
        en = (static_cast<double>(*COST) - *CZERO) * s4 / s5;
      } else {
        if (*D6 < kLeastPrecision) *D6 = *D;
        // Uses the fixed t of the level, not the one found for the limits: 0.5 at 95 % gives 0.25,
        // and v is 0.0625.
        const double half = static_cast<double>(*D6) / kDenox[level];
        const vd::R4 v = half * half;
        en = basis == Basis::Precision ? s6 * s7 / (v + s3 / stot) : s6 * s6 / (v + s3 / stot);
      }
      for (std::int32_t h = 0; h < ist; ++h) {
        AE[h] = vd::R4(share[h] * en).value();
        // No separate finite size exists here: Q repeats AE, replacing any 1 - p, and EN2 keeps
        // the caller's value.
        Q[h] = AE[h];
      }
      out.write("(/,3X,'---------------------------------------------------',/,3X,'** OPTIMAL ALLOCATION',/,6X,'Total n needed =',F12.1)", en);
      for (std::int32_t h = 0; h < ist; ++h) out.write("(8X,'For Stratum ',I2,': n = ',F10.1)", h + 1, AE[h]);
      if (basis == Basis::NoCosts)
        out.write("(3X,'(Assuming no cost data available)')");
      else if (basis == Basis::Precision)
        out.write("(3X,'(For Fixed Precision of Confidence Interval)')");
      else
        out.write("(3X,'(For Fixed Cost)')");
      *EN = en.value();
    }
    out.write(kRule);
  });
}
