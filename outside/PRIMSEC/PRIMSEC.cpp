// PRIMSEC: two-stage sampling (Cochran 1977, Sampling Techniques, ch. 10 and 11).
//
// Design 1, n primary units of M possible subsamples each, m taken from each:
//   ybar_i = mean of unit i,  ybar = mean of the ybar_i
//   s1^2 = sum (ybar_i - ybar)^2 / (n - 1)                    (Eq. 8.41)
//   s2^2 = sum_i sum_j (y_ij - ybar_i)^2 / (n (m - 1))        (Eq. 8.42)
//   v(ybar) = (1 - f1) s1^2 / n + f1 (1 - f2) s2^2 / (n m),   f1 = n/N (finite) or 0, f2 = m/M
//   Su^2 = s1^2 - s2^2/m, the variance component among units; PP1 = 100 Su^2/(Su^2 + s2^2)
//   and PP2 = 100 - PP1 (PP1 = 0 when Su^2 <= 0); the optimal m at equal costs per unit
//   and per subsample, sqrt(s2^2/Su^2) held within 1..M (M when Su^2 <= 0)   (Eq. 8.43)
//
// Design 2, units of unequal size M_i, m_i subsamples taken from unit i:
//   methods I and II (equal probabilities; II is the self-weighting case): the ratio-to-size
//     mean sum M_i ybar_i / sum M_i with its variance, Mbar = M0/N when both are known,
//     else the mean M_i;
//   method III (probability proportional to size): the mean of the ybar_i;
//   method IV (probability z_i proportional to an estimated size; Hansen-Hurwitz):
//     w_i = M_i ybar_i / z_i, mean = mean(w)/M0 with M0 given, else sum w / sum(M_i/z_i);
//   methods III and IV take the with-replacement variance without a finite population
//   correction. The total number of elements: M0 when given; otherwise N sum M_i / n
//   (I, II) or N n / sum(1/M_i) (III) for a finite population, the mean of M_i/z_i (IV),
//   and none (0) for methods I to III without N.
#include "PRIMSEC.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr std::int32_t kUnits = 80;       // units in X and in the per-unit arrays
constexpr std::int32_t kSubsamples = 80;  // subsamples per unit in X

constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

// The method lines of the report, as 72-character texts.
const char* const kMethodText[4] = {
    "Cochran method I: units selected with equal probabilities",
    "Cochran method II: proportional subsampling",
    "Cochran method III: probability proportional to size",
    "Cochran method IV: probability proportional to estimated size",
};

std::string padded72(const char* text) {
  std::string s(text);
  s.resize(72, ' ');
  return s;
}

// X(unit, subsample), both from 1.
double measurement(const float* X, std::int32_t unit, std::int32_t subsample) {
  return X[(unit - 1) + kUnits * (subsample - 1)];
}

struct Common {
  std::int32_t units;  // n held to the arrays
  bool finite;
  double f1;           // sampling fraction of the primary units, 0 for an infinite population
  R4 t;                // Student's t for n - 1 degrees of freedom
  const char* label;
};

void equalSize(vd::ReportWriter& out, const Common& c, std::int32_t mArg, double possible, const float* X,
               double* mean, double* se, double* lower, double* upper, float* pp1, float* pp2, double* s1sq,
               double* s2sq, std::int32_t* itot, double* zm) {
  const std::int32_t n = c.units;
  const std::int32_t m = vd::boundedCount(mArg, kSubsamples);
  double unitMean[kUnits + 1] = {};
  double grand = 0.0, within = 0.0;
  for (std::int32_t i = 1; i <= n; ++i) {
    double sum = 0.0;
    for (std::int32_t j = 1; j <= m; ++j) sum += measurement(X, i, j);
    unitMean[i] = sum / m;
    grand += unitMean[i];
    for (std::int32_t j = 1; j <= m; ++j) {
      const double d = measurement(X, i, j) - unitMean[i];
      within += d * d;
    }
  }
  grand /= n;
  double among = 0.0;
  for (std::int32_t i = 1; i <= n; ++i) among += (unitMean[i] - grand) * (unitMean[i] - grand);
  const double s1 = among / (n - 1);
  const double s2 = within / (static_cast<double>(n) * (m - 1));
  double v = (1.0 - c.f1) * s1 / n;
  if (c.f1 != 0.0) v += c.f1 * (1.0 - m / possible) * s2 / (static_cast<double>(n) * m);
  const double su = s1 - s2 / m;
  const double share = su > 0.0 ? 100.0 * su / (su + s2) : 0.0;

  *mean = grand;
  *se = vd::csqrt(v);
  *lower = grand - c.t * *se;
  *upper = grand + c.t * *se;
  *pp1 = R4(share).value();
  *pp2 = R4(100.0 - share).value();
  *s1sq = s1;
  *s2sq = s2;
  *itot = n * m;
  *zm = su > 0.0 ? std::min(possible, std::max(1.0, std::sqrt(s2 / su))) : possible;

  out.write("(5X,'Subsamples per primary unit (m) =',I8,/,5X,'Possible subsamples per primary unit (M) =',F12.0)", m,
            possible);
  out.write("(/,5X,'MEAN =',F18.5,/,5X,'STANDARD ERROR OF THE MEAN =',F18.7,/,5X,A4,' CONFIDENCE LIMITS =',F16.6,' to',F16.6,/,/,5X,'Variance among primary units =',F16.6,'  (Eq. 8.41)',/,5X,'Variance among subsamples within primary units =',F16.6,'  (Eq. 8.42)',/,5X,'Variance component among primary units =',F16.6,/,5X,'Relative variation among primary units =',F8.1,' %',/,5X,'Relative variation among subsamples    =',F8.1,' %',/,5X,'Total number of samples counted =',I8,/,5X,'Optimal number of subsamples per primary unit =',F10.2,'  (Eq. 8.43)',/,7X,'(equal costs per primary unit and per subsample)')",
            *mean, *se, c.label, *lower, *upper, s1, s2, su, *pp1, *pp2, *itot, *zm);
}

