// Distance methods: Byth and Ripley (Hopkins test, N(1), N(2), Diggle's N(3)) and
// T-square (Hines test, N(1), N(4), Byth's N(T)).
#include "NEARDIST.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

// The k... strings are Fortran-style formats: nX skips columns, a slash ends a line, Fw.d, Iw and
// Aw each take one value. The values passed to out.write must follow the order of those fields, so
// a format and its call have to change together.
constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kHeader =
    "(2X,'DISTANCE MEASURES TO ESTIMATE POPULATION DENSITY',/,3X,'(Program NEARDIST,',' Version 7.1)',/,2X)";
constexpr const char* kSampleSize = "(2X,'Sample Size =',F8.0)";

// Byth and Ripley
constexpr const char* kBythTitle =
    "(2X,'DISTANCE SAMPLING - BYTH AND RIPLEY PROCEDURE',/,2X,/,2X,'** ',A72,/,2X)";
constexpr const char* kHopkins =
    "(/,2X,'HOPKINS TEST FOR RANDOM PATTERN',/,5X,'H =',F10.3,4X,'  (Equation 6.13)',/,7X,"
    "'(distributed as F with',I6,' D.F. in numerator and ','denominator)',/,2X,'INDEX OF PATTERN =',"
    "F10.2,' (0 = uniform, ','1 = clumped)  (Eq. 6.14)',/)";
// Takes fifteen values: for N(1), N(2) and N(3) in turn, the estimate, its standard error, the
// level label, the lower limit and the upper limit.
constexpr const char* kBythEstimates =
    "(/,2X,'POPULATION DENSITY ESTIMATES',/,3X,'N(1) =',F15.7,'    (Eq. 5.20)',/,6X,"
    "'S.E. of reciprocal of N(1) =',F15.7,'   (Eq. 5.22)',/,6X,A4,' Confidence Limits:',F15.7,' to',"
    "F15.7,/,3X,'N(2) =',F15.7,'    (Eq. 5.21)',/,6X,'S.E. of reciprocal of',' N(2) =',F15.7,/,6X,A4,"
    "' Confidence Limits:',F15.7,' to',F15.7,/,2X,'* NOTE: N(1) and N(2) assume random pattern',/,/,3X,"
    "'Diggle robust density estimator N(3) =',F15.7,'   (Eq. 5.24)',/,6X,'S.E. of reciprocal of N(3) =',"
    "F15.7,'   (Eq. 5.25)',/,6X,A4,' Confidence Limits:',F15.7,' to',F15.7)";
constexpr const char* kBythHectare =
    "(2X,'If distances are measured in meters (cm.),',/,3X,'Den','sity estimate of Diggle (N(3)) is ',"
    "F15.5,1X,'indiv.per ha.',' (sq.meter)',/,3X,'S.E. of reciprocal of N(3) is ',F15.7,/,3X,A4,"
    "' Confidence Limits:',F15.7,' to',F15.7)";

// T-square
constexpr const char* kTsquareTitle = "(2X,'DISTANCE SAMPLING - T-SQUARE PROCEDURE',/,2X,'** ',A72,/,2X)";
// Takes h(T), then the lower and the upper critical value. These are 5 % values whatever
// confidence code the caller chose; LCL affects only the density limits.
constexpr const char* kHines =
    "(2X,'HINES TEST FOR RANDOM PATTERN',/,3X,'H(T) =',F10.3,3X,'(Eq. 6.15)',/,4X,"
    "'(Significant Values: Regular pattern if H is ','less than',F7.4,/,5X,"
    "' or Clumped pattern if H is more than ',F7.4,' (at 5% level)')";
// The critical values start at 5 points; fewer points use those of 5 points.
constexpr const char* kHinesFewPoints =
    "(4X,'(Fewer than 5 points: the critical values shown are those',' for 5 points.)')";
