// LONGEVTY: expectation of further life from a life table, with its standard error.
#include "LONGEVTY.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxLines = 500;
constexpr const char* kUnitName[5] = {"days    ", "weeks   ", "months  ", "years   ", "other   "};

// Work arrays of one run.
struct Table {
  std::array<R4, kMaxLines> qx, px, lx, sum;
};

}  // namespace

VERDALIS_ENGINE_ENTRY LONGEVTY(const char* FILEZ, float* CORR, std::int32_t* LABELZ, float* XNX, float* AX,
                               std::int32_t* LCL, std::int32_t* M, float* EX, float* VAREX, float* XMIN, float* XMAX,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  *EX = *VAREX = *XMIN = *XMAX = 0.0f;
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";
    out.write(kRule);
    out.write("(2X,'CALCULATION OF EXPECTATION OF FURTHER LIFE',/,3X,'  (Program LONGEVTY, Version 7.1)',/,3X)");

    const std::int32_t m = vd::boundedCount(*M, kMaxLines);
    const float* n = XNX;
    const float* a = AX;
    if (m <= 2 || !(n[0] > 0.0f)) return;

    Table t;
    // Deaths from the studied cause, rates of mortality and survival, survivorship.
    t.lx[0] = 1.0;
    for (std::int32_t x = 0; x + 1 < m; ++x) {
      const R4 dx = static_cast<double>(n[x]) - n[x + 1] - a[x];
      t.qx[x] = dx / (n[x] - 0.5 * a[x]);
      t.px[x] = 1.0 - t.qx[x];
      t.lx[x + 1] = t.lx[x] * t.px[x];
    }
    // Expectation: the time lived in each interval, half of the last one's count.
    R4 ex = 0.0;
    for (std::int32_t x = 0; x + 1 < m; ++x) {
      const R4 zlx = (static_cast<double>(n[x]) + n[x + 1]) / 2.0;
      ex = zlx + ex;
    }
    ex = ((static_cast<double>(n[m - 1]) - a[m - 1]) * 0.5 + ex) / n[0];
    ex = ex * *CORR;
    // Survivorship-weighted time still to come from each interval on.
    t.sum[0] = 0.0;
    for (std::int32_t x = 0; x + 1 < m; ++x) t.sum[0] += t.lx[x];
    t.sum[0] = t.lx[m - 1] * 0.5 + t.sum[0];
    for (std::int32_t x = 1; x < m; ++x) t.sum[x] = t.sum[x - 1] - t.lx[x - 1];
    // Variance; an interval nobody survives adds nothing.
    R4 varex = 0.0;
    for (std::int32_t x = 0; x + 1 < m; ++x) {
      const R4 zzv = (n[x] - a[x] * 0.5) * t.px[x];
      if (zzv != 0.0) varex = t.sum[x + 1] * t.sum[x + 1] * t.qx[x] / zzv + varex;
    }
    varex = vd::csqrt(varex);
    varex = varex * *CORR;
    // Degrees of freedom: the number alive at the start.
    const float tee = vd::TEA2(vd::toInt(n[0]), *LCL);
    const R4 xmax = varex * tee + ex;
    const R4 xmin = ex - varex * tee;
    *EX = ex.value();
    *VAREX = varex.value();
    *XMIN = xmin.value();
    *XMAX = xmax.value();

    const std::int32_t unit = *LABELZ >= 1 && *LABELZ <= 5 ? *LABELZ - 1 : 0;
    const char* name = kUnitName[unit];
    out.write(kRule);
    out.write("(3X,A72,/,2X)", title);
    out.write("(3X,'* EXPECTATION OF LIFE =',F9.3,1X,A8,5X,'(Eq. 14.24)',/,5X,'STANDARD ERROR = ',F9.3,25X,"
              "'(from Eq. 14.25)',/,5X,A4,' CONFI','DENCE LIMITS :',F9.3,' to',F9.3,1X,A8,'    (Eq. 14.26)')",
              ex, name, varex, vd::kLevelLabel[vd::levelIndex(*LCL)], xmin, xmax, name);
    out.write("(2X,/,5X,'Each Life Table Interval is',F6.1,1X,A8,'.')", *CORR, name);
    out.write(kRule);
  });
}