void unequalSize(vd::ReportWriter& out, const Common& c, std::int32_t N, std::int32_t methodCode, bool m0Given,
                 double m0, const float* X, const float* mTaken, const float* mPossible, const float* z, float* am3,
                 double* ybarElem, double* varMean, double* se2, double* lower2, double* upper2) {
  const std::int32_t n = c.units;
  const std::int32_t method = methodCode >= 1 && methodCode <= 4 ? methodCode : 1;

  // Per unit: subsamples taken (as the caller rounds them, halves to even), possible,
  // probability, mean and variance.
  double taken[kUnits + 1] = {}, size[kUnits + 1] = {}, prob[kUnits + 1] = {};
  double unitMean[kUnits + 1] = {}, unitVar[kUnits + 1] = {};
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t mi = vd::boundedCount(vd::toInt(std::nearbyint(static_cast<double>(mTaken[i - 1]))), kSubsamples);
    taken[i] = mi;
    size[i] = mPossible[i - 1];
    prob[i] = z[i - 1];
    double sum = 0.0;
    for (std::int32_t j = 1; j <= mi; ++j) sum += measurement(X, i, j);
    unitMean[i] = sum / mi;
    double ss = 0.0;
    for (std::int32_t j = 1; j <= mi; ++j) {
      const double d = measurement(X, i, j) - unitMean[i];
      ss += d * d;
    }
    unitVar[i] = ss / (mi - 1);
  }

  double mean = 0.0, v = 0.0, total = 0.0;
  bool totalKnown = true;
  if (method <= 2) {
    double sumSize = 0.0, weighted = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
      sumSize += size[i];
      weighted += size[i] * unitMean[i];
    }
    mean = weighted / sumSize;
    const double mBar = m0Given && c.finite ? m0 / N : sumSize / n;
    double between = 0.0, within = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
      const double d = unitMean[i] - mean;
      between += size[i] * size[i] * d * d;
      if (c.f1 != 0.0) within += size[i] * size[i] * std::max(0.0, 1.0 - taken[i] / size[i]) * unitVar[i] / taken[i];
    }
    v = (1.0 - c.f1) / (n * mBar * mBar) * between / (n - 1);
    if (c.f1 != 0.0) v += c.f1 / (static_cast<double>(n) * n * mBar * mBar) * within;
    if (m0Given) total = m0;
    else if (c.finite) total = N * sumSize / n;
    else totalKnown = false;
  } else if (method == 3) {
    double sumInverse = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
      mean += unitMean[i];
      sumInverse += 1.0 / size[i];
    }
    mean /= n;
    for (std::int32_t i = 1; i <= n; ++i) v += (unitMean[i] - mean) * (unitMean[i] - mean);
    v /= static_cast<double>(n) * (n - 1);
    if (m0Given) total = m0;
    else if (c.finite) total = static_cast<double>(N) * n / sumInverse;
    else totalKnown = false;
  } else {
    double sumW = 0.0, sumRaised = 0.0;  // sum of M_i ybar_i / z_i, sum of M_i / z_i
    for (std::int32_t i = 1; i <= n; ++i) {
      sumW += size[i] * unitMean[i] / prob[i];
      sumRaised += size[i] / prob[i];
    }
    const double totalHat = sumW / n, elementsHat = sumRaised / n;
    if (m0Given) {
      mean = totalHat / m0;
      for (std::int32_t i = 1; i <= n; ++i) {
        const double d = size[i] * unitMean[i] / prob[i] - totalHat;
        v += d * d;
      }
      v = v / (static_cast<double>(n) * (n - 1)) / (m0 * m0);
      total = m0;
    } else {
      mean = sumW / sumRaised;
      for (std::int32_t i = 1; i <= n; ++i) {
        const double raised = size[i] / prob[i], d = unitMean[i] - mean;
        v += raised * raised * d * d;
      }
      v /= static_cast<double>(n) * (n - 1) * elementsHat * elementsHat;
      total = elementsHat;
    }
  }

  *am3 = R4(total).value();
  *ybarElem = mean;
  *varMean = v;
  *se2 = vd::csqrt(v);
  *lower2 = mean - c.t * *se2;
  *upper2 = mean + c.t * *se2;

  out.write("(5X,A72)", padded72(kMethodText[method - 1]));
  if (m0Given) out.write("(5X,'Total number of elements (given) =',F14.0)", m0);
  out.write("(/,5X,'Unit  Taken  Possible  Probability        Mean      Variance')");
  for (std::int32_t i = 1; i <= n; ++i)
    out.write("(5X,I4,F7.0,F10.0,F13.4,F12.4,F14.4)", i, taken[i], mPossible[i - 1], z[i - 1], unitMean[i],
              unitVar[i]);
  out.write("(/,5X,'ESTIMATED MEAN PER ELEMENT =',F16.6,/,5X,'VARIANCE OF THE MEAN =',F16.6,/,5X,'STANDARD ERROR OF THE MEAN =',F16.7,/,5X,A4,' CONFIDENCE LIMITS =',F16.6,' to',F16.6)",
            mean, v, *se2, c.label, *lower2, *upper2);
  if (!m0Given) {
    if (totalKnown)
      out.write("(5X,'Estimated total number of elements =',F14.0)", *am3);
    else
      out.write("(5X,'The total number of elements cannot be estimated',' without N.')");
  }
  if (method >= 3) out.write("(5X,'Note: with-replacement variance; no finite population correction.')");
  for (std::int32_t i = 1; i <= n; ++i)
    if (taken[i] > size[i]) out.write("(5X,'Note: unit',I4,' has more subsamples taken than possible.')", i);
  if (method == 4 && std::any_of(prob + 1, prob + n + 1, [](double p) { return p == 0.0; }))
    out.write("(5X,'Note: a probability of 0 leaves the estimate undefined.')");
}

}  // namespace

