// Niche breadth (Eqs. 13.2 to 13.9) and niche overlap (Eqs. 13.13 to 13.18).
//
// Every stored value and every running sum is a 32-bit real; each term is evaluated in
// double. A use list, a species or a set of abundances that sums to zero gives undefined
// proportions: what depends on them comes out NaN (or infinite) and the run goes on.
#include "RESUSE.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kStates = 300;   // resource states: extent of R, A and of RR's columns
constexpr std::int32_t kSpecies = 40;   // species: rows of RR, order of the matrices
constexpr int kCells = kSpecies * kSpecies;

// Normal deviates of the limits, by vd::levelIndex of the confidence code.
constexpr float kZ[3] = {1.645f, 1.960f, 2.576f};
// 2 ln 2, the divisor of Horn's index.
constexpr float kTwoLn2 = 1.3862944f;
// Proportions below this add nothing to the Shannon sum.
constexpr float kSmallest = 1.0e-7f;

constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kRawRow = "(8X,I7,5X,F14.4)";
constexpr const char* kMatrixRow = "(3X,'Species',I3,1X,10F6.3,/,1(13X,10F6.3))";

// v ln v with 0 ln 0 = 0; NaN for an undefined proportion, so it is not taken for 0.
double xlnx(double v) { return v <= 0.0 ? 0.0 : v * std::log(v); }

// The smaller of two values; NaN when either is.
double smaller(double p, double q) {
  if (std::isnan(p) || std::isnan(q)) return std::numeric_limits<double>::quiet_NaN();
  return q < p ? q : p;
}

struct BreadthResults {
  float *BA, *SW, *FT, *XLFT, *XUFT, *BP, *BPA, *VARBP, *XLCLBP, *XUCLBP, *XLBPA, *XUBPA;
  std::int32_t* J;
};

