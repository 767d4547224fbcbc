// Hayne line-transect estimator (Eq. 3.35 - 3.39).
#include "FLUSHLT.h"

#include <cmath>

#include "engine_frame.h"

namespace {

// The format strings follow Fortran edit descriptors, so the arguments of each write must match
// them in number, order and type. The slash before the last 2X ends the line and starts another,
// which is why a blank line follows each rule in the report.
constexpr const char* kRule = "(2X,68(1H=),/,2X)";
constexpr const char* kHeader =
    "(2X,'LINE TRANSECT ESTIMATION OF POPULATION DENSITY',/,3X,'  (Program FLUSHLT, Version 7.1)')";
constexpr const char* kTitle = "(2X,A72,/,2X)";
constexpr const char* kOriginalHead = "(2X,'** ORIGINAL HAYNE ESTIMATE **')";
constexpr const char* kOriginal =
    "(4X,'ESTIMATE OF POPULATION DENSITY = ',F12.5,' indiv.per unit area (Eq. 3.35)',/,4X,"
    "'VARIANCE OF DENSITY = ',F20.8,'    (Eq. 3.36)',/,4X,'STANDARD ERROR OF DENSITY ESTIMATE = ',"
    "F15.5,/,4X,'With',I6,' degrees of freedom.',/,4X,'SAMPLE SIZE =',I5)";
// The 32.7 printed here repeats the constant in the z formula below, so the two must change
// together.
constexpr const char* kAngleTest =
    "(3X,'Z-Test of Null Hypothesis that Average Sighting',' Angle is 32.7 degrees',/,6X,"
    "'OBSERVED MEAN ANGLE = ',F8.3,/,6X,'Z =',F8.3,'   (Eq. 3.37)',/,3X,'Reject H(0) if ',"
    "'Z is above 1.96 or below -1.96 for alpha of 5 %.')";
constexpr const char* kModifiedHead = "(2X,'** MODIFIED HAYNE ESTIMATE **')";
constexpr const char* kModified =
    "(4X,'ESTIMATE OF POPULATION DENSITY = ',F12.5,' indiv.per unit area (Eq. 3.38)',/,4X,"
    "'VARIANCE OF DENSITY = ',F20.8,'    (Eq. 3.39)',/,4X,'STANDARD ERROR OF DENSITY ESTIMATE = ',"
    "F15.5,/,4X,'With',I6,' degrees of freedom.',/)";
// The correction factor 1.9661 - 0.02954 x (mean angle) reaches 0 at a mean angle of
// about 66.56 degrees; beyond it the modified estimate turns negative.
constexpr const char* kNegativeFactor =
    "(4X,'WARNING: The mean sighting angle is above 66.56 degrees, so the',/,4X,"
    "'correction factor is not positive and the modified estimate',/,4X,'is not valid.',/)";

}  // namespace

VERDALIS_ENGINE_ENTRY FLUSHLT(const char* FILEZ, const std::int32_t* I64, const float* XL, const std::int32_t* N,
                              float* S, float* A, const float* P, float* DH, float* VAR, float* SE,
                              std::int32_t* IDF, float* DM, float* VAR2, float* SE2, float* T, float* Z,
                              const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    using vd::R4;
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write(kHeader);

    // The window sends 2 to 1500 observations; never read past the arrays.
    const std::int32_t count = vd::boundedCount(*N, flushlt::kMaxObservations);
    // Held as a double so that 1/n is a real quotient and a count of 0 or 1 gives infinity or NaN
    // instead of an integer division by zero.
    const double n = count;
    const int type = *I64;

    // Complete the data. Types 1 and 4 (and any other code) use S and A as sent.
    if (type == 2) {
      for (std::int32_t i = 0; i < count; ++i) {
        // The ratio P/S is the sine of the sighting angle, and 57.29578 turns radians into
        // degrees: P = 5 and S = 10 give 30. The result goes into the caller's array.
        A[i] = R4(vd::casin(static_cast<double>(P[i]) / S[i]) * 57.29578).value();
      }
    } else if (type == 3) {
      for (std::int32_t i = 0; i < count; ++i) {
        // The negated test also catches NaN, which a plain comparison with 0 would let through.
        // Without the tiny angle the sine would be 0 and the division below would fail to give a
        // finite distance.
        if (!(A[i] > 0.0f)) A[i] = R4(1.0E-8).value();
        S[i] = R4(P[i] / std::sin(A[i] * 3.1415927 / 180.0)).value();
      }
    }

    // Every sum is held as a 32-bit real after each addition.
    R4 sumInv, sumAngle;
    for (std::int32_t i = 0; i < count; ++i) {
      sumInv += 1.0 / S[i];
      sumAngle += A[i];
    }
    const R4 r = (1.0 / n) * sumInv;
    const R4 t = (1.0 / n) * sumAngle;

    // With S = 10, 20, 40, 50 and XL = 100, r is 0.195 / 4 = 0.04875 and dh is 4 / 200 x 0.04875 =
    // 0.000975.
    const R4 dh = (n / (2.0 * *XL)) * r;  // Eq. 3.35

    // A second pass is needed because the deviations are taken from the finished means r and t.
    R4 ss, tt;
    for (std::int32_t i = 0; i < count; ++i) {
      const double di = 1.0 / S[i] - r;
      const double ai = A[i] - t;
      ss += di * di;
      tt += ai * ai;
    }

    // The bracket is the squared relative error, so equal distances (ss = 0) leave dh^2 / n. One
    // observation makes the last term 0 / 0.
    const R4 var = dh * dh * (1.0 / n + ss / (r * r * n * (n - 1.0)));  // Eq. 3.36
    const R4 se = vd::csqrt(var);
    const std::int32_t idf = count - 1;

    out.write(kRule);
    out.write(kTitle, title);
    out.write(kOriginalHead);
    out.write(kOriginal, dh, var, se, idf, count);

    const R4 z = (t - 32.7) * std::sqrt(n) / 21.56;  // Eq. 3.37
    out.write(kAngleTest, t, z);
    out.write(kRule);

    const R4 c = 1.9661 - 0.02954 * t;
    const R4 dm = c * dh;  // Eq. 3.38
    // Adds the relative variance of the correction factor to that of dh, so var and dh must be
    // final before this step.
    const R4 var2 = dm * dm * (var / (dh * dh) + (0.000876 / (c * c)) * tt / (n * (n - 1.0)));  // Eq. 3.39
    const R4 se2 = vd::csqrt(var2);

    out.write(kModifiedHead);
    out.write(kModified, dm, var2, se2, idf);
    // A NaN mean angle fails this comparison, so the report then shows NaN without the warning.
    if (c <= 0.0) out.write(kNegativeFactor);
    out.write(kRule);

    *DH = dh.value();
    *VAR = var.value();
    *SE = se.value();
    *IDF = idf;
    *DM = dm.value();
    *VAR2 = var2.value();
    *SE2 = se2.value();
    *T = t.value();
    *Z = z.value();
  });
}