VERDALIS_ENGINE_ENTRY PRIMSEC(const char* path, const std::int32_t* design, const std::int32_t* n,
                              const std::int32_t* pop, const std::int32_t* N, const std::int32_t* m, const float* M,
                              const float* X, const std::int32_t* lcl, const std::int32_t* elem, const float* M0,
                              const std::int32_t* method, const float* mTaken, const float* mPossible, const float* z,
                              double* mean, double* se, double* lower, double* upper, float* pp1, float* pp2,
                              double* s1sq, double* s2sq, std::int32_t* itot, double* zm, float* am3,
                              double* ybarElem, double* varMean, double* se2, double* lower2, double* upper2,
                              const char* title, std::int32_t lenPath, std::int32_t lenTitle) {
  vd::runEngine([&](vd::EngineRun& run) {
    *mean = *se = *lower = *upper = *s1sq = *s2sq = *zm = 0.0;
    *pp1 = *pp2 = 0.0f;
    *itot = 0;
    *am3 = 0.0f;
    *ybarElem = *varMean = *se2 = *lower2 = *upper2 = 0.0;

    const std::string heading = vd::studyTitle(title, lenTitle);
    const bool unequal = *design == 2;
    Common c;
    c.units = vd::boundedCount(*n, kUnits);
    c.finite = *pop == 2;
    c.f1 = c.finite ? static_cast<double>(c.units) / *N : 0.0;
    c.t = vd::TEA2(c.units - 1, *lcl);
    c.label = vd::kLevelLabel[vd::levelIndex(*lcl)];

    vd::ReportWriter& out = run.openReport(path, lenPath);
    out.write(kRule);
    if (unequal)
      out.write("(2X,'MULTISTAGE SAMPLING - PRIMARY UNITS OF UNEQUAL SIZE',/,5X,'(Program PRIMSEC, Version 7.4)',/,2X,/,2X,'** ',A72)",
                heading);
    else
      out.write("(2X,'MULTISTAGE SAMPLING - PRIMARY UNITS OF EQUAL SIZE',/,5X,'(Program PRIMSEC, Version 7.4)',/,2X,/,2X,'** ',A72)",
                heading);
    out.write(kRule);
    out.write("(5X,'Primary units sampled (n) =',I8)", c.units);
    if (c.finite)
      out.write("(5X,'Possible primary units (N) =',I8,'  (finite population)')", *N);
    else
      out.write("(5X,'Infinite population of primary units')");

    if (unequal)
      unequalSize(out, c, *N, *method, *elem == 1, *M0, X, mTaken, mPossible, z, am3, ybarElem, varMean, se2, lower2,
                  upper2);
    else
      equalSize(out, c, *m, *M, X, mean, se, lower, upper, pp1, pp2, s1sq, s2sq, itot, zm);
    out.write(kRule);
  });
}
