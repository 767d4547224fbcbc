// RISERATE: growth rates.
#include "RISERATE.h"

#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

// Indexed by the time unit code less 1. Each name is padded to the 6 characters of the A6 field
// that prints it.
constexpr const char* kUnits[4] = {"days  ", "weeks ", "months", "years "};

}  // namespace

VERDALIS_ENGINE_ENTRY RISERATE(const char* FILEZ, std::int32_t* ITIME, std::int32_t* I, double* X, double* Y,
                               double* A1, double* A2, double* A3, double* A4, double* A5, double* A6,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    // A zero size or time, or sizes of opposite sign, lead to infinite or NaN rates; these are to
    // pass into the report and the outputs without a notice.
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,/,2X,68(1H=),/,2X)");
    out.write(
        "(3X,'DETERMINATION OF GROWTH RATES',/,5X,'(Program RISERATE, Version 7.1)',/,2X,'* ',A72,/,2X,/,2X,70(1H.),/,"
        "5X,'Size at time 1   Size at time 2   Time interval')",
        title);

    const vd::R4 t = static_cast<double>(*ITIME);
    // The range test comes before the index, so a code outside 1 to 4 cannot read beyond the table
    // and falls back to entry 0.
    const char* unit = kUnits[*I >= 1 && *I <= 4 ? *I - 1 : 0];
    const double x = *X, y = *Y;
    const double a1 = y - x;
    const double a2 = ((y - x) / x) / t;
    // The mean size replaces size 1: for 10 to 20 in 5 units, (10 / 15) / 5 = 0.1333 against 0.2
    // above.
    const double a3 = ((y - x) / (0.5 * (x + y))) / t;
    const double a4 = y / x;
    const double a5 = vd::clog(y / x) / t;
    // Turns the logarithmic rate into a compound one: ln 2 / 5 = 0.138629 gives 14.87 per cent per
    // unit.
    const double a6 = 100.0 * (std::exp(a5) - 1.0);

    out.write(
        "(2X,2F14.2,I14,/,2X,70(1H.),/,5X,'Absolute   Relative   Relative   Finite Rate   Instantaneous','  Change',/,"
        "5X,'Growth     Growth 1   Growth 2   of Growth    ',' Rate of Growth   %',/,2X,2F10.4,4F13.4)",
        x, y, *ITIME, a1, a2, a3, a4, a5, a6);
    out.write("(2X,/,2X,68(1H=),/,2X)");
    out.write(
        "(3X,'* Time unit = ',A6,/,/,5X,'Relative growth 1 uses Size 1',' in denominator.  Relative growth 2',/,5X,'uses "
        "average of ','Size 1 and Size 2 in denominator.')",
        unit);
    out.write("(2X,/,2X,68(1H=),/,2X)");
    *A1 = a1;
    *A2 = a2;
    *A3 = a3;
    *A4 = a4;
    *A5 = a5;
    *A6 = a6;
  });
}