void breadth(vd::ReportWriter& out, const std::string& title, std::int32_t n, float* R, bool abundancesGiven, float* A,
             float xpro, std::int32_t level, std::int32_t nnn, const BreadthResults& res) {
  const double xn = n;
  const double y = nnn;

  out.write(kRule);
  out.write("(2X,'RAW DATA:',/,4X,'Resource State #      Usage',' of Resource ')");
  R4 total = 0.0;
  for (std::int32_t j = 0; j < n; ++j) {
    out.write(kRawRow, j + 1, R[j]);
    total += R[j];
  }
  for (std::int32_t j = 0; j < n; ++j) R[j] = R4(R[j] / total).value();

  // Shannon sum and sum of squares (Levins' B).
  R4 h = 0.0, squares = 0.0;
  for (std::int32_t j = 0; j < n; ++j) {
    const double p = R[j];
    if (!(p < kSmallest)) h += xlnx(p);
    squares += p * p;
  }
  const R4 b = 1.0 / squares;
  *res.SW = R4(-(h / std::log(xn))).value();
  *res.BA = R4((b - 1.0) / (xn - 1.0)).value();

  // Hurlbert's B' from the proportions of abundance.
  R4 bp = 0.0, aMin = 1.0;
  if (abundancesGiven) {
    out.write(kRule);
    out.write("(2X,'RAW DATA:',/,4X,'Resource State #     Abundance',' of Resource ')");
    R4 totalA = 0.0;
    for (std::int32_t j = 0; j < n; ++j) {
      out.write(kRawRow, j + 1, A[j]);
      totalA += A[j];
    }
    R4 q = 0.0;
    for (std::int32_t j = 0; j < n; ++j) {
      A[j] = R4(A[j] / totalA).value();
      const double p = R[j];
      q += p * p / A[j];
      if (A[j] < aMin) aMin = A[j];
    }
    bp = 1.0 / q;
    *res.BP = bp.value();
    *res.BPA = R4((bp - aMin) / (1.0 - aMin)).value();
  }

  // Smith's FT, the frequently used states and the sum V of the standard error of B'.
  R4 ft = 0.0, v = 0.0;
  std::int32_t frequent = 0;
  for (std::int32_t j = 0; j < n; ++j) {
    if (!abundancesGiven) A[j] = R4(1.0 / xn).value();
    const double p = R[j], a = A[j];
    ft += vd::csqrt(p * a);
    if (p >= xpro) ++frequent;
    v += p * p * p / (a * a);
  }
  *res.FT = ft.value();
  *res.J = frequent;
  const double z = kZ[level];

  R4 varbp = 0.0, lowBp = 0.0, highBp = 0.0;
  if (abundancesGiven) {
    // V - 1/B'^2 is never negative in exact arithmetic (it is 0 when use is proportional
    // to abundance); a rest below 0 from the 32-bit sums counts as 0.
    const double relTol = std::max(1e-6, 8.0 * (xn + 2.0) * 0x1p-24);
    const double rest = vd::zeroRoundingRest(v - 1.0 / (bp * bp), v, relTol);
    varbp = vd::csqrt(4.0 * bp * bp * bp * bp * rest / y);
    lowBp = bp - z * varbp;
    highBp = bp + z * varbp;
    *res.VARBP = varbp.value();
    *res.XLCLBP = lowBp.value();
    *res.XUCLBP = highBp.value();
  }

  // Limits of FT on the arcsine scale. Rounding can carry FT a hair above 1: the angle is
  // taken of at most 1, and the upper angle stops at a right angle.
  const R4 x = vd::casin(ft > 1.0 ? 1.0 : static_cast<double>(ft));
  const R4 d = z / (2.0 * vd::csqrt(y));
  const R4 lowFt = std::sin(x - d);
  const double upAngle = x + d;
  const R4 highFt = std::sin(upAngle > std::numbers::pi / 2.0 ? std::numbers::pi / 2.0 : upAngle);
  *res.XLFT = lowFt.value();
  *res.XUFT = highFt.value();

  const char* label = vd::kLevelLabel[level];
  out.write(kRule);
  out.write("(2X,/,2X,'** ',A72,'**',/,2X)", title);
  out.write("(4X,'SAMPLE SIZE = ',I7,'    NO. RESOURCE STATES =',I3,/,2X)", nnn, n);
  out.write("(4X,'Levins',1H',' Standardized Niche Breadth = ',F6.3,2X,'(Eq.13.2)',/,4X,'Shannon-Wiener Evenness Measure = ',F6.3,3X,'(Eq.13.8)',/,4X,'Smith',1H','s FT Measure = ',F6.3,3X,'(Eq.13.9)',/,6X,A4,' Conf. Limits =',F7.3,' to ',F7.3,/,4X,'Number of Frequently-used Resources = ',I3,6X,'(cutoff proportion ',F5.3,')',2X,/,2X)",
            *res.BA, *res.SW, ft, label, lowFt, highFt, frequent, xpro);
  if (abundancesGiven) {
    const R4 lowBpa = (lowBp - aMin) / (1.0 - aMin);
    const R4 highBpa = (highBp - aMin) / (1.0 - aMin);
    *res.XLBPA = lowBpa.value();
    *res.XUBPA = highBpa.value();
    out.write("(4X,'Hurlbert',1H','s Niche Breadth (B prime) = ',F6.3,2X,' (Eq.13.3)',/,6X,'Standard Error (Eq. 13.5) = ',F7.3,/,6X,A4,' Conf. Limits = ',F7.3,' to ',F7.3)",
              bp, varbp, label, lowBp, highBp);
    out.write("(4X,'Hurlbert',1H','s Standardized Niche Breadth = ',F6.3,2X,' (Eq.13.4)',/,6X,A4,' Conf. Limits = ',F7.3,' to ',F7.3)",
              *res.BPA, label, lowBpa, highBpa);
  }
  out.write(kRule);
}

// A 40 x 40 matrix of 32-bit reals, entry (i, k) from 1, stored column by column.
struct Matrix {
  std::array<R4, kCells> v{};
  R4& operator()(int i, int k) { return v[static_cast<std::size_t>((i - 1) + kSpecies * (k - 1))]; }
};

struct OverlapResults {
  float *OP, *PS, *C1, *CH, *RO, *HL;
};

