// Selection indices (Eq. 4.10) with the log-likelihood test of random selection and
// Bonferroni-corrected 95 % limits; the standard error of w by Eq. 4.14 (availability
// known) or Eq. 4.23 (availability sampled).
//
// Per-category values are 64-bit; the four running sums (available, used, the selection
// indices and the log likelihood) are 32-bit. A category never used has a proportion used,
// selection indices, limits and standard error of exactly 0 (each the limit of its formula
// as the count goes to 0) and adds nothing to the log likelihood. A zero proportion
// available is replaced by 1.0E-14 so that no category divides by zero; totals of zero give
// undefined values, reported as they come.
#include "USEAVAIL.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "bonferroni_table.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace useavail {

// The Bonferroni normal deviate z_k for k = 1..100 categories (alpha 0.05 shared over k).
float ZED(std::int32_t k) { return vd::bonferroniZ(k); }

}  // namespace useavail

namespace {

using vd::R4;

constexpr std::int32_t kCategories = 100;
constexpr double kZeroReplacement = static_cast<double>(1.0e-14f);
constexpr const char* kRule = "(2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY USEAVAIL(const char* FILEZ, std::int32_t* ITYPE, std::int32_t* NF, const char* HABIT, double* XM,
                               double* P, double* U, double* UO, double* W, double* B, float* CHI2, std::int32_t* NDF,
                               float* P23, float* ZBON, double* CLL, double* CLU, double* SEW, double* CLWL,
                               double* CLWU, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenHABIT,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    for (double* a : {UO, W, B, CLL, CLU, SEW, CLWL, CLWU})
      for (std::int32_t i = 0; i < kCategories; ++i) a[i] = 0.0;
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'INDICES OF PREFERENCE FOR HABITATS OR FOODS',/,4X,' (Program USEAVAIL, Version 7.2)',/)");

    const std::int32_t nf = vd::boundedCount(*NF, kCategories);
    const bool known = *ITYPE == 1;
    const std::int32_t width = lenHABIT > 0 && HABIT != nullptr ? lenHABIT : 0;
    auto name = [&](std::int32_t i) { return vd::textArg(HABIT + static_cast<std::ptrdiff_t>(i) * width, width); };

    // Proportions available.
    R4 available = 0.0;
    for (std::int32_t i = 0; i < nf; ++i) available += known ? P[i] : XM[i];
    const double ta = available;
    for (std::int32_t i = 0; i < nf; ++i) {
      P[i] = (known ? P[i] : XM[i]) / ta;
      if (P[i] <= 0.0) P[i] = kZeroReplacement;
    }

    // Proportions used, selection indices, standardized indices.
    R4 used = 0.0;
    for (std::int32_t i = 0; i < nf; ++i) used += U[i];
    const double up = used;
    R4 sumW = 0.0;
    for (std::int32_t i = 0; i < nf; ++i) {
      UO[i] = U[i] / up;
      W[i] = UO[i] / P[i];
      sumW += W[i];
    }
    for (std::int32_t i = 0; i < nf; ++i) B[i] = W[i] / sumW;

    // Log-likelihood chi-square of random selection.
    R4 g = 0.0;
    // u ln(u / e) goes to 0 with u.
    const auto term = [](double u, double e) { return u == 0.0 ? 0.0 : u * std::log(u / e); };
    for (std::int32_t i = 0; i < nf; ++i) {
      if (known) {
        g += term(U[i], P[i] * up);
      } else {
        const double both = U[i] + XM[i];
        const double eu = both * up / (up + ta);
        const double em = both * ta / (up + ta);
        g += term(U[i], eu) + term(XM[i], em);
      }
    }
    const R4 chi2 = 2.0 * g;
    *CHI2 = chi2.value();
    *NDF = nf - 1;
    const R4 zbon = 0.05 / nf;
    *ZBON = zbon.value();
    const double z = useavail::ZED(nf);

    // Limits. A category never found in the availability sample has an infinite standard
    // error of w.
    for (std::int32_t i = 0; i < nf; ++i) {
      const double o = UO[i];
      const double seO = vd::csqrt(o * (1.0 - o) / up);
      // Sampled availability: w sqrt(1/u ...) goes to 0 with u (w is proportional to u).
      SEW[i] = known         ? vd::csqrt(o * (1.0 - o) / (P[i] * (P[i] * up)))
               : U[i] == 0.0 ? 0.0
                             : W[i] * vd::csqrt(1.0 / U[i] - 1.0 / up + 1.0 / XM[i] - 1.0 / ta);
      CLU[i] = o + z * seO;
      CLL[i] = o - z * seO;
      if (CLL[i] < 0.0) CLL[i] = 0.0;
      CLWL[i] = W[i] - z * SEW[i];
      if (CLWL[i] < 0.0) CLWL[i] = 0.0;
      CLWU[i] = W[i] + z * SEW[i];
    }

    out.write(kRule);
    if (known) {
      out.write("(/,3X,'SELECTION INDICES - Design 1, Known Proportions',3X,'(Eq. 4.10)',/,/,2X,'** ',A72,'**',/,2X,/,2X,'Category',15X,'Population',3X,'Sample',3X,'Sample',4X,'Selection',2X,'Standardized',/,25X,'Proportion',3X,'Count',4X,'Proportion',2X,'Index (w)',4X,'Index',/,25X,'Available',4X,'Used',5X,'Used',/,2X)",
                title);
      for (std::int32_t i = 0; i < nf; ++i)
        out.write("(1X,A24,F6.4,F10.0,F12.4,2F12.4)", name(i), P[i], U[i], UO[i], W[i], B[i]);
    } else {
      out.write("(/,3X,'SELECTION INDICES - Design 1, Sampled Proportions',3X,'(Eq. 4.10)',/,/,2X,'** ',A72,'**',/,2X,/,1X,'Category',12X,'Sample',2X,'Population',2X,'Sample',2X,'Sample',2X,'Selection',2X,'Standardized',/,22X,'Prop.',2X,'Proportion',2X,'Count',3X,'Prop. ',2X,'Index (w)',3X,'Index',/,21X,'Avail.',2X,'Available',3X,'Used',4X,'Used',/,2X)",
                title);
      // The first column is the share of the availability sample (the count itself would
      // not fit its field).
      for (std::int32_t i = 0; i < nf; ++i)
        out.write("(1X,A20,F6.4,F8.4,F9.0,F11.4,2F10.4)", name(i), XM[i] / ta, P[i], U[i], UO[i], W[i], B[i]);
    }
    out.write("(/,2X)");
    out.write(kRule);
    const R4 p23 = vd::PCHI(chi2.value(), *NDF);
    *P23 = p23.value();
    out.write("(2X,/,2X,'TEST OF NULL HYPOTHESIS OF RANDOM SELECTIVITY',/,4X,'CHI-SQUARED LOG LIKELIHOOD STATISTIC = ',F12.3,/,4X,'Degrees of Freedom = ',I4,'  Probability = ',F7.4,/,2X)",
              chi2, *NDF, p23);
    out.write(kRule);
    out.write("(2X,'95 % CONFIDENCE LIMITS WITH BONFERRONI CORRECTION',/,3X,' (Alpha corrected to ',F6.4,')',/,/,3X,'Category',15X,'Sample Proportion',8X,'Selection Index (w)',/,28X,'Lower',5X,'Upper',3X,'Standard Error',3X,'Lower',4X,'Upper',/,28X,'95%CL',5X,'95%CL',3X,'              ',3X,'95%CL',4X,'95%CL',/,2X)",
              zbon);
    for (std::int32_t i = 0; i < nf; ++i)
      out.write("(2X,A24,F7.4,F10.4,2X,3F11.4)", name(i), CLL[i], CLU[i], SEW[i], CLWL[i], CLWU[i]);
    if (known)
      out.write("(/,3X,'* Standard Error of w estimated from Equation 4.14, ',/,6X,'on the assumption that selection may occur. *')");
    else
      out.write("(/,3X,'* Standard Error of w estimated from Equation 4.23, ',/,6X,'on the assumption that selection may occur. *')");
    out.write(kRule);
  });
}
