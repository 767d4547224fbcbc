// COUNTLIM: Poisson confidence limits for a count.
#include "COUNTLIM.h"

#include "engine_frame.h"
#include "stat_tables.h"

VERDALIS_ENGINE_ENTRY COUNTLIM(std::int32_t* M, float* XLOW, float* XHIGH, std::int32_t* IP, const char* FILEZ,
                               std::int32_t lenFILEZ) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    const std::int32_t m = *M;
    float low = 0.0f, high = 0.0f;
    // The confidence code picks the limits here and, through levelIndex, the label printed below,
    // so both must treat an unlisted code alike.
    vd::POISSO3(m, low, high, *IP);
    // The slash ends the rule's record and 2X leaves a second, blank one, so an empty line follows
    // each rule.
    out.write("(2X,68(1H=),/,2X)");
    out.write(
        "(3X,'* Poisson Confidence Limits',/,/,6X,'For ',I8,' individuals observed',/,8X,'Confidence Limits = ',F12.3,"
        "' to ',F12.3,/,8X,' (at ',A4,' level of confidence)',/)",
        m, low, high, vd::kLevelLabel[vd::levelIndex(*IP)]);
    out.write("(2X,68(1H=),/,2X)");
    *XLOW = low;
    *XHIGH = high;
  });
}
