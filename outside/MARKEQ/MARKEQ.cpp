// MARKEQ: a Jolly-type comparison of the newly marked animals estimated and released.
//
// The marked animals form a population of their own: their "captures" are recaptures,
// their "marks" say that an animal has been recaptured at least once (re-marked), and
// their own recaptures are the re-recaptures of the table. For t = 3 .. N - 1:
//
//   m(t) = sum over i of r(t, i)                     re-marked animals caught at t
//   R(t) = sum over j of r(j, t)                     re-recaptures of the release at t
//   z(t) = sum over i < t, j > t of r(j, i)          re-marked, caught before and after t
//   X = s(t) z(t) / R(t)                             re-marked at large, not caught at t
//   M(t) = m(t) + X,  ALPHA(t) = m(t) / n(t),  N(t) = M(t) / ALPHA(t)
//   K = X + s(t),  T(t) = K / ALPHA(t + 1)           marked animals at large after release
//   Z(t) = T(t) - (N(t) - n(t) + s(t))               newly marked animals released at t
//
// With b = 1 / ALPHA, Z(t) = X (b(t+1) - b(t)) + s(t) (b(t+1) - 1), the form evaluated
// here: it is the same quantity, and it is exactly 0 when every marked animal caught is
// a re-recapture (n = m). Its variance, by the delta method on the three sampling parts
// taken as independent (X with Seber's conditional variance, the two ALPHAs
// hypergeometric):
//
//   V = (b(t+1) - b(t))^2 X (X + s)(1/R - 1/s) + T (T - n(t+1)) (1 - ALPHA(t+1)) / m(t+1)
//       + N (N - n) (1 - ALPHA(t)) / m(t),          SE = sqrt(V), 0 for a negative V.
//
// Without re-recaptures at t or t + 1 an ALPHA is 0 and Z(t) cannot be estimated: the
// four results of that time are NaN and the report says which time lacks them.
#include "MARKEQ.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kSessions = 50;  // extent of the session arrays and of each table dimension

constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

// The time numbers as the report prints them.
struct TimeLabels {
  std::int32_t v[kSessions];
  constexpr TimeLabels() : v() {
    for (std::int32_t i = 0; i < kSessions; ++i) v[i] = i + 1;
  }
};
constexpr TimeLabels kTimes;

// Square root of a variance, 0 when the variance comes out negative.
double rootOrZero(double v) { return v < 0.0 ? 0.0 : std::sqrt(v); }

}  // namespace