void overlap(vd::ReportWriter& out, const std::string& title, std::int32_t nr, std::int32_t ns, float* RR,
             bool abundancesGiven, float* A, bool proportionsGiven, const OverlapResults& res) {
  auto rr = [&](int i, int j) -> float& { return RR[(i - 1) + kSpecies * (j - 1)]; };
  auto entry = [](float* m, int i, int k) -> float& { return m[(i - 1) + kSpecies * (k - 1)]; };

  // Totals, proportions, and the raw values kept for Morisita's sums.
  auto raw = std::make_unique<std::array<float, kSpecies * kStates>>();
  std::array<R4, kSpecies + 1> total{}, squares{}, morisita{};
  for (int i = 1; i <= ns; ++i) {
    for (int j = 1; j <= nr; ++j) {
      total[i] += rr(i, j);
      (*raw)[static_cast<std::size_t>((i - 1) + kSpecies * (j - 1))] = rr(i, j);
    }
    for (int j = 1; j <= nr; ++j) rr(i, j) = R4(rr(i, j) / total[i]).value();
  }
  for (int i = 1; i <= ns; ++i) {
    const double ni = total[i];
    for (int j = 1; j <= nr; ++j) {
      const double p = rr(i, j);
      if (ni > 1.0) morisita[i] += p * ((*raw)[static_cast<std::size_t>((i - 1) + kSpecies * (j - 1))] - 1.0) / (ni - 1.0);
      squares[i] += p * p;
    }
  }

  Matrix cross, pianka, percent, original, simplified, horn, hurlbert;
  for (int i = 1; i <= ns; ++i)
    for (int k = 1; k <= ns; ++k)
      for (int j = 1; j <= nr; ++j) cross(i, k) += static_cast<double>(rr(i, j)) * rr(k, j);

  for (int i = 1; i <= ns; ++i) {
    for (int k = 1; k <= ns; ++k) {
      const double pp = cross(i, k);
      if (morisita[i] + morisita[k] > 0.0) original(i, k) = 2.0 * pp / (morisita[k] + morisita[i]);
      simplified(i, k) = 2.0 * pp / (squares[k] + squares[i]);
      pianka(i, k) = pp / vd::csqrt(static_cast<double>(squares[i]) * squares[k]);
      R4 sumS = 0.0, sumI = 0.0, sumK = 0.0;
      for (int j = 1; j <= nr; ++j) {
        const double pi = rr(i, j), pk = rr(k, j);
        percent(i, k) += smaller(100.0 * pi, 100.0 * pk);
        const R4 s = pk + pi;
        sumS += xlnx(s);
        sumI += xlnx(pi);
        sumK += xlnx(pk);
      }
      horn(i, k) = (sumS - sumI - sumK) / static_cast<double>(kTwoLn2);
    }
  }

  if (abundancesGiven) {
    R4 totalA = 0.0;
    for (int j = 1; j <= nr; ++j) totalA += A[j - 1];
    for (int j = 1; j <= nr; ++j) A[j - 1] = R4(A[j - 1] / totalA).value();
    for (int i = 1; i <= ns; ++i) {
      for (int k = 1; k <= ns; ++k) {
        for (int j = 1; j <= nr; ++j) hurlbert(i, k) += static_cast<double>(rr(i, j)) * rr(k, j) / A[j - 1];
      }
      hurlbert(i, i) = 1.0;
    }
  }

  for (int i = 1; i <= ns; ++i) {
    for (int k = 1; k <= ns; ++k) {
      entry(res.OP, i, k) = pianka(i, k).value();
      entry(res.PS, i, k) = percent(i, k).value();
      entry(res.C1, i, k) = original(i, k).value();
      entry(res.CH, i, k) = simplified(i, k).value();
      entry(res.RO, i, k) = horn(i, k).value();
      if (abundancesGiven) entry(res.HL, i, k) = hurlbert(i, k).value();
    }
  }

  // The report: a species' row gathered from its column-major places.
  std::array<R4, kStates> row{};
  auto writeMatrix = [&](const char* layout, Matrix& m) {
    for (int i = 1; i <= ns; ++i) {
      for (int k = 1; k <= ns; ++k) row[static_cast<std::size_t>(k - 1)] = m(i, k);
      out.write(layout, i, vd::run(row.data(), ns));
    }
  };
  out.write(kRule);
  out.write("(/,3X,'NICHE OVERLAP ESTIMATES',/,/,3X,'RAW DATA - RESOURCE ','MATRIX AS PROPORTIONS',/,20X,'RESOURCE STATES..... ',/)");
  for (int i = 1; i <= ns; ++i) {
    for (int j = 1; j <= nr; ++j) row[static_cast<std::size_t>(j - 1)] = rr(i, j);
    out.write("(3X,'Species',I2,4X,15F6.3,/,1(16X,15F6.3))", i, vd::run(row.data(), nr));
  }
  out.write(kRule);
  out.write("(/,2X,A72,/,/,4X,'* PIANKA',1H','S SYMMETRICAL NICHE OVERLAP ','(From MacArthur-Levins, Eq.13.13)',/,/,8X,'SPECIES 1.......2.......3....',/)",
            title);
  writeMatrix(kMatrixRow, pianka);
  out.write(kRule);
  out.write("(/,4X,'* PERCENTAGE OVERLAP MEASURE (Eq. 13.14)',/,/,8X,'SPECIES 1.......2.......3.......',/)");
  writeMatrix("(3X,'Species',I3,1X,10F6.1,/,1(13X,10F6.1))", percent);
  if (!proportionsGiven) {
    out.write(kRule);
    out.write("(/,4X,'* MORISITA',1H','S ORIGINAL INDEX OF OVERLAP',' (Eq. 13.15)',/,/,8X,'SPECIES 1.......2.......3.......',/)");
    writeMatrix(kMatrixRow, original);
  }
  out.write(kRule);
  out.write("(/,4X,'* SIMPLIFIED MORISITA INDEX OF OVERLAP (Eq. 13.16)',/,/,8X,'SPECIES 1.......2.......3.......',/)");
  writeMatrix(kMatrixRow, simplified);
  out.write(kRule);
  out.write("(/,4X,'* HORN',1H','S INDEX OF NICHE OVERLAP (Eq. 13.17)',/,/,8X,'SPECIES 1.......2.......3.......',/)");
  writeMatrix(kMatrixRow, horn);
  if (abundancesGiven) {
    out.write(kRule);
    out.write("(/,4X,'* HURLBERT',1H','S INDEX OF NICHE OVERLAP (Eq. 13.18)',/,/,8X,'SPECIES 1.......2.......3.......',/)");
    writeMatrix(kMatrixRow, hurlbert);
  }
  out.write(kRule);
  out.write("(/,2X,'** ',A72,'**',/)", title);
  out.write(kRule);
}

}  // namespace

