/*
 * Runs one small engine inside the frame: it opens a report, prints a heading, a ratio, a root, a
 * logarithm and numbered lines, and stores the results last, so an exception before that leaves
 * them untouched.
 */
#include "FRAMETEST.h"

#include "engine_frame.h"

VERDALIS_ENGINE_ENTRY FRAMETEST(const char* FILEZ, const std::int32_t* NLINES, const float* X, const float* Y,
                                const double* NEG, const std::int32_t* IP, float* RATIO, double* ROOT, double* LOGV,
                                const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,68(1H=),/,2X,'FRAME TEST',/,2X,A72)", title);
    // The quotient is formed in double and rounded once, when R4 stores it.
    const vd::R4 ratio = static_cast<double>(*X) / static_cast<double>(*Y);
    double root = 0, logv = 0;
    for (int k = 0; k < 3; ++k) {
      root = vd::csqrt(*NEG);
      logv = vd::clog(*NEG);
    }
    out.write("(3X,'Ratio =',F12.4,/,3X,'Root =',F12.4,/,3X,'Log =',F12.4,/,3X,A4,' level')", ratio, root, logv,
              vd::kLevelLabel[vd::levelIndex(*IP)]);
    const std::int32_t lines = *NLINES;
    // A count of zero or less writes no lines.
    for (std::int32_t i = 1; i <= lines; ++i) out.write("(3X,'Line',I6)", i);
    *RATIO = ratio.value();
    *ROOT = root;
    *LOGV = logv;
  });
}