constexpr const char* kRandom = "(2X,' >>> Accept Null Hypothesis of RANDOM PATTERN <<<')";
constexpr const char* kRegular = "(2X,' >>> Accept Alternative Hypothesis of',' REGULAR PATTERN <<<')";
constexpr const char* kClumped = "(2X,' >>> Accept Alternative Hypothesis of',' CLUMPED PATTERN <<<')";
constexpr const char* kTsquareEstimates =
    "(/,2X,75(1H=),/,/,2X,'POPULATION DENSITY ESTIMATES',/,3X,'N(1) =',F15.7,'   (Eq.',' 5.20)',/,6X,"
    "'S.E. of reciprocal of N(1) =',F15.7,'   (Eq. 5.23)',/,6X,A4,' Confidence Limits:',F15.7,' to',"
    "F15.7,/,3X,'N(4) =',F15.7,'   (Eq. 5.27)',/,6X,'S.E. of reciprocal of N','(4) =',F15.7,/,6X,A4,"
    "' Confidence Limits:',F15.7,' to',F15.7,/,2X,'* NOTE - Both N(1) and N(4) assume random pattern',/)";
constexpr const char* kRobust =
    "(3X,'Robust estimator N(T) =',F15.7,'   (Eq. 5.28)',/,6X,'S.E. of reciprocal of N(T) =',F15.7,"
    "'   (Eq. 5.29)',/,6X,A4,' Confidence Limits:',F15.7,' to',F15.7)";
constexpr const char* kTsquareHectare =
    "(2X,'If distances measured in meters (cm.),',/,3X,'Density',' estimate of Byth (N(T)) is ',F15.5,1X,"
    "'indiv.per ha.',' (sq.meter)',/,3X,'S.E. of reciprocal of N(T) is ',F15.7,2X,/,3X,A4,"
    "' Confidence Limits:',F15.7,' to',F15.7)";


// Both constants are held to single precision.
constexpr double kPi = static_cast<double>(3.1415927f);
constexpr double kRoot2 = static_cast<double>(1.4142135f);

// Confidence limits of a density x from the standard error s of its reciprocal, for
// npts points. x goes through its reciprocal and back. When t x s reaches 1/x the
// reciprocal's interval includes 0: the upper limit is unbounded.
void CONF(double& x, double s, double npts, double& lower, double& upper, std::int32_t code) {
  // An empty sample would give -1 degrees of freedom, so the count is held at 0 or above.
  const std::int32_t ndf = std::max<std::int32_t>(vd::toInt(npts - 1.0), 0);
  const double t = vd::TEA2(ndf, code);
  // The interval is symmetric about 1/x, not about x, so the limits are formed there and inverted.
  // With x = 0.5, s = 0.5 and t = 2 the reciprocal is 2 and runs from 1 to 3, which gives a lower
  // limit of 0.333 and an upper limit of 1. Inverting swaps the ends: adding t x s yields the
  // lower limit.
  x = 1.0 / x;
  lower = 1.0 / (x + t * s);
  const double top = x - t * s;
  upper = top > 0.0 ? 1.0 / top : std::numeric_limits<double>::infinity();
  // Restores the caller's density, which can differ from the value passed in by rounding in the
  // last digits.
  x = 1.0 / x;
}

