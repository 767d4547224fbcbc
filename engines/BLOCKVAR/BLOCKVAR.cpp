// Blocked-quadrat variances of Hill's two-term local quadrat variance (TTLQV): for each
// block size b, the mean over all positions j of (right block - left block)^2 / (2b),
// the left block holding quadrats j .. j+b-1 and the right block the b quadrats after it.
#include "BLOCKVAR.h"

#include <algorithm>
#include <array>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kQuadrats = 4000;    // extent of AC
constexpr std::int32_t kBlockSizes = 2000;  // extent of D1A and S2A

constexpr const char* kRule = "(2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY BLOCKVAR(const char* FILEZ, std::int32_t* NQ, std::int32_t* NM, float* AC, float* D1A,
                               float* S2A, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    std::fill(D1A, D1A + kBlockSizes, 0.0f);
    std::fill(S2A, S2A + kBlockSizes, 0.0f);

    const std::int32_t nq = vd::boundedCount(*NQ, kQuadrats);
    const std::int32_t nm = vd::boundedCount(*NM, kBlockSizes);
    out.write("(2X,'PROGRAM BLOCKVAR to compute a spatial pattern analysis by',/,3X,'blocked-quadrat variances for Hill',1H','s two-term local ',/,3X,'quadrat variance (TTLQV) method.',/,3X,' (Version 7.1)',/,/,2X,'Abundance data used in this program must be from counts in',/,3X,'adjacent quadrats along a belt transect.',/,2X,68(1H=))");
    out.write("(3X,'* ',A72,/,3X,'Listing of raw data: (across rows)',/,3X,68(1H=))", title);
    out.write("(3X,10F7.1)", vd::run(AC, nq));
    out.write("(3X,68(1H=))");
    out.write("(2X,/,5X,'BLOCKED QUADRAT VARIANCES OF HILL (TTLQV)',/,3X,/,5X,'* ',A72,/,5X,'BLOCK-SIZE     D.F.     VARIANCE ',/,3X,50(1H-),/,2X)",
              title);

    // Block sums are exact differences of running sums in double; prefix[i] holds the
    // sum of the first i counts.
    std::array<double, kQuadrats + 1> prefix;
    prefix[0] = 0.0;
    for (std::int32_t i = 0; i < nq; ++i) prefix[i + 1] = prefix[i] + AC[i];

    for (std::int32_t b = 1; b <= nm; ++b) {
      R4 sum;
      const std::int32_t pairs = std::max(nq - 2 * b + 1, 0);
      const double twoB = 2.0 * b;
      for (std::int32_t j = 0; j < pairs; ++j) {
        const double left = prefix[j + b] - prefix[j];
        const double right = prefix[j + 2 * b] - prefix[j + b];
        const double d = right - left;
        sum += d * d / twoB;
      }
      const R4 ttlqv = pairs > 0 ? sum / static_cast<double>(pairs) : 0.0;
      D1A[b - 1] = static_cast<float>(pairs);
      S2A[b - 1] = ttlqv.value();
      out.write("(5X,I6,2X,F9.0,2X,F12.4)", b, D1A[b - 1], S2A[b - 1]);
    }
    out.write(kRule);
  });
}
