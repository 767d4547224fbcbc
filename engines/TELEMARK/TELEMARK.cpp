// TELEMARK: Bowden's estimate for radio-resight data (Eq. 3.15), its variance
// (Eq. 3.16) and log-based confidence limits (Eq. 3.17 and 3.18).
#include "TELEMARK.h"

#include <algorithm>
#include <cmath>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxAnimals = 1000;

}  // namespace

VERDALIS_ENGINE_ENTRY TELEMARK(const char* FILEZ, float* T, double* M, float* U, float* F, std::int32_t* LCL,
                               float* XNHAT, float* VARN, float* XLL, float* XUL, float* XF, float* XFVAR,
                               const char* IDENT, std::int32_t lenFILEZ, std::int32_t lenIDENT) {
  *XNHAT = 0.0f;
  *XLL = 0.0f;
  *XUL = 0.0f;
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(IDENT, lenIDENT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    const double t = *T;
    const double m = *M;
    const double u = *U;
    const std::int32_t lcl = *LCL;

    out.write("(2X,68(1H=))");
    out.write("(2X,'BOWDEN POPULATION ESTIMATE',/,5X,'(Program TELEMARK,',' Version 7.1)')");
    if (t < 0.5 || m < 0.5 || u < 0.5) return;  // nothing to estimate from

    // Tagged animals: the nearest whole number to T, at most the 1000 counts passed.
    const std::int32_t n = vd::boundedCount(vd::nint(t), kMaxAnimals);
    R4 sum = 0.0, ssum = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
      sum += F[i];
      ssum += static_cast<double>(F[i]) * F[i];
    }

    out.write("(2X,68(1H=))");
    out.write(
        "(2X,'** ',A72,'**',/,2X,/,5X,'Number of animals with radio-tags = ',F10.0,/,5X,'Total number of sightings "
        "of MARKED animals = ',F10.0,/,5X,'Total number of sightings of UNMARKED animals = ',F10.0,/,2X)",
        title, *T, m, *U);

    // Listing, ten counts a row; a T that is a multiple of 10 ends with an empty row.
    const std::int32_t rows = std::min(vd::toInt(t / 10.0 + 1.0), kMaxAnimals / 10 + 1);
    out.write("(2X,'No. of times sighted for each of the ',I4,' individuals:')", n);
    for (std::int32_t r = 1; r <= rows; ++r) {
      const std::int32_t first = 10 * r - 9;
      const std::int32_t last = std::min(10 * r, n);
      out.write("(5X,10F5.0)", vd::run(F + (first - 1), std::max(last - first + 1, 0)));
    }
    out.write("(2X,68(1H=))");

    // The formulas use T as given, with divisor T for the variance of the sightings.
    const double denom = t;
    const R4 xf = sum / denom;
    const R4 xfvar = (ssum - sum * sum / denom) / denom;
    const double shrink = 1.0 + xfvar / (denom * xf * xf);
    const R4 xnhat = ((m + u) / xf + xfvar / (xf * xf)) / shrink;                                    // Eq. 3.15
    const R4 varn = xnhat * xnhat * (1.0 / denom - 1.0 / xnhat) * (xfvar / (xf * xf)) / (shrink * shrink);  // Eq. 3.16
    const R4 cvn = vd::csqrt(varn) / xnhat;
    const std::int32_t ndf = n - 1;
    const R4 tee = vd::TEA2(ndf, lcl);
    const char* label = vd::kLevelLabel[vd::levelIndex(lcl)];  // other codes: the 90 % t value
    const R4 xll = xnhat / std::exp(tee * cvn);  // Eq. 3.17 and 3.18
    const R4 xul = xnhat * std::exp(tee * cvn);

    out.write(
        "(5X,'BOWDEN',1H','S ESTIMATE FOR RADIO-RESIGHT DATA',/,/,6X,'Population Size = ',F15.2,10X,'(Eq. 3.15)',/,"
        "6X,'Variance of N = ',F16.3,10X,' (Eq. 3.16)',/,6X,A4,' Confidence Limits',' = ',F15.2,' to ',F15.2,/,9X,"
        "' (Eq. 3.17 and 3.18)',/,/,6X,'Mean No. of Resightings of marked animals =',F10.2,/,6X,'Variance of No. of "
        "Resightings of marked animals =',F14.3,/,/,6X,' [Assumes a closed population.  Permits unequal "
        "sightability ',/,6X,'  of the radio-marked animals.]',/,8X)",
        xnhat, varn, label, xll, xul, xf, xfvar);
    out.write("(2X,68(1H=))");
    run.closeReport();

    *XNHAT = xnhat.value();
    *VARN = varn.value();
    *XLL = xll.value();
    *XUL = xul.value();
    *XF = xf.value();
    *XFVAR = xfvar.value();
  });
}
