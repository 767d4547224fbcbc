#include "solver.h"

#include <cmath>

namespace vd::ltshape {

float DIFF(float X, float Y) { return static_cast<float>(double(X) - double(Y)); }

void G1(float A, float B, R4& COS, R4& SIN, R4& SIG) {
  // A and B arrive by value, so SIG may share storage with the caller's A.
  if (std::fabs(A) > std::fabs(B)) {
    const R4 XR = double(B) / double(A);
    const R4 YR = std::sqrt(1.0 + XR * XR);
    COS = std::copysign(1.0 / YR, double(A));
    SIN = COS * XR;
    SIG = std::fabs(double(A)) * YR;
  } else if (B != 0.0f) {
    const R4 XR = double(A) / double(B);
    const R4 YR = std::sqrt(1.0 + XR * XR);
    SIN = std::copysign(1.0 / YR, double(B));
    COS = SIN * XR;
    SIG = std::fabs(double(B)) * YR;
  } else {
    COS = 0.0;
    SIN = 1.0;
    SIG = 0.0;
  }
}

void G2(float COS, float SIN, R4& X, R4& Y) {
  const R4 XR = double(COS) * X + double(SIN) * Y;
  Y = -double(SIN) * X + double(COS) * Y;
  X = XR;
}

namespace {
// The Householder transformation with pivot vector u (contiguous, element k at u[k-1]),
// UP and B = 1 / (UP x u(LPIVOT)) applied to the contiguous vector c: the sums of H12 in
// the same order, on plain arrays.
inline void reflect(const float* u, double up, double B, std::int32_t LPIVOT, std::int32_t L1, std::int32_t M,
                    float* c) {
  double SM = double(c[LPIVOT - 1]) * up;
  for (std::int32_t k = L1 - 1; k < M; ++k) SM = SM + double(c[k]) * double(u[k]);
  if (SM != 0.0) {
    SM = SM * B;
    c[LPIVOT - 1] = static_cast<float>(double(c[LPIVOT - 1]) + SM * up);
    for (std::int32_t k = L1 - 1; k < M; ++k) c[k] = static_cast<float>(double(c[k]) + SM * double(u[k]));
  }
}
}  // namespace

void H12(std::int32_t MODE, std::int32_t LPIVOT, std::int32_t L1, std::int32_t M, R4* U, std::int32_t IUE,
         R4& UP, R4* C, std::int32_t ICE, std::int32_t ICV, std::int32_t NCV) {
  if (LPIVOT <= 0 || LPIVOT >= L1 || L1 > M) return;
  auto u = [&](std::int32_t k) -> R4& { return U[(k - 1) * IUE]; };
  R4 CL = std::fabs(double(u(LPIVOT)));
  if (MODE == 2) {
    if (CL <= 0.0) return;
  } else {
    for (std::int32_t k = L1; k <= M; ++k) {
      const double a = std::fabs(double(u(k)));
      if (a > CL) CL = a;
    }
    if (CL <= 0.0) return;
    const R4 CLINV = 1.0 / CL;
    double SM = (double(u(LPIVOT)) * CLINV) * (double(u(LPIVOT)) * CLINV);
    for (std::int32_t k = L1; k <= M; ++k) {
      const double t = double(u(k)) * CLINV;
      SM = SM + t * t;
    }
    const R4 SM1 = SM;
    CL = CL * std::sqrt(double(SM1));
    if (u(LPIVOT) > 0.0) CL = -CL;
    UP = u(LPIVOT) - CL;
    u(LPIVOT) = CL;
  }
  if (NCV <= 0) return;
  double B = double(UP) * double(u(LPIVOT));
  if (!(B < 0.0)) return;
  B = 1.0 / B;
  if (IUE == 1 && ICE == 1) {
    // Contiguous vectors (every call of the solver): the same sums in the same order on
    // plain arrays, which the compiler can keep in registers and vectorise.
    for (std::int32_t j = 1; j <= NCV; ++j) reflect(U[0].ptr(), UP, B, LPIVOT, L1, M, C[(j - 1) * ICV].ptr());
    return;
  }
  for (std::int32_t j = 1; j <= NCV; ++j) {
    R4* c = C + (j - 1) * ICV;
    R4& piv = c[(LPIVOT - 1) * ICE];
    double SM = double(piv) * double(UP);
    for (std::int32_t k = L1; k <= M; ++k) SM = SM + double(c[(k - 1) * ICE]) * double(u(k));
    if (SM != 0.0) {
      SM = SM * B;
      piv = double(piv) + SM * double(UP);
      for (std::int32_t k = L1; k <= M; ++k) c[(k - 1) * ICE] = double(c[(k - 1) * ICE]) + SM * double(u(k));
    }
  }
}

void NNLS(R4* A, std::int32_t MDA, std::int32_t M, std::int32_t N, R4* B, R4* X, R4& RNORM, R4* W, R4* ZZ,
          std::int32_t* INDEX, std::int32_t& MODE) {
  constexpr double FACTOR = 0.01f;
  constexpr double TWO = 2.0;
  MODE = 1;
  if (M <= 0 || N <= 0) {
    MODE = 2;
    return;
  }
  // 1-based views of the arrays.
  auto a = [&](std::int32_t i, std::int32_t j) -> R4& { return A[(j - 1) * MDA + (i - 1)]; };
  auto b = [&](std::int32_t i) -> R4& { return B[i - 1]; };
  auto x = [&](std::int32_t i) -> R4& { return X[i - 1]; };
  auto w = [&](std::int32_t i) -> R4& { return W[i - 1]; };
  auto zz = [&](std::int32_t i) -> R4& { return ZZ[i - 1]; };
  auto index = [&](std::int32_t i) -> std::int32_t& { return INDEX[i - 1]; };

  std::int32_t ITER = 0;
  const std::int32_t ITMAX = 3 * N;
  for (std::int32_t i = 1; i <= N; ++i) {
    x(i) = 0.0;
    index(i) = i;
  }
  const std::int32_t IZ2 = N;
  std::int32_t IZ1 = 1;
  std::int32_t NSETP = 0;
  std::int32_t NPP1 = 1;
  R4 UP = 0.0;

  // Solves the triangular system of the columns in P for ZZ by back substitution.
  auto backSubstitute = [&]() {
    std::int32_t JJ = 0;
    for (std::int32_t L = 1; L <= NSETP; ++L) {
      const std::int32_t IP = NSETP + 1 - L;
      if (L != 1) {
        for (std::int32_t II = 1; II <= IP; ++II) zz(II) = zz(II) - a(II, JJ) * zz(IP + 1);
      }
      JJ = index(IP);
      zz(IP) = zz(IP) / a(IP, JJ);
    }
  };

  // Main loop.
  for (;;) {
    if (IZ1 > IZ2 || NSETP >= M) break;
    // The dual vector: one 32-bit sum per column of Z, each added up in row order; four
    // columns at a time, so that their sums advance side by side.
    {
      const float* bb = B[0].ptr();
      auto column = [&](std::int32_t IZ) { return A[(index(IZ) - 1) * MDA].ptr(); };
      std::int32_t IZ = IZ1;
      for (; IZ + 3 <= IZ2; IZ += 4) {
        const float *c0 = column(IZ), *c1 = column(IZ + 1), *c2 = column(IZ + 2), *c3 = column(IZ + 3);
        float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
        for (std::int32_t L = NPP1 - 1; L < M; ++L) {
          const double bl = bb[L];
          s0 = static_cast<float>(double(s0) + double(c0[L]) * bl);
          s1 = static_cast<float>(double(s1) + double(c1[L]) * bl);
          s2 = static_cast<float>(double(s2) + double(c2[L]) * bl);
          s3 = static_cast<float>(double(s3) + double(c3[L]) * bl);
        }
        w(index(IZ)) = s0;
        w(index(IZ + 1)) = s1;
        w(index(IZ + 2)) = s2;
        w(index(IZ + 3)) = s3;
      }
      for (; IZ <= IZ2; ++IZ) {
        const float* c0 = column(IZ);
        float s0 = 0.0f;
        for (std::int32_t L = NPP1 - 1; L < M; ++L) s0 = static_cast<float>(double(s0) + double(c0[L]) * bb[L]);
        w(index(IZ)) = s0;
      }
    }
    // Pick the column to enter P; a rejected candidate is dropped and the next tried.
    std::int32_t IZ = 0;
    std::int32_t J = 0;
    bool found = false;
    for (;;) {
      R4 WMAX = 0.0;
      std::int32_t IZMAX = 0;
      for (std::int32_t k = IZ1; k <= IZ2; ++k) {
        const std::int32_t jj = index(k);
        if (w(jj) > WMAX) {
          WMAX = w(jj);
          IZMAX = k;
        }
      }
      if (WMAX <= 0.0) break;
      IZ = IZMAX;
      J = index(IZ);
      const R4 ASAVE = a(NPP1, J);
      H12(1, NPP1, NPP1 + 1, M, &a(1, J), 1, UP, nullptr, 1, 1, 0);
      R4 UNORM = 0.0;
      for (std::int32_t L = 1; L <= NSETP; ++L) UNORM = UNORM + a(L, J) * a(L, J);
      UNORM = std::sqrt(double(UNORM));
      if (DIFF(R4(UNORM + std::fabs(double(a(NPP1, J))) * FACTOR).value(), UNORM.value()) > 0.0f) {
        for (std::int32_t L = 1; L <= M; ++L) zz(L) = b(L);
        H12(2, NPP1, NPP1 + 1, M, &a(1, J), 1, UP, ZZ, 1, 1, 1);
        const R4 ZTEST = zz(NPP1) / a(NPP1, J);
        if (ZTEST > 0.0) {
          found = true;
          break;
        }
      }
      a(NPP1, J) = ASAVE;
      w(J) = 0.0;
    }
    if (!found) break;

    // Column J joins P.
    for (std::int32_t L = 1; L <= M; ++L) b(L) = zz(L);
    index(IZ) = index(IZ1);
    index(IZ1) = J;
    IZ1 = IZ1 + 1;
    NSETP = NPP1;
    NPP1 = NPP1 + 1;
    // The transformation applied to every column left in Z (H12, mode 2, column by
    // column: the same sums in the same order).
    if (NPP1 <= M && std::fabs(double(a(NSETP, J))) > 0.0) {
      double BH = double(UP) * double(a(NSETP, J));
      if (BH < 0.0) {
        BH = 1.0 / BH;
        for (std::int32_t JZ = IZ1; JZ <= IZ2; ++JZ)
          reflect(a(1, J).ptr(), UP.value(), BH, NSETP, NPP1, M, a(1, index(JZ)).ptr());
      }
    }
    if (NSETP != M) {
      for (std::int32_t L = NPP1; L <= M; ++L) a(L, J) = 0.0;
    }
    w(J) = 0.0;
    backSubstitute();

    // Secondary loop: step toward the new solution until every coefficient in P is positive.
    bool limit = false;
    for (;;) {
      ++ITER;
      if (ITER > ITMAX) {
        MODE = 3;
        limit = true;
        break;
      }
      R4 ALPHA = TWO;
      std::int32_t JJ = 0;
      for (std::int32_t IP = 1; IP <= NSETP; ++IP) {
        const std::int32_t L = index(IP);
        if (zz(IP) <= 0.0) {
          const R4 T = -x(L) / (zz(IP) - x(L));
          if (!(ALPHA <= T)) {
            ALPHA = T;
            JJ = IP;
          }
        }
      }
      if (ALPHA == TWO) break;
      for (std::int32_t IP = 1; IP <= NSETP; ++IP) {
        const std::int32_t L = index(IP);
        x(L) = x(L) + ALPHA * (zz(IP) - x(L));
      }
      // Move the coefficient at position JJ of P (and then every other that rounding
      // left at or below zero) back to Z, restoring the triangular form with rotations.
      std::int32_t I = index(JJ);
      for (;;) {
        x(I) = 0.0;
        if (JJ != NSETP) {
          for (std::int32_t q = JJ + 1; q <= NSETP; ++q) {
            const std::int32_t II = index(q);
            index(q - 1) = II;
            R4 CC, SS;
            G1(a(q - 1, II).value(), a(q, II).value(), CC, SS, a(q - 1, II));
            a(q, II) = 0.0;
            for (std::int32_t L = 1; L <= N; ++L)
              if (L != II) G2(CC.value(), SS.value(), a(q - 1, L), a(q, L));
            G2(CC.value(), SS.value(), b(q - 1), b(q));
          }
        }
        NPP1 = NSETP;
        NSETP = NSETP - 1;
        IZ1 = IZ1 - 1;
        index(IZ1) = I;
        bool again = false;
        for (JJ = 1; JJ <= NSETP; ++JJ) {
          I = index(JJ);
          if (x(I) <= 0.0) {
            again = true;
            break;
          }
        }
        if (!again) break;
      }
      for (std::int32_t i = 1; i <= M; ++i) zz(i) = b(i);
      backSubstitute();
    }
    if (limit) break;
    for (std::int32_t IP = 1; IP <= NSETP; ++IP) x(index(IP)) = zz(IP);
  }

  // Termination.
  R4 SM = 0.0;
  if (NPP1 <= M) {
    for (std::int32_t i = NPP1; i <= M; ++i) SM = SM + b(i) * b(i);
  } else {
    for (std::int32_t j = 1; j <= N; ++j) w(j) = 0.0;
  }
  RNORM = std::sqrt(double(SM));
}

void LDP(const R4* G, std::int32_t MDG, std::int32_t M, std::int32_t N, const R4* H, R4* X, R4& XNORM, R4* W,
         std::int32_t* INDEX, std::int32_t& MODE) {
  if (N <= 0) {
    MODE = 2;
    return;
  }
  for (std::int32_t j = 0; j < N; ++j) X[j] = 0.0;
  XNORM = 0.0;
  if (M <= 0) {
    MODE = 1;
    return;
  }
  // The dual problem: E (N+1 by M) with column j = (row j of G, H(j)), F = (0, ..., 0, 1).
  const std::int32_t NP1 = N + 1;
  std::int32_t iw = 0;
  for (std::int32_t j = 0; j < M; ++j) {
    for (std::int32_t i = 0; i < N; ++i) W[iw++] = G[i * MDG + j];
    W[iw++] = H[j];
  }
  R4* F = W + iw;
  for (std::int32_t i = 0; i < N; ++i) W[iw++] = 0.0;
  W[iw] = 1.0;
  R4* ZZ = F + NP1;
  R4* Y = ZZ + NP1;
  R4* WDUAL = Y + M;
  R4 RNORM = 0.0;
  NNLS(W, NP1, NP1, M, F, Y, RNORM, WDUAL, ZZ, INDEX, MODE);
  if (MODE != 1) return;
  if (RNORM <= 0.0) {
    MODE = 4;
    return;
  }
  R4 FAC = 1.0;
  for (std::int32_t i = 0; i < M; ++i) FAC = FAC - H[i] * Y[i];
  if (DIFF(R4(1.0 + FAC).value(), 1.0f) <= 0.0f) {
    MODE = 4;
    return;
  }
  FAC = 1.0 / FAC;
  for (std::int32_t j = 0; j < N; ++j) {
    for (std::int32_t i = 0; i < M; ++i) X[j] = X[j] + G[j * MDG + i] * Y[i];
    X[j] = X[j] * FAC;
  }
  for (std::int32_t j = 0; j < N; ++j) XNORM = XNORM + X[j] * X[j];
  XNORM = std::sqrt(double(XNORM));
  MODE = 1;
}

}  // namespace vd::ltshape
