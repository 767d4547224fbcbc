// RATESCAL: survival rates on another time base (e.g. Ricker 1975).
//   code 1: S_new = S^(t_new / t_old)  (Eq. 14.2); the report adds ln S_new, the
//           instantaneous rate on the new time base, when S_new > 0
//   code 2: S = e^r                    (Eq. 14.6); the report adds the finite mortality 1 - S
#include "RATESCAL.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine_frame.h"

namespace {
constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";
}  // namespace

// Both results are held in locals that start at 0, so the one the chosen code does not compute
// goes back as 0. The caller's outputs are stored after the last report line; an exception before
// that leaves them as they were.
VERDALIS_ENGINE_ENTRY RATESCAL(const char* FILEZ, const std::int32_t* ICODE, const double* R, const float* TOLD,
                               const float* TNEW, double* SNEW, double* SFROMI, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const bool instantaneous = *ICODE == 2;
    const double r = *R;
    // Widened from float so that the quotient of the time bases is taken in double.
    const double tOld = *TOLD, tNew = *TNEW;

    double sNew = 0.0, sFromI = 0.0;
    bool defined = true;
    if (instantaneous) {
      defined = std::isfinite(r);
      sFromI = defined ? std::exp(r) : std::numeric_limits<double>::quiet_NaN();
    } else {
      // NaN fails the comparisons and infinity fails isfinite. With both time bases above 0 the
      // exponent is positive, so a rate of 0 stays 0. A rate above 1 is accepted.
      defined = r >= 0.0 && std::isfinite(r) && tOld > 0.0 && tNew > 0.0 && std::isfinite(tOld) && std::isfinite(tNew);
      // For 0.5 per 12 units taken to 1 unit, 0.5^(1/12) = 0.943874.
      sNew = defined ? std::pow(r, tNew / tOld) : std::numeric_limits<double>::quiet_NaN();
    }

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'CONVERSION OF SURVIVAL RATES',/,5X,'(Program RATESCAL, Version 7.4)',/,2X,/,2X,'** ',A72)", title);
    out.write(kRule);
    if (instantaneous) {
      out.write("(5X,'Instantaneous mortality rate =',F12.6,/,/,5X,'FINITE RATE OF SURVIVAL =',F12.6,'  (Eq. 14.6)',/,"
                "5X,'Finite rate of mortality =',F12.6)",
                r, sFromI, 1.0 - sFromI);
      // Follows the figures, which are printed even when the result is NaN.
      if (!defined) out.write("(5X,'The conversion needs an instantaneous rate that is a number.')");
    } else {
      out.write("(5X,'Finite survival rate =',F12.6,'  per',F10.2,' time units',/,5X,'New time base =',F10.2,' time units',/,/,"
                "5X,'FINITE RATE OF SURVIVAL ON THE NEW TIME BASE =',F12.6,'  (Eq. 14.2)')",
                r, *TOLD, *TNEW, sNew);
      // False for 0, which has no finite logarithm, and for NaN. A new rate of 0.362592 prints
      // -1.014476.
      if (sNew > 0.0) out.write("(5X,'Instantaneous mortality rate on the new time base =',F12.6)", std::log(sNew));
      if (!defined) out.write("(5X,'The conversion needs a rate of 0 or more and time bases greater than 0.')");
    }
    out.write(kRule);

    *SNEW = sNew;
    *SFROMI = sFromI;
  });
}
