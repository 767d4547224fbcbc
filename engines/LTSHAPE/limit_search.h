#pragma once
// Simulated confidence limits of the shape-restricted density estimate: trial densities
// on a grid, simulated surveys at each, a refit of every survey, and a weighted
// regression of the arcsine-root share of refits beyond the estimate on the density.
#include <cstdint>

#include "fit.h"
#include "refit_pool.h"
#include "real32.h"

namespace vd::ltshape {

constexpr std::int32_t kMaxTransects = 20;
constexpr std::int32_t kGridPoints = 200;   // places of the per-point tallies
constexpr std::int32_t kMaxTrials = 50;     // places of the per-trial values
// Largest simulated count on one transect: ten times the observed number of sightings,
// and at least 1000. A simulated survey's expected total is at most about six times the
// observed one, so the cap keeps the run time bounded without holding the simulated
// totals down (a fixed cap of 1000 a transect did, for surveys of about 1000 sightings a
// transect, so that no refit could exceed the estimate).
constexpr std::int32_t kMinCountCap = 1000;
constexpr std::int32_t countCap(std::int32_t NALL) {
  return NALL < kMinCountCap / 10 ? kMinCountCap : 10 * NALL;
}
// Most sightings whose surveys the searches simulate (each simulated survey draws about
// as many uniforms as it has sightings, twice): beyond it there are no limits.
constexpr std::int32_t kMaxSimulatedSightings = 100000;

// Everything the searches pass unchanged to the fit and the simulation.
struct SearchSetup {
  const R4* SFQ;            // scaled observed histogram (NOC)
  std::int32_t NBIN;        // simulated surveys per trial density
  std::int32_t NCHECK;      // trial densities per search
  R4 XMIN, XMAX, DELTA;     // the grid
  std::int32_t NOC;
  R4 BOUND;
  R4* TL;                   // in-out through the fit (0.7 on return)
  R4* TU;                   // in-out through the fit (1.0 on return)
  std::int32_t NALL;
  R4 XEST;                  // the observed estimate
  std::int32_t M, NFLAT, NEDGE;
  R4 ALLN;
  std::int32_t NY;
  R4 TAIL, RNOC, TRANSL;
  const R4* RNUMOB;         // observed count per transect (NTRAN)
  const R4* RLONG;          // length per transect (NTRAN)
  std::int32_t LDPVAL;
  FitWork* work;
  std::int32_t NTRAN;
  const R4* PRO;            // class proportions of the observed fit (NOC)
  RefitPool* pool;          // threads for the refits; null: all on the caller, in `work`
};

// True when the grid of trial densities can be laid out in 32 bits: a usable step
// (usableStep) between finite ends. Otherwise the searches return an undefined limit
// (NaN) without simulating anything.
bool gridUsable(float XMIN, float XMAX, float DELTA);

void PICKL(R4& INITLO, float DMIN, float BBB, float TRANSL, float STEP);
void PICKU(R4& INITUP, float DMAX, float BBB, float TRANSL, float STEP);

// Lower limit: the density at which the share of refits above XEST equals LPERC.
void SERCHL(float LPERC, float INITLO, R4& LEST, double& DSEED, const SearchSetup& s);
// Upper limit: the density at which the share of refits below XEST equals UPERC.
void SERCHU(float UPERC, float INITUP, R4& UEST, double& DSEED, const SearchSetup& s);

// Negative binomial parameters of the counts per transect for EXPECT sightings per unit
// length: PVAL[0] = 0 means Poisson counts (AVAL and the other PVAL unchanged).
void NBPAR(R4& AVAL, R4* PVAL, std::int32_t NTRAN, const R4* RNUMOB, const R4* RLONG, std::int32_t NALL, float TRANSL,
           float EXPECT);
// One simulated survey's counts per transect, each at most CAP, and their total.
void NMAKER(double& DSEED, float AVAL, const R4* PVAL, float EXPECT, std::int32_t& NMADE, std::int32_t NTRAN,
            R4* RNUMBR, const R4* RLONG, std::int32_t CAP = kMinCountCap);
// Spreads NMADE sightings over NOC classes with proportions PROB.
void MULTIN(std::int32_t* IR, std::int32_t NMADE, std::int32_t NOC, const R4* PROB, double& DSEED);

// The classes of MULTIN as bounds on the uniform, for many surveys drawn with one set of
// proportions. MULTIN puts a uniform U in the first class i at which the remainder
// U - PROB[0] - ... - PROB[i-1], rounded to 32 bits at each step, lies below PROB[i]
// (the last class when none does). Each rounded step keeps the order of the uniforms, so
// the uniforms that reach class i or an earlier one are exactly those below a bound: with
// the bounds found once (by bisection over the 32-bit reals from 0 to 1), a draw's class
// is the number of bounds at or below its uniform, the same class as the remainder gives.
struct ClassBounds {
  std::int32_t NOC = 0;
  bool usable = false;        // false: proportions that are not all finite numbers
  float bound[kMaxClasses];   // the running maximum of the bounds of classes 0..i
  const R4* PROB = nullptr;   // for the draws the bounds cannot take
};
void classBounds(ClassBounds& cb, std::int32_t NOC, const R4* PROB);
// The class of the uniform U (0..1) by the bounds.
inline std::int32_t boundedClass(const ClassBounds& cb, float U) {
  std::int32_t cls = 0;
  for (std::int32_t i = 0; i < cb.NOC; ++i) cls += cb.bound[i] <= U ? 1 : 0;
  return cls < cb.NOC ? cls : cb.NOC - 1;
}
// MULTIN with the bounds: the same classes and the same use of the seed.
void MULTIN(std::int32_t* IR, std::int32_t NMADE, const ClassBounds& cb, double& DSEED);
// Weighted least-squares line through (X, Y), weights T / sum of T. With the spread
// guard a weighted spread of X at most 1.0E-5 gives the slope 1.0E10 (the line then
// crosses any level at the weighted mean of X); without it only a spread of 0 does.
void REGR(const R4* T, const R4* X, const R4* Y, std::int32_t NACT, R4& A, R4& B, bool spreadGuard = true);

}  // namespace vd::ltshape