// Critical values for one sample size, where m is twice the number of points: 5 points use the row
// of 10.
struct HinesRow {
  std::int32_t m;
  float lower, upper;
};
// Rows must stay in ascending order of m and at their present positions. HINES computes indexes 0
// to 10 from m (10 to 30 in steps of 2), uses 11 for m = 35 and 25 for the last row, and scans
// backwards for sizes above 100.
constexpr HinesRow kHinesTable[26] = {
    {10, 1.0932f, 1.4593f},  {12, 1.1069f, 1.4472f},  {14, 1.1178f, 1.4368f},  {16, 1.1268f, 1.4280f},
    {18, 1.1344f, 1.4203f},  {20, 1.1409f, 1.4136f},  {22, 1.1465f, 1.4078f},  {24, 1.1515f, 1.4025f},
    {26, 1.1559f, 1.3978f},  {28, 1.1598f, 1.3936f},  {30, 1.1634f, 1.3898f},  {35, 1.1710f, 1.3815f},
    {40, 1.1772f, 1.3748f},  {50, 1.1868f, 1.3644f},  {60, 1.1940f, 1.3565f},  {70, 1.1996f, 1.3504f},
    {80, 1.2042f, 1.3455f},  {90, 1.2080f, 1.3414f},  {100, 1.2112f, 1.3379f}, {150, 1.2223f, 1.3260f},
    {200, 1.2290f, 1.3189f}, {300, 1.2369f, 1.3105f}, {400, 1.2417f, 1.3055f}, {600, 1.2474f, 1.2995f},
    {800, 1.2509f, 1.2960f}, {1000, 1.2532f, 1.2936f}};

// Index (0-based) of the table row of size m.
int hinesRowOf(std::int32_t m) {
  for (int k = 0; k < 26; ++k)
    if (kHinesTable[k].m == m) return k;
  // HINES asks only for sizes that are in the table, so this fallback to the first row matters
  // only to a new caller or after a row is removed.
  return 0;
}

// Lower (regular) and upper (clumped) 5 % critical values of Hines' h(T) for xn points.
// Returns false when there are fewer than 5 points and the 5-point values were taken.
bool HINES(double xn, vd::R4& creg, vd::R4& cagg) {
  const std::int32_t m = vd::toInt(2.0 * xn);
  auto take = [&](int k) {
    creg = kHinesTable[k].lower;
    cagg = kHinesTable[k].upper;
  };
  // Linear interpolation between two tabulated sizes. For 16 points m is 32, so f = (32 - 30) / 5
  // = 0.4 and the values are about 1.1664 and 1.3865. The cast keeps the division from truncating
  // to 0.
  auto between = [&](std::int32_t low, std::int32_t high) {
    const HinesRow& a = kHinesTable[hinesRowOf(low)];
    const HinesRow& b = kHinesTable[hinesRowOf(high)];
    const vd::R4 f = static_cast<double>(m - low) / (high - low);
    creg = a.lower + (b.lower - a.lower) * f;
    cagg = a.upper + (b.upper - a.upper) * f;
  };
  if (m < 10) {
    take(0);
    return false;
  }
  if (m <= 30) {
    // 12 points give m = 24 and index 7, the row of 24.
    take((m - 10) / 2);
  } else if (m < 35) {
    between(30, 35);
  } else if (m == 35) {
    take(11);
  } else if (m < 40) {
    between(35, 40);
  } else if (m <= 100 && m % 10 == 0) {
    take(hinesRowOf(m));
  } else if (m < 100) {
    // Integer division finds the tens on either side: 23 points give m = 46, interpolated between
    // 40 and 50 with f = 0.6.
    between(m / 10 * 10, m / 10 * 10 + 10);
  } else {
    // Above 100 there is no interpolation: the largest tabulated size not above m is taken, so 120
    // points (m = 240) use the row of 200 and anything past 1000 uses the last row. The scan stops
    // at the row of 100 at the latest, since m is greater than 100 here.
    int k = 25;
    while (kHinesTable[k].m > m) --k;
    take(k);
  }
  return true;
}

}  // namespace

