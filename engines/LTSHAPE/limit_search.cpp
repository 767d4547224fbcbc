#include "limit_search.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "checked_math.h"
#include "classes.h"
#include "deviates.h"

namespace vd::ltshape {

void PICKL(R4& INITLO, float DMIN, float BBB, float TRANSL, float STEP) {
  INITLO = (double(BBB) - 2.0 * vd::csqrt(BBB)) / (2.0 * double(TRANSL) * double(STEP));
  if (INITLO < double(DMIN)) INITLO = DMIN;
}

void PICKU(R4& INITUP, float DMAX, float BBB, float TRANSL, float STEP) {
  INITUP = (double(BBB) + 2.0 * vd::csqrt(BBB)) / (2.0 * double(TRANSL) * double(STEP));
  if (INITUP > double(DMAX)) INITUP = DMAX;
}

void NBPAR(R4& AVAL, R4* PVAL, std::int32_t NTRAN, const R4* RNUMOB, const R4* RLONG, std::int32_t NALL, float TRANSL,
           float EXPECT) {
  (void)NALL;
  const R4 AVLONG = double(TRANSL) / NTRAN;
  R4 SUM = 0.0;
  for (std::int32_t j = 0; j < NTRAN; ++j) SUM = SUM + RNUMOB[j];
  const R4 AVDEN = SUM / double(TRANSL);
  R4 SQUARE = 0.0;
  for (std::int32_t k = 0; k < NTRAN; ++k) {
    const double d = RNUMOB[k] - AVDEN * RLONG[k];
    SQUARE = SQUARE + d * d / RLONG[k];
  }
  // The divisor is NTRAN - 3; with three transects the variance is not a number and
  // the counts are taken as Poisson below.
  SQUARE = SQUARE / double(NTRAN - 3);
  if (SQUARE < AVDEN) SQUARE = AVDEN;
  const double S = SQUARE;
  const double E = EXPECT;
  const R4 K1SQ = (2.0 * S / E - 1.0) * (2.0 * S / E - 1.0) / S;
  const R4 K2 = (1.0 + 6.0 * (S / E) * (S / E - 1.0)) / S;
  const double dev = AVDEN - E;
  SQUARE = S - (2.0 * S / E - 1.0) * dev - dev * dev * (K2 + 3.0 - K1SQ) * (S / NTRAN) / K2;
  if (!(SQUARE > E)) {
    PVAL[0] = 0.0;
    return;
  }
  const R4 ALPHA = E * E * AVLONG / (SQUARE - E);
  const R4 BETA = (SQUARE - E) / (AVLONG * E);
  AVAL = ALPHA;
  for (std::int32_t j = 0; j < NTRAN; ++j) PVAL[j] = BETA * RLONG[j];
}

void NMAKER(double& DSEED, float AVAL, const R4* PVAL, float EXPECT, std::int32_t& NMADE, std::int32_t NTRAN,
            R4* RNUMBR, const R4* RLONG, std::int32_t CAP) {
  NMADE = 0;
  const bool poisson = PVAL[0] == 0.0;
  for (std::int32_t i = 0; i < NTRAN; ++i) {
    R4 LAMBDA;
    if (poisson) {
      LAMBDA = double(EXPECT) * RLONG[i];
    } else {
      R4 GAMMA;
      RANGAM(GAMMA, AVAL, DSEED);
      LAMBDA = PVAL[i] * GAMMA;
    }
    // Product of uniforms in logarithmic form; the count stops at CAP.
    std::int32_t count = CAP;
    const auto countWith = [&](auto&& uniform) {
      R4 SUM = 0.0;
      for (std::int32_t k = 1; k <= CAP; ++k) {
        SUM = SUM + std::log(double(uniform()));
        if (SUM <= -LAMBDA) {
          count = k - 1;
          break;
        }
      }
    };
    if (seedSkippable(DSEED)) {
      UniformRun run(DSEED);
      countWith([&run] { return run.next(); });
      DSEED = run.seed();
    } else {
      countWith([&DSEED] { return nextUniform(DSEED); });
    }
    RNUMBR[i] = count;
    NMADE = NMADE + count;
  }
}

namespace {

// The class MULTIN gives the uniform U.
std::int32_t classOf(float u, std::int32_t NOC, const R4* PROB) {
  R4 U = u;
  for (std::int32_t i = 0; i < NOC; ++i) {
    if (U < PROB[i]) return i;
    U = U - PROB[i];
  }
  return NOC - 1;
}

// Whether the remainder of U before class i lies below PROB[i].
bool reachesClass(float u, std::int32_t i, const R4* PROB) {
  R4 U = u;
  for (std::int32_t k = 0; k < i; ++k) U = U - PROB[k];
  return U < PROB[i];
}

float fromBits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

constexpr std::uint32_t kOneBits = 0x3F800000u;  // 1.0f; the uniforms lie in 0..1

}  // namespace

void MULTIN(std::int32_t* IR, std::int32_t NMADE, std::int32_t NOC, const R4* PROB, double& DSEED) {
  if (NOC < 1) return;
  for (std::int32_t i = 0; i < NOC; ++i) IR[i] = 0;
  for (std::int32_t n = 0; n < NMADE; ++n) ++IR[classOf(nextUniform(DSEED), NOC, PROB)];
}

void classBounds(ClassBounds& cb, std::int32_t NOC, const R4* PROB) {
  cb.NOC = NOC < 1 ? 1 : NOC > kMaxClasses ? kMaxClasses : NOC;
  cb.PROB = PROB;
  cb.usable = true;
  for (std::int32_t i = 0; i < cb.NOC; ++i) cb.usable = cb.usable && std::isfinite(double(PROB[i]));
  if (!cb.usable) return;
  float running = 0.0f;
  for (std::int32_t i = 0; i < cb.NOC; ++i) {
    // The first 32-bit real of 0..1 (ordered as its bits are) that does not reach
    // class i; beyond 1 when all do.
    float bound = std::numeric_limits<float>::infinity();
    if (!reachesClass(0.0f, i, PROB)) {
      bound = 0.0f;
    } else if (!reachesClass(1.0f, i, PROB)) {
      std::uint32_t lo = 0, hi = kOneBits;  // reaches at lo, not at hi
      while (hi - lo > 1) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (reachesClass(fromBits(mid), i, PROB)) lo = mid; else hi = mid;
      }
      bound = fromBits(hi);
    }
    running = bound > running ? bound : running;
    cb.bound[i] = running;
  }
}