VERDALIS_ENGINE_ENTRY RESUSE(const char* FILEZ, std::int32_t* IOPT, std::int32_t* NR, float* R, std::int32_t* IRES,
                             float* A, float* XPRO, std::int32_t* NS, std::int32_t* IOPT2, float* RR, float* OP,
                             float* PS, float* C1, float* CH, float* RO, float* HL, float* BA, float* SW, float* FT,
                             std::int32_t* J, float* BPA, std::int32_t* LCL, float* XLFT, float* XUFT, float* VARBP,
                             float* XLCLBP, float* XUCLBP, float* XLBPA, float* XUBPA, std::int32_t* NNN, float* BP,
                             const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    for (float* m : {OP, PS, C1, CH, RO, HL})
      for (int i = 0; i < kCells; ++i) m[i] = 0.0f;
    out.write(kRule);
    out.write("(2X,'NICHE METRICS PROGRAM',/,4X,'(Program RESUSE, Version ','7.0)')");

    const std::int32_t nr = vd::boundedCount(*NR, kStates);
    const bool abundancesGiven = *IRES != 1;
    if (*IOPT == 2) {
      overlap(out, title, nr, vd::boundedCount(*NS, kSpecies), RR, abundancesGiven, A, *IOPT2 == 2,
              {OP, PS, C1, CH, RO, HL});
    } else {
      breadth(out, title, nr, R, abundancesGiven, A, *XPRO, vd::levelIndex(*LCL), *NNN,
              {BA, SW, FT, XLFT, XUFT, BP, BPA, VARBP, XLCLBP, XUCLBP, XLBPA, XUBPA, J});
    }
  });
}
