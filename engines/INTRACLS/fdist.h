#pragma once
// Percentiles of the F distribution for the confidence limits of the repeatability.
//
// FINV is the routine the engine calls; the others serve it. One or two degrees of
// freedom have closed forms; otherwise a starting value from a normal-theory
// approximation is refined by inverting the incomplete beta function ratio with a
// Taylor series. Trouble is reported as records of the report the engine has open, and
// the routine returns a fixed value so the engine goes on.
//
// The beta routines are made for whole or half-whole parameters (half the degrees of
// freedom): exact up to rounding while the larger parameter is at most 60, Stirling-type
// forms above.
#include <cstdint>

#include "report_writer.h"

namespace vd::intracls {

// f with Pr(F(M, N) <= f) = P. 0 for P = 0; -1 after a message for any other P outside
// (0, 1) or a degree of freedom of 0 or less; -2N/M when the series of BINV diverges.
double FINV(std::int32_t M, std::int32_t N, double P, ReportWriter& out);

// Starting value of that percentile for M > 2 and N > 2 (Carter's approximation).
double FINIT(std::int32_t M, std::int32_t N, double P);

// Approximate Student t with N degrees of freedom and lower-tail probability P
// (Cornish-Fisher expansion about the normal deviate).
double TINIT(std::int32_t N, double P);

// Approximate standard normal deviate z with Phi(z) = P (Abramowitz and Stegun 26.2.23).
double ZINV(double P);

// x in (0, 1) with I_x(A, B) close to P, from the starting abscissa VAPP: at most two
// passes of a Taylor series in the correction. -1 after a message when the series
// leaves (0, 1).
double BINV(double A, double B, double VAPP, double P, ReportWriter& out);

// Incomplete beta function ratio I_X(PIN, QIN), within [0, 1].
double DBETAI(double X, double PIN, double QIN);

// Natural logarithm of the complete beta function B(A, B).
double DLBETA(double A, double B);

// Beta density X^(A-1) (1-X)^(B-1) / B(A, B).
double BETA(double X, double A, double B);

}  // namespace vd::intracls