// JJJ = 2 selects T-square and any other value Byth and Ripley. The outputs change meaning with
// it: X1 to X3 are N(1), N(2), N(3) or N(1), N(4), N(T), each with its SE and pair of limits, and
// X4, SE4, U7, U8 restate the third estimate per hectare. IDF and PI are written only for Byth and
// Ripley; CREG and CAGG stay 0 there.
VERDALIS_ENGINE_ENTRY NEARDIST(const char* FILEZ, const std::int32_t* JJJ, const double* X, const double* R,
                               const std::int32_t* N, double* H, std::int32_t* IDF, double* PI, double* X1,
                               double* SE1, double* U1, double* U2, double* X2, double* SE2, double* U3,
                               double* U4, double* X3, double* SE3, double* U5, double* U6, double* X4,
                               double* SE4, double* U7, double* U8, float* CREG, float* CAGG,
                               const std::int32_t* LCL, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    *H = 0.0;
    *U1 = *U2 = *U3 = *U4 = *U5 = *U6 = *U7 = *U8 = 0.0;
    *CREG = *CAGG = 0.0f;

    const std::string title = vd::studyTitle(FMT, lenFMT);
    // Codes other than 2 and 3 give the 90 % values.
    const int level = vd::levelIndex(*LCL);
    // level counts from 0 and code from 1. Rebuilding the code from level keeps the t value and
    // the printed label at the same level: LCL = 7 gives code 1 and the 90 % label.
    const std::int32_t code = level + 1;
    const char* label = vd::kLevelLabel[level];
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write(kHeader);

    // The windows send 3 to 5000 points; never read past the arrays.
    const std::int32_t count = vd::boundedCount(*N, neardist::kMaxPoints);
    const double n = count;
    // One pass collects the sums for both procedures; Byth and Ripley needs only the two sums of
    // squares, T-square all five.
    double sx = 0.0, sxx = 0.0, sr = 0.0, srr = 0.0, sxr = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
      sx += X[i];
      sxx += X[i] * X[i];
      sr += R[i];
      srr += R[i] * R[i];
      sxr += X[i] * R[i];
    }

    if (*JJJ != 2) {
      // Byth and Ripley
      const double h = sxx / srr;  // Eq. 6.13
      const vd::R4 twoN = n + n;
      const std::int32_t idf = vd::toInt(std::nearbyint(static_cast<double>(twoN)));
      // Equals sxx / (sxx + srr), so H = 1 gives 0.5 and H = 3 gives 0.75.
      const double pi = h / (1.0 + h);  // Eq. 6.14
      *H = h;
      *IDF = idf;
      *PI = pi;
      out.write(kRule);
      out.write(kBythTitle, title);
      out.write(kRule);
      out.write(kHopkins, h, idf, pi);
      out.write(kSampleSize, n);

      double n1 = n / (kPi * sxx);  // Eq. 5.20
      double n2 = n / (kPi * srr);  // Eq. 5.21
      // Geometric mean of N(1) and N(2): 0.04 and 0.09 give 0.06.
      double n3 = vd::csqrt(n1 * n2);  // Eq. 5.24
      // Reduces to (1/N) / n, the standard error of the reciprocal and not of the density: N = 0.5
      // from 10 points gives 0.2.
      const double se1 = std::sqrt((1.0 / n1) * (1.0 / n1) / (n * n));
      const double se2 = std::sqrt((1.0 / n2) * (1.0 / n2) / (n * n));
      const double se3 = std::sqrt((1.0 / n3) * (1.0 / n3) / (n * n));
      // CONF writes the limits straight into the output arguments, which the report and the
      // per-hectare values below read, so these calls must come first.
      CONF(n1, se1, n, *U1, *U2, code);
      CONF(n2, se2, n, *U3, *U4, code);
      CONF(n3, se3, n, *U5, *U6, code);
      *X1 = n1;
      *SE1 = se1;
      *X2 = n2;
      *SE2 = se2;
      *X3 = n3;
      *SE3 = se3;
      out.write(kRule);
      out.write(kBythEstimates, n1, se1, label, *U1, *U2, n2, se2, label, *U3, *U4, n3, se3, label, *U5, *U6);

      *X4 = n3 * 10000.0;
      *SE4 = se3 / 10000.0;
      *U7 = *U5 * 10000.0;
      *U8 = *U6 * 10000.0;
      out.write(kRule);
      // A hectare is 10000 square meters, so the density and its limits are multiplied, while the
      // standard error belongs to the reciprocal and is divided: 0.02 per square meter becomes 200
      // per hectare, and an error of 5 becomes 0.0005. The same factor turns counts per square
      // centimeter into counts per square meter, hence the two units in the text.
      out.write(kBythHectare, *X4, *SE4, label, *U7, *U8);
      out.write(kRule);
      // Leaves only the lambda; everything below is for T-square.
      return;
    }

    // T-square
    const double h = 2.0 * n * (2.0 * sxx + srr) / ((kRoot2 * sx + sr) * (kRoot2 * sx + sr));  // Eq. 6.15
    *H = h;
    double n1 = n / (kPi * sxx);  // Eq. 5.20
    const double se1 = std::sqrt((1.0 / n1) * (1.0 / n1) / (n * n));
    // The factor 2 is there because a T-square distance searches a half plane, so each one covers
    // half a circle.
    double n4 = 2.0 * n / (kPi * srr);  // Eq. 5.27
    const double se2 = std::sqrt(0.5 * (1.0 / n4) * (1.0 / n4) / (n * n));
    // The same as 1 / (2 x root 2 x x-bar x z-bar): means of 1 and 1.4142 give 0.25.
    double nt = n * n / (2.0 * kRoot2 * sx * sr);  // Eq. 5.28

    // Eq. 5.29, from the sample variances and covariance of x and z. The bracket is the
    // variance of z-bar x + x-bar z: a negative value can only be rounding, and is 0.
    const double xbar = sx / n;
    const double zbar = sr / n;
    // Sample variances and covariance from the running sums; the divisor n - 1 needs at least two
    // points.
    const double varx = (sxx - sx * sx / n) / (n - 1.0);
    const double varz = (srr - sr * sr / n) / (n - 1.0);
    const double covxz = (sxr - sx * sr / n) / (n - 1.0);
    double bracket = zbar * zbar * varx + 2.0 * xbar * zbar * covxz + xbar * xbar * varz;
    if (bracket < 0.0) bracket = 0.0;
    // The 8 is the square of the 2 x root 2 in 1/N(T). A bracket of 0.3 from 10 points gives the
    // root of 0.24, about 0.49.
    const double se3 = std::sqrt(8.0 * bracket / n);

    out.write(kSampleSize, n);
    CONF(n1, se1, n, *U1, *U2, code);
    CONF(n4, se2, n, *U3, *U4, code);
    CONF(nt, se3, n, *U5, *U6, code);
    *X1 = n1;
    *SE1 = se1;
    *X2 = n4;
    *SE2 = se2;
    *X3 = nt;
    *SE3 = se3;

    vd::R4 creg = 0.0, cagg = 0.0;
    *CREG = *CAGG = 0.0f;
    out.write(kRule);
    out.write(kTsquareTitle, title);
    out.write(kRule);
    const bool tabulated = HINES(n, creg, cagg);
    *CREG = creg.value();
    *CAGG = cagg.value();
    out.write(kHines, h, creg, cagg);
    if (!tabulated) out.write(kHinesFewPoints);
    // Both critical values count as significant. For 16 points h(T) up to about 1.166 is regular,
    // from about 1.386 clumped, and 1.25 is random.
    if (h <= creg)
      out.write(kRegular);
    else if (h >= cagg)
      out.write(kClumped);
    else
      out.write(kRandom);
    out.write(kTsquareEstimates, n1, se1, label, *U1, *U2, n4, se2, label, *U3, *U4);
    out.write(kRobust, nt, se3, label, *U5, *U6);

    *X4 = nt * 10000.0;
    *SE4 = se3 / 10000.0;
    *U7 = *U5 * 10000.0;
    *U8 = *U6 * 10000.0;
    out.write(kRule);
    out.write(kTsquareHectare, *X4, *SE4, label, *U7, *U8);
    out.write(kRule);
  });
}