void MULTIN(std::int32_t* IR, std::int32_t NMADE, const ClassBounds& cb, double& DSEED) {
  const std::int32_t NOC = cb.NOC;
  for (std::int32_t i = 0; i < NOC; ++i) IR[i] = 0;
  if (!cb.usable) {
    for (std::int32_t n = 0; n < NMADE; ++n) ++IR[classOf(nextUniform(DSEED), NOC, cb.PROB)];
    return;
  }
  if (seedSkippable(DSEED)) {
    UniformRun run(DSEED);
    for (std::int32_t n = 0; n < NMADE; ++n) ++IR[boundedClass(cb, run.next())];
    DSEED = run.seed();
    return;
  }
  for (std::int32_t n = 0; n < NMADE; ++n) ++IR[boundedClass(cb, nextUniform(DSEED))];
}

void REGR(const R4* T, const R4* X, const R4* Y, std::int32_t NACT, R4& A, R4& B, bool spreadGuard) {
  R4 TOTAL = 0.0;
  for (std::int32_t i = 0; i < NACT; ++i) TOTAL = TOTAL + T[i];
  R4 AVX = 0.0, AVY = 0.0;
  for (std::int32_t i = 0; i < NACT; ++i) {
    AVX = AVX + X[i] * T[i] / TOTAL;
    AVY = AVY + Y[i] * T[i] / TOTAL;
  }
  R4 SXX = 0.0, SXY = 0.0;
  for (std::int32_t i = 0; i < NACT; ++i) {
    const double wgt = T[i] / TOTAL;
    SXX = SXX + (X[i] - AVX) * (X[i] - AVX) * wgt;
    SXY = SXY + (X[i] - AVX) * (Y[i] - AVY) * wgt;
  }
  B = SXX > (spreadGuard ? double(1.0e-5f) : 0.0) ? SXY / SXX : 1.0e10;
  A = AVY - B * AVX;
}

