#pragma once
// Least distance programming: the vector of least Euclidean norm with G x >= h, reduced
// to a non-negative least-squares problem in the dual (the Lawson-Hanson algorithms in
// single precision, with 64-bit accumulation in the Householder step only).
//
// Arrays are passed as pointers to their first element and indexed from 1 in the
// comments; matrices are stored column by column with the leading dimension given.
#include <cstdint>

#include "real32.h"

namespace vd::ltshape {

// X - Y rounded to a 32-bit real: the solvers compare this rounded difference with 0.
float DIFF(float X, float Y);

// Givens rotation with (COS, SIN; -SIN, COS) (A, B) = (SIG, 0). SIG may be the storage
// that held A.
void G1(float A, float B, R4& COS, R4& SIN, R4& SIG);
// Applies a rotation from G1 to the pair (X, Y) in place.
void G2(float COS, float SIN, R4& X, R4& Y);

// Householder transformation: MODE 1 builds it from the pivot vector U (element k at
// U[(k-1)*IUE]) and applies it, MODE 2 only applies one built earlier. It is applied to
// NCV vectors of C (element k of vector j at C[(j-1)*ICV + (k-1)*ICE]).
void H12(std::int32_t MODE, std::int32_t LPIVOT, std::int32_t L1, std::int32_t M, R4* U, std::int32_t IUE,
         R4& UP, R4* C, std::int32_t ICE, std::int32_t ICV, std::int32_t NCV);

// X >= 0 minimising |A X - B| for the M by N matrix A (leading dimension MDA). A and B
// are overwritten; W (N) receives the dual vector, ZZ (M) is work space and INDEX (N)
// the positive and zero sets. MODE: 1 solved, 2 bad dimensions, 3 iteration limit.
void NNLS(R4* A, std::int32_t MDA, std::int32_t M, std::int32_t N, R4* B, R4* X, R4& RNORM, R4* W, R4* ZZ,
          std::int32_t* INDEX, std::int32_t& MODE);

// Work space LDP needs for M constraints on N unknowns.
constexpr std::int32_t ldpWorkLength(std::int32_t M, std::int32_t N) { return (N + 1) * (M + 2) + 2 * M; }

// The X of least norm with G X >= H (G: M rows, N columns, leading dimension MDG).
// W holds at least ldpWorkLength(M, N) values, INDEX at least M. MODE: 1 solved,
// 2 N <= 0, 3 iteration limit, 4 constraints incompatible (X = 0, XNORM = 0).
void LDP(const R4* G, std::int32_t MDG, std::int32_t M, std::int32_t N, const R4* H, R4* X, R4& XNORM, R4* W,
         std::int32_t* INDEX, std::int32_t& MODE);

}  // namespace vd::ltshape
