#pragma once
// Shape-restricted fit of a scaled distance histogram: least-squares class heights with a
// flat shoulder, a concave stretch, an inflection class, a convex tail of at least a
// given share of the shoulder height, non-increasing throughout.
#include <cstdint>

#include "real32.h"
#include "report_writer.h"
#include "solver.h"

namespace vd::ltshape {

// Capacities. The window allows up to 20 classes and a shoulder as wide as the classes,
// so the constraint system has at most 20 + 20 + 2 rows.
constexpr std::int32_t kMaxClasses = 20;
constexpr std::int32_t kMaxRows = 2 * kMaxClasses + 2;
constexpr std::int32_t kMaxWork = ldpWorkLength(kMaxRows, kMaxClasses);

// The work areas of the fit, sized once for the largest system.
struct FitWork {
  std::int32_t LDPDEX[kMaxRows];
  R4 G[kMaxRows * kMaxClasses];
  R4 H[kMaxRows];
  R4 Z[kMaxClasses];
  R4 WLDP[kMaxWork];
};

// Writes the table of the constraints on the detection function. Reads NOC, TL, TU,
// BOUND, NFLAT, TAILX and the plural unit word LDISTL (10 characters).
void SHAPE(ReportWriter& out, std::int32_t NOC, float TL, float TU, float BOUND, std::int32_t NFLAT, float TAILX,
           const char* LDISTL);

// The fit. Tries every candidate inflection class between the classes at which the
// cumulative count reaches 70 % and 100 % of ALLN and keeps the one of least residual:
// DEST is its first-class height, PROB its class proportions. When no candidate can be
// solved DEST and PROB keep their values (and SOLVED, when given, is set false). TL and
// TU are set to 0.7 and 1.0.
// Work areas: LDPDEX (M), G (M by NOC, leading dimension M), H (M), Z (NOC), WLDP
// (LDPVAL >= ldpWorkLength(M, NOC)). Needs 1 <= NFLAT <= NOC <= kMaxClasses and
// M = NOC + NFLAT + 2.
void ESTIM(const std::int32_t& NOC, const R4& BOUND, const R4* SFQ, R4& DEST, const R4& LLIM, const R4& ULIM, R4& TL,
           R4& TU, const R4& ALLN, R4* PROB, const std::int32_t& M, const std::int32_t& NFLAT,
           const std::int32_t& NEDGE, const std::int32_t& NY, const R4& TAIL, const R4& RNOC, const R4& TRANSL,
           const std::int32_t& LDPVAL, std::int32_t* LDPDEX, R4* G, R4* H, R4* Z, R4* WLDP,
           bool* SOLVED = nullptr);

}  // namespace vd::ltshape