bool gridUsable(float XMIN, float XMAX, float DELTA) {
  return usableStep(DELTA) && std::isfinite(XMIN) && std::isfinite(XMAX);
}

namespace {

// Tolerance of the step rule around the target count (a 32-bit constant).
constexpr double kSlack = 0.001f;

double squaredCv(const R4* PVAL, std::int32_t NTRAN, float AVAL, float EXPECT, float TRANSL) {
  if (NTRAN != 1 && PVAL[0] != 0.0) {
    R4 SP = 0.0, SPSQ = 0.0;
    for (std::int32_t k = 0; k < NTRAN; ++k) {
      SP = SP + PVAL[k];
      SPSQ = SPSQ + PVAL[k] * PVAL[k];
    }
    return ((SP + SPSQ) / SP) / SP / AVAL;
  }
  return (1.0 / EXPECT) / TRANSL;
}

// Simulated surveys of one trial awaiting their refits, and the refits' results.
constexpr std::int32_t kBatch = 40;
struct RefitBatch {
  const SearchSetup* s;
  // Surveys whose sightings are still to be put into classes (by the refit, from the
  // seed the survey's sightings start at): the drawing thread skips their uniforms.
  const ClassBounds* bounds;
  bool deferred[kBatch];
  double seed[kBatch];
  std::int32_t NMADE[kBatch];
  R4 BFQ[kBatch][kMaxClasses];
  R4 RNMADE[kBatch];
  R4 BDEST[kBatch];
  bool solved[kBatch];
};

// The refit of survey i of the batch, with the work areas of the thread that makes it.
void refit(void* context, int i, FitWork& w) {
  RefitBatch& b = *static_cast<RefitBatch*>(context);
  const SearchSetup& s = *b.s;
  R4 tl = 0.7, tu = 1.0, BP[kMaxClasses];
  const R4 ZERO = 0.0;
  if (b.deferred[i]) {
    std::int32_t IR[kMaxClasses];
    double seed = b.seed[i];
    MULTIN(IR, b.NMADE[i], *b.bounds, seed);
    for (std::int32_t k = 0; k < s.NOC; ++k) b.BFQ[i][k] = IR[k] * double(s.RNOC) / (2.0 * s.BOUND * s.TRANSL);
  }
  ESTIM(s.NOC, s.BOUND, b.BFQ[i], b.BDEST[i], ZERO, s.XMAX, tl, tu, b.RNMADE[i], BP, s.M, s.NFLAT, s.NEDGE, s.NY,
        s.TAIL, s.RNOC, s.TRANSL, s.LDPVAL, w.LDPDEX, w.G, w.H, w.Z, w.WLDP, &b.solved[i]);
}

// The common body of the two searches; `lower` picks the direction.
void search(bool lower, float PERC, float INIT, R4& EST, double& DSEED, const SearchSetup& s) {
  // Without a grid there are no trial densities to search: the limit is undefined.
  if (!gridUsable(s.XMIN.value(), s.XMAX.value(), s.DELTA.value())) {
    EST = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const std::int32_t NOC = s.NOC;
  FitWork& w = *s.work;

  // Tallies per grid point; cleared in full, so nothing of an earlier search counts.
  R4 T[kGridPoints] = {};
  R4 Y[kGridPoints] = {};
  R4 X[kMaxTrials] = {};
  R4 FREQ[kMaxTrials] = {};
  R4 FFQ[kMaxClasses] = {};
  R4 PROB[kMaxClasses] = {};
  std::int32_t IR[kMaxClasses] = {};
  RefitBatch batch{};
  ClassBounds bounds;
  batch.s = &s;
  batch.bounds = &bounds;
  R4 PVAL[kMaxTransects] = {};
  R4 RNUMBR[kMaxTransects] = {};
  R4 AVAL = 0.0;
  R4 DEST = 0.0;
  R4 BDEST = 0.0;

  const std::int32_t NPOINT = vd::toIndex((s.XMAX - s.XMIN) / s.DELTA, 1, 1, kGridPoints);

  const R4 CVFSQ = ((1.0 - s.PRO[0]) / s.ALLN) / s.PRO[0];
  R4 EXPECT = (2.0 * s.BOUND * s.XEST / s.RNOC) / s.PRO[0];
  NBPAR(AVAL, PVAL, s.NTRAN, s.RNUMOB, s.RLONG, s.NALL, s.TRANSL, EXPECT);
  R4 CVNSQ = squaredCv(PVAL, s.NTRAN, AVAL, EXPECT, s.TRANSL);

  // The start pair: the lower search starts at the grid points around its start value,
  // the upper one at the two points at or below it. A start below the grid (possible
  // only when the estimate is 0) or one that is not a number starts at grid point 1, a
  // start beyond the tallies at the last pair of them.
  const std::int32_t JZERO = vd::toIndex((INIT - s.XMIN) / s.DELTA, lower ? 1 : 0, 1, kGridPoints - 1);
  const std::int32_t JONE = JZERO + 1;

  auto trial = [&](std::int32_t t, std::int32_t j) {
    X[t] = (j - 1) * double(s.DELTA) + s.XMIN;
    const double factor = 1.0 + ((X[t] - s.XEST) / s.XEST) * CVNSQ / (CVNSQ + CVFSQ);
    for (std::int32_t i = 0; i < NOC; ++i) FFQ[i] = factor * s.SFQ[i];
    ESTIM(NOC, s.BOUND, FFQ, DEST, X[t], X[t], *s.TL, *s.TU, s.ALLN, PROB, s.M, s.NFLAT, s.NEDGE, s.NY, s.TAIL,
          s.RNOC, s.TRANSL, s.LDPVAL, w.LDPDEX, w.G, w.H, w.Z, w.WLDP);
    EXPECT = (2.0 * s.BOUND * DEST / s.RNOC) / PROB[0];
    NBPAR(AVAL, PVAL, s.NTRAN, s.RNUMOB, s.RLONG, s.NALL, s.TRANSL, EXPECT);
    CVNSQ = squaredCv(PVAL, s.NTRAN, AVAL, EXPECT, s.TRANSL);
    FREQ[t] = 0.0;
    classBounds(bounds, NOC, PROB);
    // The surveys are drawn in order, a batch at a time; their refits may run on several
    // threads, each as soon as its survey is drawn; the refitted densities are then taken
    // in order, a refit that solves no candidate leaving the density of the one before (0
    // before the first). The drawing thread draws each survey's counts and skips the
    // uniforms of its sightings; the refit puts them into classes from the seed they
    // start at, so the classes are those of drawing them in order, and most of the
    // drawing runs on the workers too.
    for (std::int32_t b0 = 0; b0 < s.NBIN; b0 += kBatch) {
      const std::int32_t count = s.NBIN - b0 < kBatch ? s.NBIN - b0 : kBatch;
      // Each survey's refit may start on a worker while the next one is drawn.
      if (s.pool) s.pool->start(count, refit, &batch);
      for (std::int32_t b = 0; b < count; ++b) {
        std::int32_t NMADE = 0;
        NMAKER(DSEED, AVAL, PVAL, EXPECT, NMADE, s.NTRAN, RNUMBR, s.RLONG, countCap(s.NALL));
        batch.RNMADE[b] = NMADE;
        batch.deferred[b] = seedSkippable(DSEED);
        if (batch.deferred[b]) {
          batch.seed[b] = DSEED;
          batch.NMADE[b] = NMADE;
          DSEED = skipUniforms(DSEED, NMADE < 0 ? 0 : NMADE);
        } else {
          MULTIN(IR, NMADE, bounds, DSEED);
          for (std::int32_t k = 0; k < NOC; ++k)
            batch.BFQ[b][k] = IR[k] * double(s.RNOC) / (2.0 * s.BOUND * s.TRANSL);
        }
        if (s.pool) s.pool->publish(b + 1);
      }
      if (s.pool) {
        s.pool->finish();
      } else {
        for (std::int32_t b = 0; b < count; ++b) refit(&batch, b, w);
      }
      for (std::int32_t b = 0; b < count; ++b) {
        if (batch.solved[b]) BDEST = batch.BDEST[b];
        if (lower ? BDEST > s.XEST : BDEST < s.XEST) FREQ[t] = FREQ[t] + 1.0;
      }
    }
    *s.TL = 0.7;  // as every refit leaves them
    *s.TU = 1.0;
    if (j >= 1 && j <= kGridPoints) {
      T[j - 1] = T[j - 1] + 1.0;
      Y[j - 1] = Y[j - 1] + FREQ[t];
    }
  };

  const std::int32_t NCHECK = s.NCHECK < kMaxTrials ? s.NCHECK : kMaxTrials;
  trial(0, JZERO);
  if (NCHECK >= 2) trial(1, JONE);
  const double c = double(PERC) * s.NBIN;
  std::int32_t j = JONE;
  for (std::int32_t t = 2; t < NCHECK; ++t) {
    const double f = FREQ[t - 1];
    const double x = X[t - 1];
    if (lower) {
      if (f < c - kSlack && x < s.XMAX - s.DELTA) j = j + 1;
      if (f > c + kSlack && x >= s.XMIN + s.DELTA) j = j - 1;
    } else {
      if (f > c - kSlack && x < s.XMAX - s.DELTA) j = j + 1;
      if (f < c + kSlack && x >= s.XMIN + s.DELTA) j = j - 1;
    }
    trial(t, j);
  }

  // The visited grid points in increasing order, shares transformed. When every trial
  // found all of its refits, or none, beyond the estimate, the limit lies in a step of
  // the grid across which the share jumps from none to all: the line through the
  // visited points places it within that step, whatever the spread of the points (the
  // weighted mean of the points, taken for a spread below 1.0E-5, would place it at the
  // middle of the visited points for either limit).
  bool allOrNothing = true;
  std::int32_t NACT = 0;
  for (std::int32_t jj = 1; jj <= NPOINT; ++jj) {
    if (T[jj - 1] > 0.0) {
      allOrNothing = allOrNothing && (Y[jj - 1] == 0.0 || Y[jj - 1] == T[jj - 1] * double(s.NBIN));
      const R4 share = vd::casin(vd::csqrt(Y[jj - 1] / T[jj - 1] / s.NBIN));
      const R4 count = T[jj - 1];
      Y[NACT] = share;
      X[NACT] = (jj - 1) * double(s.DELTA) + s.XMIN;
      T[NACT] = count;
      ++NACT;
    }
  }
  // With no visited point on the grid (a start far beyond it) there is no line to read.
  if (NACT == 0) {
    EST = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  R4 A = 0.0, B = 0.0;
  REGR(T, X, Y, NACT, A, B, !allOrNothing);
  EST = (vd::casin(vd::csqrt(PERC)) - A) / B;
}

}  // namespace

void SERCHL(float LPERC, float INITLO, R4& LEST, double& DSEED, const SearchSetup& s) {
  search(true, LPERC, INITLO, LEST, DSEED, s);
}

void SERCHU(float UPERC, float INITUP, R4& UEST, double& DSEED, const SearchSetup& s) {
  search(false, UPERC, INITUP, UEST, DSEED, s);
}

}  // namespace vd::ltshape
