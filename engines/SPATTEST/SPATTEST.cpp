// Nearest-neighbour distances analysed as in Campbell and Clarke: the Clark and Evans
// test (Eqs. 4.1 to 4.4), Thompson's test for random pattern (Eq. 4.7) and, for raw
// distances of at least 20 individuals, the goodness of fit of the distance classes to
// the distribution expected under a random pattern.
#include "SPATTEST.h"

#include <algorithm>
#include <vector>

#include "engine_frame.h"
#include "nearest_neighbour.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr std::int32_t kDistances = 500;  // extent of D
constexpr std::int32_t kClasses = 20;     // extent of XL, XOBS and XEXP
constexpr double kFewestForFit = 20.0;    // individuals needed for the goodness-of-fit test
constexpr double kSmallestExpected = 3.0; // smallest expected number of a class of its own

constexpr const char* kRule = "(2X,68(1H=),/,2X)";

}  // namespace

VERDALIS_ENGINE_ENTRY SPATTEST(const char* FILEZ, float* AREA, float* XN, std::int32_t* JKL, float* D, float* SUM,
                               float* SS, float* AN, float* XL, float* RA, float* RE, float* SR, float* ZED, float* RR,
                               float* TT, std::int32_t* IDF, float* ZED2, float* XOBS, float* XEXP, float* CHI,
                               std::int32_t* II, float* PCAMP, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    std::fill(XOBS, XOBS + kClasses, 0.0f);
    out.write(kRule);
    out.write("(2X,'Nearest Neighbor Distances Analyzed as in',' Campbell and Clarke',/,3X,' (Program SPATTEST, Vers','ion 7.1)',/,2X,/,2X,'**',A72)",
              title);

    const bool raw = *JKL != 2;
    const double xn = *XN;
    // The individuals as printed; the distances read are held to the array.
    const std::int32_t nPrinted = vd::nint(xn);
    const std::int32_t n = vd::boundedCount(nPrinted, kDistances);
    const vd::NearestNeighbourTests t = vd::nearestNeighbourTests(raw, *AREA, xn, D, kDistances, *SUM, *SS);
    *RE = t.re.value();
    *RA = t.ra.value();
    *SR = t.sr.value();
    *ZED = t.zed.value();
    *RR = t.rr.value();
    out.write(kRule);
    out.write("(3X,'CLARK AND EVANS TEST (Assumes Boundary Strip!)',5X,'N =',I6,/,5X,'Observed Mean Distance to Nearest Neighbor =',F12.3,'  (Eq.',' 4.1)',/,5X,'Expected Mean Distance =',F12.3,'  (Eq. 4.2)',/,5X,'Standard Error of Expected Distance =',F15.5,'  (Eq. 4.4)',/,5X,'Z-Test: Z =',F10.2,5X,/,5X,'Index of Aggregation [R(A)/R(E)]',' =',F10.2,'  (Eq. 4.3)',/,2X)",
              nPrinted, t.ra, t.re, t.sr, t.zed, t.rr);
    out.write(vd::patternVerdictLayout(t.zed));

    *TT = t.tt.value();
    *IDF = t.idf;
    *ZED2 = t.zed2.value();
    out.write(kRule);
    out.write("(2X,'THOMPSON',1H','S TEST FOR RANDOM PATTERN',/,3X,'Chi-square =',F12.2,'  (Eq. 4.7)',/,4X,'D.F. = ',I6,/,3X,'Standard Normal Deviate (Z) =',F10.2)",
              t.tt, t.idf, t.zed2);
    out.write(vd::patternVerdictLayout(t.zed2));
    out.write(kRule);
    if (!raw) return;

    // Campbell and Clarke's goodness-of-fit test: at least 20 individuals and a class.
    const std::int32_t ncamp = std::min(vd::toInt(*AN), kClasses);
    if (vd::toInt(xn) < kFewestForFit || ncamp < 1) {
      out.write("(3X,/,3X,'SAMPLE SIZE TOO SMALL TO COMPILE FREQUENCY ','DISTRIBUTION',/,4X,'FOR GOODNESS-OF-FIT TEST.')");
      return;
    }

    // Observed classes: the first class whose upper limit reaches the distance, the last
    // class for a distance beyond every limit.
    for (std::int32_t i = 0; i < n; ++i) {
      const double d = D[i];
      std::int32_t j = 0;
      while (j < ncamp - 1 && !(XL[j] >= d)) ++j;
      XOBS[j] += 1.0f;
    }

    // Expected classes: the share of distances up to each limit under a random pattern,
    // 1 - e^(-pi rho limit^2); the last class gets no share of the tail beyond it.
    R4 p[kClasses];
    for (std::int32_t j = 0; j < ncamp; ++j) {
      const double limit = XL[j];
      p[j] = 1.0 - vd::cpow(2.7182827f, -0.5 * 6.28318f * t.rho * limit * limit);
      XEXP[j] = R4((j == 0 ? static_cast<double>(p[0]) : p[j] - p[j - 1]) * xn).value();
    }

    // Chi-square; from the first class expecting fewer than 3 on, the classes are pooled.
    R4 chi;
    std::int32_t ii = 0;
    for (std::int32_t j = 0; j < ncamp; ++j) {
      ii = j - 1;  // classes used before this one, less 2
      if (XEXP[j] < kSmallestExpected) {
        R4 observed, expected;
        for (std::int32_t k = j; k < ncamp; ++k) {
          observed += XOBS[k];
          expected += XEXP[k];
        }
        const double d = observed - expected;
        chi += d * d / expected;
        break;
      }
      const double d = static_cast<double>(XOBS[j]) - XEXP[j];
      chi += d * d / XEXP[j];
    }
    *CHI = chi.value();
    *II = ii;

    std::vector<vd::Item> table;
    table.reserve(3 * static_cast<std::size_t>(ncamp));
    for (std::int32_t j = 0; j < ncamp; ++j) {
      table.emplace_back(XL[j]);
      table.emplace_back(XOBS[j]);
      table.emplace_back(XEXP[j]);
    }
    out.writeItems("(/,5X,'UPPER CLASS LIMIT   OBSERVED NO.   EXPECTED NO.',/,/,1(5X,F12.3,F12.0,F12.2))", table);

    const R4 pcamp = ii < 0.000001 ? 1.0 : vd::PCHI(chi.value(), ii);
    *PCAMP = pcamp.value();
    out.write("(/,5X,'Campbell',1H','s Goodness-of-Fit Test',/,6X,'Chi-squared =',F12.2,/,6X,'D.F. =',I6,/,6X,'Probability of ','getting this value under the H(o) of random pattern =',F7.4)",
              chi, ii, pcamp);
    out.write(kRule);
  });
}