VERDALIS_ENGINE_ENTRY MARKEQ(const char* FILEZ, const std::int32_t* N, const std::int32_t* caught,
                             const std::int32_t* released, const std::int32_t* table, float* Z, float* SE, float* lower,
                             float* upper, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    std::fill(Z, Z + kSessions, 0.0f);
    std::fill(SE, SE + kSessions, 0.0f);
    std::fill(lower, lower + kSessions, 0.0f);
    std::fill(upper, upper + kSessions, 0.0f);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const std::int32_t ns = vd::boundedCount(*N, kSessions);

    // 1-based views; nothing beyond session ns is read.
    const auto n = [&](std::int32_t t) -> double { return caught[t - 1]; };
    const auto s = [&](std::int32_t t) -> double { return released[t - 1]; };
    const auto column = [&](std::int32_t i) { return table + static_cast<std::ptrdiff_t>(i - 1) * kSessions; };
    const auto r = [&](std::int32_t j, std::int32_t i) -> double { return column(i)[j - 1]; };

    // Column totals m, row totals R and the z of each time. The sums are whole numbers
    // held exactly in double, so no count can overflow them.
    double m[kSessions + 2] = {}, rowTotal[kSessions + 2] = {}, z[kSessions + 2] = {};
    for (std::int32_t j = 1; j <= ns; ++j)
      for (std::int32_t i = 1; i <= ns - 1; ++i) {
        m[j] += r(j, i);
        rowTotal[i] += r(j, i);
      }
    for (std::int32_t t = 2; t <= ns - 1; ++t)
      for (std::int32_t i = 1; i <= t - 1; ++i)
        for (std::int32_t j = t + 1; j <= ns; ++j) z[t] += r(j, i);

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'LESLIE, CHITTY AND CHITTY TEST OF EQUAL CATCHABILITY',/,2X,'OF MARKED ANIMALS (RE-RECAPTURES)',/,4X,'(Program MARKEQ, Version 7.4)',/,2X)");
    out.write("(1X,' ** ',A72,/,2X)", title);
    out.write("(2X,'Number of capture sessions =',I4,/,/,2X,' TIME    MARKED ANIMALS    MARKED ANIMALS',/,2X,'         CAUGHT, n(t)    RELEASED, s(t)')",
              ns);
    for (std::int32_t t = 1; t <= ns; ++t) out.write("(2X,I5,I14,I18)", t, caught[t - 1], released[t - 1]);
    out.write("(/,2X,'RE-RECAPTURES BY TIME OF CAPTURE (ACROSS) AND',/,2X,'TIME OF PREVIOUS CAPTURE (DOWN)',/,1(8X,25I5))",
              vd::run(kTimes.v, ns));
    for (std::int32_t i = 1; i <= ns - 1; ++i) out.write("(2X,I3,3X,25I5,/,1(8X,25I5))", i, vd::run(column(i), ns));
    out.write("(2X,'TOTAL',1X,25I5,/,1(8X,25I5))", vd::run(m + 1, ns));
    out.write(kRule);
    out.write("(1X,' ** ',A72,/,/,2X,'ESTIMATES FROM THE RE-RECAPTURES',/,/,2X,' TIME  m(t)  z(t)  R(t)  ALPHA(t)     M(t)     N(t)     T(t)')",
              title);

    bool estimable[kSessions + 1] = {};
    for (std::int32_t t = 3; t <= ns - 1; ++t) {
      const double mt = m[t], mNext = m[t + 1];
      if (mt == 0.0 || mNext == 0.0) {
        const std::int32_t lacking = mt == 0.0 ? t : t + 1;
        out.write("(2X,I5,3I6,'   not estimable (no re-recaptures at time',I3,')')", t, mt, z[t], rowTotal[t], lacking);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        Z[t - 1] = SE[t - 1] = lower[t - 1] = upper[t - 1] = nan;
        continue;
      }
      estimable[t] = true;
      const double x = s(t) * z[t] / rowTotal[t];
      const double alpha = mt / n(t), alphaNext = mNext / n(t + 1);
      const double b = n(t) / mt, bNext = n(t + 1) / mNext;  // 1 / ALPHA
      const double atRiskMarked = mt + x;
      const double atRisk = atRiskMarked / alpha;
      const double atLarge = (x + s(t)) / alphaNext;
      out.write("(2X,I5,3I6,F10.3,3F9.1)", t, mt, z[t], rowTotal[t], alpha, atRiskMarked, atRisk, atLarge);

      const double zt = x * (bNext - b) + s(t) * (bNext - 1.0);
      const double v = (bNext - b) * (bNext - b) * x * (x + s(t)) * (1.0 / rowTotal[t] - 1.0 / s(t)) +
                       atLarge * (atLarge - n(t + 1)) * (1.0 - alphaNext) / mNext +
                       atRisk * (atRisk - n(t)) * (1.0 - alpha) / mt;
      // The limits from Z and SE as stored, so that they are exactly 2 S.E. from Z.
      const R4 z32 = zt, se32 = rootOrZero(v);
      Z[t - 1] = z32.value();
      SE[t - 1] = se32.value();
      lower[t - 1] = R4(z32 - 2.0 * se32).value();
      upper[t - 1] = R4(z32 + 2.0 * se32).value();
    }

    out.write("(/,2X,'m(t) re-recaptures caught at t;  z(t) re-marked animals caught',/,2X,'before and after t but not at t;  R(t) re-recaptures from the',/,2X,'release at t;  ALPHA(t) = m(t)/n(t);  M(t) re-marked animals',/,2X,'at risk at t;  N(t) marked animals at risk at t;  T(t) marked',/,2X,'animals at large just after the release at t.')");
    out.write("(/,2X,'NEWLY MARKED ANIMALS RELEASED AT TIME t, Z(t),',/,2X,'WITH LIMITS OF 2 STANDARD ERRORS',/,/,2X,' TIME      Z(t)      S.E.     LOWER     UPPER')");
    for (std::int32_t t = 3; t <= ns - 1; ++t) {
      if (estimable[t])
        out.write("(2X,I5,4F10.1)", t, Z[t - 1], SE[t - 1], lower[t - 1], upper[t - 1]);
      else
        out.write("(2X,I5,'   not estimable')", t);
    }
    out.write(kRule);
    out.write("(2X,'Compare Z(t) with the number of animals caught for the first',/,2X,'time, marked and released at time t.  A number above the upper',/,2X,'limit suggests that animals caught more than once are more',/,2X,'catchable than animals caught once; a number below the lower',/,2X,'limit suggests the reverse.  Either rejects equal catchability',/,2X,'of marked animals.',/,2X)");
  });
}
