// MROPEN: Jolly's stochastic method (the full Jolly-Seber model) with Manly's
// transformation limits for population size and survival.
//
// Notation per period i: n = caught, s = released, m = marked in the catch, R = released
// animals caught again later, Z = marked before i, missed in i, caught after i, M = marked
// animals in the population just before i. Every real quantity is a 32-bit value (R4),
// rounded each time it is stored; sums are stored after every addition.
#include "MROPEN.h"

#include <algorithm>
#include <cmath>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kPeriods = 90;

// Work arrays live with the library and are cleared at the start of every run; period
// arrays are indexed 1..90, tables column by column.
struct Work {
  R4 m[kPeriods + 1], m1[kPeriods + 1], r[kPeriods + 1], z[kPeriods + 1];
  R4 tm[kPeriods + 1], vtm[kPeriods + 1], tfm[kPeriods + 1], vfm[kPeriods + 1], vp5[kPeriods + 1];
  R4 a[kPeriods * kPeriods], n3[kPeriods * kPeriods];
  R4 alpha[kPeriods + 1], n2[kPeriods + 1], phi[kPeriods + 1], b[kPeriods + 1];
  R4 sen[kPeriods + 1], sephi[kPeriods + 1], seb[kPeriods + 1];
  R4 ttml[kPeriods + 1], ttmu[kPeriods + 1], ttfl[kPeriods + 1], ttfu[kPeriods + 1];
  std::int32_t lab[kPeriods];
};
Work g_work;

inline std::size_t cell(int j, int k) { return static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(k - 1) * kPeriods; }

// Square root of a variance, 0 when the variance comes out negative.
double rootOrZero(double v) { return v < 0.0 ? 0.0 : std::sqrt(v); }

constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

// Manly's multipliers: population size below and above, survival below and above. Only
// 90 and 95 per cent are offered; any other code takes the 90 per cent row and label.
struct Multipliers {
  double nLow, nHigh, phiLow, phiHigh;
};
constexpr Multipliers kMultipliers[2] = {{1.25, 2.05, 1.55, 1.75}, {1.6, 2.4, 1.9, 2.1}};

}  // namespace

