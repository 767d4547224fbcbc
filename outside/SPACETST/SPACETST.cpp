// SPACETST: the Clark and Evans test (which assumes a boundary strip) and Thompson's
// test for random pattern, computed by the nearest-neighbour routine the engines share.
#include "SPACETST.h"

#include "engine_frame.h"
#include "nearest_neighbour.h"

namespace {

constexpr std::int32_t kDistances = 2500;  // extent of d

constexpr const char* kRule = "(2X,68(1H=),/,2X)";

}  // namespace

VERDALIS_ENGINE_ENTRY SPACETST(const char* path, const float* area, const float* xn, const std::int32_t* code,
                               const float* d, float* sum, float* ss, float* ra, float* re, float* sr, float* z,
                               float* r, const char* title, std::int32_t lenPath, std::int32_t lenTitle) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string heading = vd::studyTitle(title, lenTitle);
    vd::ReportWriter& out = run.openReport(path, lenPath);
    out.write(kRule);
    out.write("(2X,'Nearest Neighbor Distances Analyzed by the',' Clark and Evans Test',/,3X,' (Program SPACETST, Vers','ion 7.4)',/,2X,/,2X,'**',A72)",
              heading);

    const bool raw = *code != 2;
    // The individuals as printed; the distances read are held to the array.
    const std::int32_t nPrinted = vd::nint(*xn);
    const vd::NearestNeighbourTests t = vd::nearestNeighbourTests(raw, *area, *xn, d, kDistances, *sum, *ss);
    *ra = t.ra.value();
    *re = t.re.value();
    *sr = t.sr.value();
    *z = t.zed.value();
    *r = t.rr.value();

    out.write(kRule);
    out.write("(3X,'CLARK AND EVANS TEST (Assumes Boundary Strip!)',5X,'N =',I6,/,5X,'Observed Mean Distance to Nearest Neighbor =',F12.3,'  (Eq.',' 6.1)',/,5X,'Expected Mean Distance =',F12.3,'  (Eq. 6.2)',/,5X,'Standard Error of Expected Distance =',F15.5,'  (Eq. 6.4)',/,5X,'Z-Test: Z =',F10.2,5X,/,5X,'Index of Aggregation [R(A)/R(E)]',' =',F10.2,'  (Eq. 6.3)',/,2X)",
              nPrinted, t.ra, t.re, t.sr, t.zed, t.rr);
    out.write(vd::patternVerdictLayout(t.zed));
    out.write(kRule);
    out.write("(2X,'THOMPSON',1H','S TEST FOR RANDOM PATTERN',/,3X,'Chi-square =',F12.2,'  (Eq. 6.7)',/,4X,'D.F. = ',I6,/,3X,'Standard Normal Deviate (Z) =',F10.2)",
              t.tt, t.idf, t.zed2);
    out.write(vd::patternVerdictLayout(t.zed2));
    out.write(kRule);
  });
}
