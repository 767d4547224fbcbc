// CATLIMIT: Bailey's and Goodman's simultaneous confidence limits for multinomial
// proportions, alpha = 0.05 shared over the k categories.
#include "CATLIMIT.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bonferroni_table.h"
#include "engine_frame.h"

namespace {

using vd::R4;

// Works out simultaneous confidence limits for each category's share of a multinomial sample by
// two methods and prints a table for each. Counts are summed to a total, and the total and one
// chi-square value, taken from the category count, feed both methods in a single loop. The limits
// go straight into the caller's arrays, which the two tables are then printed from, so the loop
// must finish before either table is written.
constexpr std::int32_t kMaxCategories = 100;

// The chi-square on one degree of freedom at the Bonferroni-corrected level.
double CHI1(std::int32_t izbon) {
  const double z = vd::bonferroniZ(izbon);
  // The square of a standard normal deviate is a chi-square on one degree of freedom: for k = 4,
  // 2.4981 squared is 6.2405.
  return z * z;
}

}  // namespace

VERDALIS_ENGINE_ENTRY CATLIMIT(const char* FILEZ, std::int32_t* NF, const char* HABIT, double* U, double* CLL,
                               double* CLU, double* GLL, double* GLU, double* P, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenHABIT, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    // Names left-adjusted in their field; the limits start at 0 in every element.
    const std::int32_t width = std::max(lenHABIT, 0);
    std::string names[kMaxCategories];
    for (std::int32_t i = 0; i < kMaxCategories; ++i) {
      // The names lie in one block without separators, so name i starts i * width characters in
      // and lenHABIT must be the true field width. Without a block the names are blank.
      names[i] = HABIT == nullptr ? std::string(width, ' ')
                                  : vd::studyTitle(HABIT + static_cast<std::ptrdiff_t>(i) * width, width, width);
      CLL[i] = CLU[i] = GLL[i] = GLU[i] = 0.0;
    }
    out.write("(2X,75(1H=))");
    out.write("(2X,'MULTINOMIAL CONFIDENCE LIMITS FOR HABITATS OR FOODS',/,4X,' (Program CATLIMIT, Version 7.1)',/)");
    out.write("(2X,'* ',A72)", title);

    // Holds every later index inside the 100-element arrays: 0 becomes 1 and 5000 becomes 100.
    const std::int32_t k = std::clamp(*NF, 1, kMaxCategories);
    R4 xsum = 0.0;
    for (std::int32_t i = 0; i < k; ++i) xsum += U[i];
    const double total = xsum;
    for (std::int32_t i = 0; i < k; ++i) P[i] = U[i] / total;

    // Only printed, as 0.0125 for k = 4; the limits themselves take k through CHI1.
    const R4 zbon = 0.05 / k;
    const R4 c = CHI1(k);
    const R4 c6 = c / (4.0 * total);
    const double cc = c, cc6 = c6;
    for (std::int32_t i = 0; i < k; ++i) {
      const double n = U[i];
      // Goodman.
      double x = std::max(n - 0.5, 0.0);
      double y = n + 0.5;
      GLL[i] = (cc + 2.0 * x - vd::csqrt(cc * (cc + 4.0 * x * (total - x) / total))) / (2.0 * (total + cc));
      GLU[i] = (cc + 2.0 * y + vd::csqrt(cc * (cc + 4.0 * y * (total - y) / total))) / (2.0 * (total + cc));
      // Bailey. The lower limit is a square: where the root of x does not exceed the
      // correction term the limit is 0, not the square of a negative difference.
      x = std::max((n - 0.125) / (total + 0.125), 0.0);
      y = (n + 0.875) / (total + 0.125);
      // For 10 of 100 and k = 4, x = 0.0986 and cc6 = 0.0156, so the difference is 0.3140 - 0.1196
      // = 0.1944 and the limit 0.0367.
      const double lowRoot = vd::csqrt(x) - vd::csqrt(cc6 * (cc6 + 1.0 - x));
      CLL[i] = lowRoot <= 0.0 ? 0.0 : lowRoot * lowRoot / ((cc6 + 1.0) * (cc6 + 1.0));
      const double highRoot = vd::csqrt(y) + vd::csqrt(cc6 * (cc6 + 1.0 - y));
      CLU[i] = highRoot * highRoot / ((cc6 + 1.0) * (cc6 + 1.0));
      if (x < 1.0e-10) CLL[i] = 0.0;
      if (CLL[i] < 0.0) CLL[i] = 0.0;
      // Limits are proportions and are held to 0..1; a NaN fails these comparisons and stays NaN.
      if (GLL[i] < 0.0) GLL[i] = 0.0;
      if (CLU[i] > 1.0) CLU[i] = 1.0;
      if (GLU[i] > 1.0) GLU[i] = 1.0;
    }

    out.write("(2X,75(1H=))");
    out.write(
        "(2X,'95 % CONFIDENCE LIMITS - BAILEY',1H','S METHOD',/,3X,' (Alpha corrected to ',F6.4,/,/,3X,'Category',31X,"
        "'Sample Proportions',/,33X,'   N',3X,'Observed',5X,'Lower',7X,'Upper',/,53X,'95% CL',6X,'95% CL',/,2X)",
        zbon);
    for (std::int32_t i = 0; i < k; ++i)
      out.write("(2X,I3,2X,A24,F7.0,F9.4,2X,F10.4,2X,F10.4)", i + 1, names[i], U[i], P[i], CLL[i], CLU[i]);
    out.write("(2X,75(1H=))");
    out.write(
        "(2X,'95 % CONFIDENCE LIMITS - GOODMAN',1H','S METHOD',/,3X,' (Alpha corrected to ',F6.4,/,/,3X,'Category',31X,"
        "'Sample Proportion',/,31X,'    N  ',2X,'Observed',5X,'Lower',7X,'Upper',/,53X,'95% CL',6X,'95% CL',/,2X)",
        zbon);
    for (std::int32_t i = 0; i < k; ++i)
      out.write("(2X,I3,2X,A24,F7.0,F9.4,2X,F10.4,2X,F10.4)", i + 1, names[i], U[i], P[i], GLL[i], GLU[i]);
    out.write("(2X,75(1H=))");
    out.write("(2X,75(1H=))");
  });
}
