// Theoretical negative binomial distribution: the expected frequencies of NCL classes
// for a given mean and k, as proportions (N = 1) or for a sample of N quadrats.
#include "KEXPECT.h"

#include <algorithm>

#include "engine_frame.h"
#include "negbin.h"

namespace {
constexpr std::int32_t kClasses = 1400;  // extent of FN
constexpr const char* kRule = "(2X,68(1H=),/,2X)";
}

VERDALIS_ENGINE_ENTRY KEXPECT(const char* FILEZ, float* XBAR, float* K, std::int32_t* NCL, std::int32_t* N,
                              float* FN, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'THEORETICAL NEGATIVE BINOMIAL DISTRIBUTION',/,5X,' (Program KEXPECT, Version 7.1)')");

    std::fill(FN, FN + kClasses, 0.0f);
    out.write("(2X,'** ',A72,'**',/,2X)", title);
    out.write("(2X,'Theoretical Mean =',F12.4,4X,'Exponent K =',F14.5,/,2X)", *XBAR, *K);
    if (*N == 1) {
      out.write("(2X,'Theoretical Frequency based on Proportions')");
    } else if (*N > 1) {
      out.write("(2X,'Theoretical Frequency based on Sample Size of ',I6)", *N);
    }

    // The window sends 2 to 1400 classes; more than FN holds are not computed.
    const std::int32_t ncl = vd::boundedCount(*NCL, kClasses);
    vd::NEGBIN(ncl, *N, *XBAR, *K, FN);

    out.write(kRule);
    out.write("(11X,'No. ORGANISMS',6X,'THEORETICAL',/,11X,'IN QUADRAT',9X,'FREQUENCY-NEGATIVE BINOMIAL',/,5X,44(1H-),/)");
    for (std::int32_t i = 1; i <= ncl; ++i) out.write("(6X,I12,3X,F18.5)", i - 1, FN[i - 1]);
    out.write(kRule);
  });
}