VERDALIS_ENGINE_ENTRY MROPEN(const char* FILEZ, const std::int32_t* L, const float* N, const float* S,
                             const float* N1, const std::int32_t* LCL, float* ALPHA, float* N2, float* PHI, float* B,
                             float* SEN, float* SEPHI, float* SEB, float* TTML, float* TTMU, float* TTFL, float* TTFU,
                             const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    Work& w = g_work;
    for (auto* arr : {w.m, w.m1, w.r, w.z, w.tm, w.vtm, w.tfm, w.vfm, w.vp5, w.alpha, w.n2, w.phi, w.b, w.sen,
                      w.sephi, w.seb, w.ttml, w.ttmu, w.ttfl, w.ttfu})
      std::fill(arr, arr + kPeriods + 1, R4{});
    std::fill(std::begin(w.a), std::end(w.a), R4{});
    std::fill(std::begin(w.n3), std::end(w.n3), R4{});
    const std::string title = vd::studyTitle(FMT, lenFMT);
    // The estimates need three periods; the tables hold ninety.
    const int l = std::clamp(*L, std::int32_t{3}, std::int32_t{kPeriods});
    const int lv = (*LCL == 2) ? 1 : 0;

    // Inputs as 1-based views.
    const auto n = [&](int i) -> double { return N[i - 1]; };
    const auto s = [&](int i) -> double { return S[i - 1]; };
    const auto n1 = [&](int j, int i) -> double { return N1[cell(j, i)]; };

    vd::ReportWriter& out = run.openReport(FILEZ, std::min(lenFILEZ, std::int32_t{255}));
    out.write(kRule);
    out.write("(2X,'JOLLY',1H','S STOCHASTIC METHOD OF POPULATION ESTIMA','TION',/,4X,'(Program MROPEN, Version 7.1)',/,2X)");

    for (int i = 0; i < kPeriods; ++i) w.lab[i] = i + 1;
    out.write("(1X,' ** ',A72,/,2X)", title);
    out.write("(5X,'METHOD B TABLE',/,15X,'PERIOD OF CAPTURE',/,1(7X,25I5))", vd::run(w.lab, l));
    out.write("(1X,'PERIOD OF',/,2X,'LAST CAPTURE')");
    for (int i = 1; i <= l; ++i)
      out.write("(2X,I3,3X,25F5.0,/,1(8X,25F5.0))", std::int32_t{i}, vd::run(N1 + cell(1, i), l));
    out.write("(2X,'No. Caught',/,1(8X,25F5.0))", vd::run(N, l));
    out.write("(2X,'No. Released',/,1(8X,25F5.0))", vd::run(S, l));

    // Recaptures of the animals released in each period.
    for (int i = 2; i <= l - 1; ++i)
      for (int j = i + 1; j <= l; ++j) w.r[i] += n1(j, i);
    w.r[1] = 1.0;
    // A(j, k): caught in j, last caught in k or earlier.
    for (int j = 2; j <= l; ++j) {
      R4 sum = 0.0;
      for (int k = 1; k <= j - 1; ++k) {
        sum += n1(j, k);
        w.a[cell(j, k)] = sum;
      }
    }
    for (int i = 1; i <= l - 2; ++i)
      for (int j = i + 2; j <= l; ++j) w.z[i + 1] += w.a[cell(j, i)];
    w.m[1] = 0.0;
    for (int i = 2; i <= l; ++i) w.m[i] = w.a[cell(i, i - 1)];

    // Marked animals at risk, proportion marked and population size.
    for (int i = 2; i <= l - 1; ++i) {
      w.m1[i] = (s(i) + 1.0) * w.z[i] / (w.r[i] + 1.0) + w.m[i];
      w.alpha[i] = (w.m[i] + 1.0) / (n(i) + 1.0);
      w.n2[i] = w.m1[i] / w.alpha[i];
    }
    w.alpha[l] = (w.m[l] + 1.0) / (n(l) + 1.0);
    w.m1[1] = 0.0;
    w.n2[1] = w.n2[2];

    // Survival, its transform for the limits, and the number joining.
    for (int i = 1; i <= l - 2; ++i) {
      w.phi[i] = w.m1[i + 1] / (w.m1[i] - w.m[i] + s(i));
      const R4 d = w.m1[i + 1] - w.m[i + 1];
      const R4 p = (d * (d + s(i + 1) + 1.0) / ((w.m1[i + 1] + 1.0) * (w.m1[i + 1] + 1.0))) *
                       (1.0 / (w.r[i + 1] + 1.0) - 1.0 / (s(i + 1) + 1.0)) +
                   ((w.m1[i] - w.m[i] + 1.0) / (w.m1[i] - w.m[i] + s(i) + 1.0)) *
                       (1.0 / (w.r[i] + 1.0) - 1.0 / (s(i) + 1.0));
      const R4 q = 1.0 / (w.m1[i + 1] + 1.0);
      w.vfm[i] = rootOrZero(p + q);
      w.vp5[i] = q / (p + q);
      R4 u = 1.0 - w.vp5[i] * w.phi[i];
      if (u < 0.0) u = 1.0e-10f;
      const R4 root = std::sqrt(static_cast<double>(u));
      const R4 x = (1.0 - root) / (1.0 + root);
      w.tfm[i] = x > 0.0 ? std::log(static_cast<double>(x)) : 0.0;
      w.b[i] = w.n2[i + 1] - (w.n2[i] - n(i) + s(i)) * w.phi[i];
    }

    // Survivors of each group of joiners (column 1: the first population).
    for (int k = 2; k <= l - 1; ++k) {
      w.n3[cell(k, k)] = w.b[k - 1];
      for (int j = k + 1; j <= l - 1; ++j)
        w.n3[cell(j, k)] = w.n3[cell(j - 1, k)] * (w.n2[j] - w.b[j - 1]) / w.n2[j - 1];
    }
    w.n3[cell(1, 1)] = w.n2[1];
    for (int j = 2; j <= l - 1; ++j)
      w.n3[cell(j, 1)] = w.n3[cell(j - 1, 1)] * (w.n2[j] - w.b[j - 1]) / w.n2[j - 1];

    // Population size: transform for the limits and standard error.
    for (int i = 2; i <= l - 1; ++i) {
      R4 p = n(i) / w.n2[i];
      if (p >= 1.0) p = 1.0 - p / 2.0;
      if (p < 1.0) p = 1.0 - p / 2.0 + std::sqrt(1.0 - p);
      if (p < 0.0) p = 1.0e-10f;
      w.tm[i] = vd::clog(w.n2[i]) + vd::clog(p / 2.0);
      w.vtm[i] = rootOrZero(((w.m1[i] - w.m[i] + s(i) + 1.0) / (w.m1[i] + 1.0)) *
                                (1.0 / (w.r[i] + 1.0) - 1.0 / (s(i) + 1.0)) +
                            1.0 / (w.m[i] + 1.0) - 1.0 / (n(i) + 1.0));
      R4 sigma = w.n3[cell(i, 1)] * w.n3[cell(i, 1)] / w.n2[1];
      for (int j = 2; j <= i; ++j)
        if (w.b[j - 1] != 0.0) sigma += w.n3[cell(i, j)] * w.n3[cell(i, j)] / w.b[j - 1];
      const R4 mm = w.m[i] > 0.0 ? static_cast<double>(w.m[i]) : 0.1;
      R4 v = (w.n2[i] - n(i)) * w.n2[i] *
             (((w.m1[i] - w.m[i] + s(i)) / w.m1[i]) * (1.0 / w.r[i] - 1.0 / s(i)) + (1.0 - w.alpha[i]) / mm);
      if (v < 0.0) v = 0.0;
      w.sen[i] = rootOrZero(v + w.n2[i] - sigma);
    }

    // Standard errors of survival and of the number joining.
    for (int i = 2; i <= l - 2; ++i) {
      const R4 mm = w.m[i] > 0.0 ? static_cast<double>(w.m[i]) : 0.1;
      const R4 mm1 = w.m[i + 1] > 0.0 ? static_cast<double>(w.m[i + 1]) : 0.1;
      const R4 t = ((w.m1[i + 1] - w.m[i + 1]) * (w.m1[i + 1] - w.m[i + 1] + s(i + 1)) /
                    (w.m1[i + 1] * w.m1[i + 1])) *
                   (1.0 / w.r[i + 1] - 1.0 / s(i + 1));
      const R4 uu = ((w.m1[i] - w.m[i]) / (w.m1[i] - w.m[i] + s(i))) * (1.0 / w.r[i] - 1.0 / s(i));
      const double phi = w.phi[i];
      if (phi * phi * (t + uu + (1.0 - phi)) < 1.0e-12f)
        w.sephi[i] = 0.0;
      else
        w.sephi[i] = vd::csqrt(phi * phi * (t + uu + (1.0 - phi) / w.m1[i + 1]));
      const double alpha = w.alpha[i];
      const double g = phi * s(i) * (1.0 - alpha) / alpha;
      const R4 v = w.b[i] * w.b[i] * t + g * g * uu +
                   (w.n2[i] - n(i)) * (w.n2[i + 1] - w.b[i]) * (1.0 - alpha) * (1.0 - phi) / (w.m1[i] + s(i)) +
                   (w.n2[i + 1] - n(i + 1)) * w.n2[i + 1] * (1.0 - w.alpha[i + 1]) / mm1 +
                   phi * phi * w.n2[i] * (w.n2[i] - n(i)) * (1.0 - alpha) / mm;
      w.seb[i] = rootOrZero(v);
    }
    {
      const double phi = w.phi[1];
      const double d2 = w.m1[2] - w.m[2];
      R4 x = phi * phi *
             ((d2 * (d2 + s(2)) / (w.m1[2] * w.m1[2])) * (1.0 / w.r[2] - 1.0 / s(2)) +
              ((w.m1[1] - w.m[1]) / (w.m1[1] - w.m[1] + s(1))) * (1.0 / w.r[1] - 1.0 / s(1)) +
              (1.0 - phi) / w.m1[2]);
      if (x <= 0.0) x = 0.0;
      w.sephi[1] = std::sqrt(static_cast<double>(x));
    }
    w.alpha[1] = 0.0;
    w.n2[1] = 0.0;
    w.b[1] = 0.0;
    w.sen[1] = 0.0;
    w.seb[1] = 0.0;

    out.write(kRule);
    out.write("(1X,' ** ',A72,/,/,'       PROPORTION  TOTAL  PROBABILITY  NUMBER ',/,' TIME  MARKED      NUMBER OF SURVIVAL  JOINING   S.E. ',' S.E.   S.E.',/,' (I)   (ALPHA)     (N)    (PHI)        (B)        N   ','  PHI    B')",
              title);
    out.write("(/,1X,I4,23X,F6.3,20X,F6.3)", std::int32_t{1}, w.phi[1], w.sephi[1]);
    for (int i = 2; i <= l - 2; ++i)
      out.write("(1X,I4,F8.3,F10.1,F11.3,F10.1,F9.1,F7.3,F7.1)", std::int32_t{i}, w.alpha[i], w.n2[i], w.phi[i],
                w.b[i], w.sen[i], w.sephi[i], w.seb[i]);
    out.write("(1X,I4,F8.3,F10.1,F30.1,/,1X,I4,F8.3)", std::int32_t{l - 1}, w.alpha[l - 1], w.n2[l - 1],
              w.sen[l - 1], std::int32_t{l}, w.alpha[l]);
    out.write(kRule);
    out.write("(1X,' *',A4,' CONFIDENCE LIMITS - METHOD OF MANLY *',/,15X,'Population Size',10X,'Probability of Survival',/)",
              vd::kLevelLabel[lv]);

    // Manly's limits.
    const Multipliers& k = kMultipliers[lv];
    for (int i = 1; i <= l - 1; ++i) {
      R4 nLow = 0.0, nHigh = 0.0;
      if (i > 1) {
        const R4 e = std::exp(w.tm[i] - k.nLow * w.vtm[i]);
        const R4 f = std::exp(w.tm[i] + k.nHigh * w.vtm[i]);
        nLow = (4.0 * e + n(i)) * (4.0 * e + n(i)) / (16.0 * e);
        nHigh = (4.0 * f + n(i)) * (4.0 * f + n(i)) / (16.0 * f);
        if (w.n2[i] < nLow) nLow = w.n2[i];
        if (w.n2[i] > nHigh) nHigh = w.n2[i];
      }
      R4 phiLow = 0.0, phiHigh = 0.0;
      if (i < l - 1) {
        const R4 e = std::exp(w.tfm[i] - k.phiLow * w.vfm[i]);
        const R4 f = std::exp(w.tfm[i] + k.phiHigh * w.vfm[i]);
        phiLow = (1.0 - (1.0 - e) * (1.0 - e) / ((1.0 + e) * (1.0 + e))) / w.vp5[i];
        phiHigh = (1.0 - (1.0 - f) * (1.0 - f) / ((1.0 + f) * (1.0 + f))) / w.vp5[i];
        if (w.phi[i] < phiLow) phiLow = w.phi[i];
        if (phiLow < 0.0) phiLow = 0.0;
        if (w.phi[i] > phiHigh) phiHigh = w.phi[i];
        if (phiHigh > 1.0) phiHigh = 1.0;
      }
      w.ttml[i] = nLow;
      w.ttmu[i] = nHigh;
      if (phiLow > phiHigh) {
        // Survival limits that cross are undefined (a survival estimate above 1 with
        // its lower limit above 1 too): the line keeps the population limits only.
        out.write("(1X,I4,F13.1,' -',F12.1,F13.4,' -',F7.4)", std::int32_t{i}, nLow, nHigh);
      } else {
        w.ttfl[i] = phiLow;
        w.ttfu[i] = phiHigh;
        out.write("(1X,I4,F13.1,' -',F12.1,F13.4,' -',F7.4)", std::int32_t{i}, nLow, nHigh, phiLow, phiHigh);
      }
    }
    out.write(kRule);

    const auto copy = [](const R4* from, float* to) {
      for (int i = 1; i <= kPeriods; ++i) to[i - 1] = from[i].value();
    };
    copy(w.alpha, ALPHA);
    copy(w.n2, N2);
    copy(w.phi, PHI);
    copy(w.b, B);
    copy(w.sen, SEN);
    copy(w.sephi, SEPHI);
    copy(w.seb, SEB);
    copy(w.ttml, TTML);
    copy(w.ttmu, TTMU);
    copy(w.ttfl, TTFL);
    copy(w.ttfu, TTFU);
  });
}
