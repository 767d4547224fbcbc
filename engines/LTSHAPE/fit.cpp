#include "fit.h"

#include <cmath>

namespace vd::ltshape {

void SHAPE(ReportWriter& out, std::int32_t NOC, float TL, float TU, float BOUND, std::int32_t NFLAT, float TAILX,
           const char* LDISTL) {
  out.write("(2X,65(1H=))");
  out.write("(' ','Constraints on the detection function are:')");
  out.write("(' ','1) NUMBER OF CLASSES = ',I2)", NOC);
  out.write("(' ','2) INFLECTION PT. is between ',F5.1,' th %tile')", TL);
  out.write("(' ','                         and ',F5.1,' th %tile.')", TU);
  out.write("(' ','3) SHOULDER WIDTH =',I2,' (minimum is 1)')", NFLAT);
  out.write("(' ','4) MIN. TAIL HEIGHT =',F6.2,' % of shoulder ht.')", TAILX);
  out.write("(' ','5) MAXIMUM POSSIBLE SIGHTING DIST. = ',G10.4,1X,A10,65(1H=))", BOUND, Text{LDISTL, 10});
}

void ESTIM(const std::int32_t& NOC, const R4& BOUND, const R4* SFQ, R4& DEST, const R4& LLIM, const R4& ULIM, R4& TL,
           R4& TU, const R4& ALLN, R4* PROB, const std::int32_t& M, const std::int32_t& NFLAT,
           const std::int32_t& NEDGE, const std::int32_t& NY, const R4& TAIL, const R4& RNOC, const R4& TRANSL,
           const std::int32_t& LDPVAL, std::int32_t* LDPDEX, R4* G, R4* H, R4* Z, R4* WLDP, bool* SOLVED) {
  (void)LDPVAL;  // the work array is sized by the caller for the largest system
  TL = 0.7;
  TU = 1.0;
  if (SOLVED) *SOLVED = false;
  auto sfq = [&](std::int32_t i) -> double { return SFQ[i - 1]; };
  auto g = [&](std::int32_t i, std::int32_t j) -> R4& { return G[(j - 1) * M + (i - 1)]; };

  // Candidate inflection classes: from the class where the cumulative count reaches
  // TL of all sightings to the class where it reaches TU of them.
  auto firstReaching = [&](double share) {
    R4 SUM = 0.0;
    for (std::int32_t i = 1; i <= NOC; ++i) {
      SUM = SUM + sfq(i);
      const R4 TMP = BOUND * SUM * 2.0 * TRANSL;
      if (TMP >= share * ALLN * RNOC) return i;
    }
    return NOC;
  };
  const std::int32_t NTRUNL = firstReaching(TL);
  const std::int32_t NTRUNU = firstReaching(TU);

  const std::int32_t MDGH = M;
  R4 BRES = 9999.0;
  const std::int32_t NN = NOC - 1;
  R4 XCOORD[kMaxClasses];
  for (std::int32_t K = NTRUNL; K <= NTRUNU; ++K) {
    for (std::int32_t k = 0; k < M * NOC; ++k) G[k] = 0.0;
    if (K != 1) {
      // Concave up to the class before K.
      for (std::int32_t i = 2; i <= K - 1; ++i) {
        g(i, i) = 2.0;
        g(i - 1, i) = -1.0;
        g(i, i - 1) = -1.0;
      }
      g(K - 1, K) = -1.0;
      g(K, K - 1) = 1.0;
    }
    if (K != NOC) {
      // Convex from K on.
      for (std::int32_t i = K; i <= NN; ++i) {
        g(i, i) = -2.0;
        g(i, i + 1) = 1.0;
        g(i + 1, i) = 1.0;
      }
    }
    g(1, 1) = 1.0;  // non-increasing at the start
    g(1, 2) = -1.0;
    g(NOC, NOC) = -1.0;  // and at the end
    g(NOC + 1, 1) = -double(TAIL);  // tail at least TAIL of the shoulder
    g(NOC + 1, NOC) = 1.0;
    g(NOC + 2, 1) = 1.0;   // lower bound of the first class
    g(NY, 1) = -1.0;       // upper bound of the first class
    for (std::int32_t p = 1; p <= NEDGE; ++p) {  // flat shoulder
      g(NY + p, p) = -1.0;
      g(NY + p, p + 1) = 1.0;
    }
    // Right-hand sides for the correction z = x - SFQ.
    for (std::int32_t i = 1; i <= M; ++i) {
      H[i - 1] = 0.0;
      for (std::int32_t j = 1; j <= NOC; ++j) H[i - 1] = H[i - 1] - g(i, j) * sfq(j);
    }
    H[NOC + 1] = LLIM - sfq(1);
    H[NY - 1] = sfq(1) - ULIM;

    R4 ZNORM = 0.0;
    std::int32_t MODE = 0;
    LDP(G, MDGH, M, NOC, H, Z, ZNORM, WLDP, LDPDEX, MODE);
    if (MODE != 1) ZNORM = 9999.0;
    for (std::int32_t j = 0; j < NOC; ++j) XCOORD[j] = Z[j] + SFQ[j];
    if (!(BRES <= ZNORM)) {
      R4 SUM = 0.0;
      for (std::int32_t j = 0; j < NOC; ++j) SUM = SUM + XCOORD[j];
      for (std::int32_t j = 0; j < NOC; ++j) PROB[j] = SUM > 0.0 ? XCOORD[j] / SUM : 1.0 / RNOC;
      BRES = ZNORM;
      DEST = XCOORD[0];
      if (SOLVED) *SOLVED = true;
    }
  }
}

}  // namespace vd::ltshape
