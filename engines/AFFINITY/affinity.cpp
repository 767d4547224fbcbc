// Similarity coefficients: the binary coefficients of a 2 x 2 table (Eqs. 11.1 to 11.4)
// and, for a table of species by samples, the average Euclidean distance (Eq. 11.6),
// Bray-Curtis (Eq. 11.8), Canberra (Eq. 11.9), percentage similarity (Eq. 11.11),
// Morisita's index (Eq. 11.12) or the simplified Morisita-Horn index (Eq. 11.15), and
// Horn's index (Eq. 11.16) of every ordered pair of samples.
//
// Every sum over species is a 32-bit running sum, each term evaluated in double. An
// all-zero sample gives undefined proportions; its pairs get what the arithmetic gives
// (NaN, infinities) and the run goes on.
#include "AFFINITY.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kSpecies = 400;  // rows of X and Y
constexpr int kSamples = 40;   // columns of X and Y, order of the matrices
constexpr int kCells = kSamples * kSamples;

constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kTitle = "(/,2X,'** ',A72,'**',/,2X)";
constexpr const char* kSimilarityMatrix = "(/,2X,'Similarity Matrix')";
// Matrix rows: "Sample", its number and its entries, continued on lines of the same count.
constexpr const char* kRow7F93 = "(5X,'Sample',I3,1X,7F9.3,/,1(15X,7F9.3))";
constexpr const char* kRow12F63 = "(5X,'Sample',I3,1X,12F6.3,/,1(16X,12F6.3))";
constexpr const char* kRow10F61 = "(1H ,5X,'Sample',I3,1X,10F6.1,/,1(16X,10F6.1))";

// Proportions and Morisita indices below these 32-bit constants are printed and returned as 0.
constexpr double kSmallProportion = static_cast<double>(5.0e-11f);
constexpr double kSmallMorisita = static_cast<double>(5.0e-12f);

// A 40 x 40 matrix of 32-bit reals, entry (j, k) from 1, stored column by column.
struct Matrix {
  std::array<R4, kCells> v{};
  R4& operator()(int j, int k) { return v[static_cast<std::size_t>((j - 1) + kSamples * (k - 1))]; }
  void copyTo(float* out) const {
    for (int i = 0; i < kCells; ++i) out[i] = v[static_cast<std::size_t>(i)].value();
  }
};

// The smaller of two proportions; NaN when either is (an all-zero sample), not the other.
double smaller(double p, double q) {
  if (std::isnan(p) || std::isnan(q)) return std::numeric_limits<double>::quiet_NaN();
  return q < p ? q : p;
}

void binaryCoefficients(vd::ReportWriter& out, float* A, float* B, float* C4, float* D4, float* SJ, float* SS,
                        float* SM, float* BUB) {
  const double a = *A, b = *B, c = *C4, d = *D4;
  *SJ = R4(a / (a + b + c)).value();
  *SS = R4(2.0 * a / (2.0 * a + b + c)).value();
  *SM = R4((a + d) / (a + b + c + d)).value();
  const double root = vd::csqrt(R4(a * d));
  *BUB = R4((root + a) / (a + b + c + root)).value();
  out.write(kRule);
  out.write("(/,5X,'BINARY SIMILARITY COEFFICIENTS',/,/,5X,'For Raw Data -',/,39X,'Sample I',/,25X,'No.Spp. Present ','    No. Spp. Absent',/,9X,'No. Spp. Present',F11.0,F15.0,/,1X,'Sample J',/,9X,' No. Spp. Absent',F11.0,F15.0,/,/,5X,'JACCARD COEFFIC','IENT =',F6.3,'    (Eq. 11.1)',/,5X,'SORENSEN COEFFICIENT =',F6.3,'    (Eq. 11.2)',/,5X,'SIMPLE MATCHING COEFFICIENT =',F6.3,'  (Eq.',' 11.3)',/,5X,'BARONI-URBANI AND BUSER COEFFICIENT',' =',F6.3,'    (Eq. 11.4)')",
            *A, *B, *C4, *D4, *SJ, *SS, *SM, *BUB);
}

}  // namespace

VERDALIS_ENGINE_ENTRY AFFINITY(const char* FILEZ, std::int32_t* ITYPE, float* A, float* B, float* C4, float* D4,
                               float* XLIM, float* SLIM, std::int32_t* IDATA, double* X, float* SJ, float* SS,
                               float* SM, float* BUB, double* Y, float* ED, float* BCN, float* CM, float* S, float* C,
                               float* R1, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    for (float* m : {ED, BCN, CM, S, C, R1})
      for (int i = 0; i < kCells; ++i) m[i] = 0.0f;
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'SIMILARITY INDICES FOR ECOLOGICAL DATA',/,4X,' (Program AFFINITY, Version 7.1)')");
    out.write(kTitle, title);

    const std::int32_t itype = *ITYPE;
    if (itype < 2) {
      binaryCoefficients(out, A, B, C4, D4, SJ, SS, SM, BUB);
      out.write(kRule);
      out.write(kTitle, title);
      return;
    }

    const std::int32_t idata = *IDATA;
    const int nSamples = vd::boundedCount(vd::nint(*XLIM), kSamples);
    const int nSpecies = vd::boundedCount(vd::nint(*SLIM), kSpecies);
    const double n = nSpecies;
    auto x = [&](int i, int j) { return X[(i - 1) + kSpecies * (j - 1)]; };
    auto y = [&](int i, int j) -> double& { return Y[(i - 1) + kSpecies * (j - 1)]; };

    // Totals, proportions and Simpson's lambda (counts) or the sum of squared proportions.
    std::array<R4, kSamples + 1> total{};
    std::array<double, kSamples + 1> lambda{};
    for (int j = 1; j <= nSamples; ++j) {
      for (int i = 1; i <= nSpecies; ++i) total[j] += x(i, j);
      for (int i = 1; i <= nSpecies; ++i) y(i, j) = x(i, j) / total[j];
      if (idata <= 2) {
        out.write("(/,2X,'RAW DATA FOR SPECIES IN COMMUNITY SAMPLE',I3,/)", j);
        out.write("(5X,7F10.4)", vd::run(&X[kSpecies * (j - 1)], nSpecies));
      }
      double sum = 0.0;
      if (idata < 2) {
        for (int k = 1; k <= nSpecies; ++k)
          if (x(k, j) > 1.0) sum += x(k, j) * (x(k, j) - 1.0);
        lambda[j] = sum / (total[j] * (total[j] - 1.0));
      } else {
        for (int k = 1; k <= nSpecies; ++k) sum += y(k, j) * y(k, j);
        lambda[j] = sum;
      }
    }

    // Sums over species of every ordered pair: x from sample j, y from sample i.
    Matrix ed, bcn, cm, s, c, r1;  // r1 holds Horn's sum of a ln a until the finish
    Matrix brayDenominator, hornX, hornY;  // sums of x + y, of x ln x and of y ln y
    for (int j = 1; j <= nSamples; ++j) {
      for (int i = 1; i <= nSamples; ++i) {
        for (int k = 1; k <= nSpecies; ++k) {
          const double xv = x(k, j), yv = x(k, i);
          s(i, j) += smaller(y(k, j), y(k, i));
          const R4 a = xv + yv;
          const R4 b = xv - yv;
          ed(i, j) += static_cast<double>(b) * b;
          bcn(i, j) += std::fabs(static_cast<double>(b));
          brayDenominator(i, j) += a;
          if (a > 0.0) {
            cm(i, j) += std::fabs(static_cast<double>(b)) / a;
            r1(i, j) += a * std::log(static_cast<double>(a));
          }
          if (xv > 0.0) hornX(i, j) += xv * std::log(xv);
          if (yv > 0.0) hornY(i, j) += yv * std::log(yv);
          if (idata == 1) c(i, j) += xv * yv;
          else if (idata >= 2) c(i, j) += y(k, j) * y(k, i);
        }
      }
    }

    // The coefficients from the sums.
    for (int j = 1; j <= nSamples; ++j) {
      for (int k = 1; k <= nSamples; ++k) {
        const double nj = total[j], nk = total[k];
        const R4 a = nj + nk;
        *A = a.value();
        s(j, k) = 100.0 * s(j, k);
        ed(j, k) = vd::csqrt(R4(ed(j, k) / n));
        bcn(j, k) = 1.0 - bcn(j, k) / brayDenominator(j, k);
        cm(j, k) = 1.0 - cm(j, k) / n;
        const R4 numerator = r1(j, k) - hornX(j, k) - hornY(j, k);
        const R4 denominator = a * vd::clog(a) - nj * vd::clog(nj) - nk * vd::clog(nk);
        *B = denominator.value();
        r1(j, k) = numerator / denominator;
        const double lambdas = lambda[j] + lambda[k];
        if (lambdas == 0.0) c(j, k) = 0.0;
        else if (idata == 1) c(j, k) = 2.0 * c(j, k) / (lambdas * nj * nk);
        else if (idata >= 2) c(j, k) = 2.0 * c(j, k) / lambdas;
      }
    }

    for (int j = 1; j <= nSamples; ++j) {
      for (int i = 1; i <= nSpecies; ++i)
        if (y(i, j) < kSmallProportion) y(i, j) = 0.0;
      out.write("(/,2X,'RELATIVE ABUNDANCES FOR SPECIES IN COMMUNITY SAMPLE',I3,/)", j);
      out.write("(5X,12F7.4)", vd::run(&Y[kSpecies * (j - 1)], nSpecies));
    }

    // The section of the code.
    Matrix* shown = &ed;
    const char* row = kRow12F63;
    out.write(kRule);
    switch (itype) {
      case 3:
        out.write("(/,2X,'CALCULATION OF ECOLOGICAL SIMILARITY ','COEFFICIENTS',/,3X,'BY THE USE OF (1.0-BRAY-CURTIS MEASURE)','   (Eq. 11.8)')");
        out.write(kSimilarityMatrix);
        shown = &bcn;
        break;
      case 4:
        out.write("(/,2X,'CALCULATION OF ECOLOGICAL SIMILARITY ','COEFFICIENTS',/,3X,'BY THE USE OF (1.0-CANBERRA METRIC)','   (Eq. 11.9)')");
        out.write(kSimilarityMatrix);
        shown = &cm;
        break;
      case 5:
        out.write("(/,2X,'SIMILARITY MATRIX USING PERCENTAGE OF ','SIMILARITY ',/,3X,'(RENKONEN) COEFFICIENT','   (Eq. 11.11)')");
        out.write(kSimilarityMatrix);
        shown = &s;
        row = kRow10F61;
        break;
      case 6:
        if (idata == 1)
          out.write("(/,2X,'CALCULATION OF ECOLOGICAL SIMILARITY COEFFI','CIENTS',/,3X,'BY THE USE OF MORISITA',1H','S COEFFICIENT','    (Eq. 11.12)')");
        else if (idata >= 2)
          out.write("(/,2X,'CALCULATION OF ECOLOGICAL SIMILARITY COEFFI','CIENTS',/,3X,'BY THE SIMPLIFIED MORISITA-HORN COEFFICIENT','    (Eq. 11.15)')");
        out.write(kSimilarityMatrix);
        shown = &c;
        break;
      case 7:
        out.write("(/,2X,'CALCULATION OF ECOLOGICAL SIMILARITY COEFFI','CIENTS',/,3X,'BY THE USE OF HORN',1H','S INDEX (R(0)','    (Eq. 11.16)')");
        out.write(kSimilarityMatrix);
        shown = &r1;
        break;
      default:
        out.write("(/,2X,'CALCULATION OF ECOLOGICAL DISSIMILARITY ','COEFFICIENTS',/,3X,'BY THE USE OF AVERAGE EUCLIDIAN DISTANCE','  (Eq. 11.6)')");
        out.write("(3X,'Dissimilarity Matrix',/)");
        row = kRow7F93;
        break;
    }
    std::array<R4, kSamples> entries{};
    for (int j = 1; j <= nSamples; ++j) {
      for (int k = 1; k <= nSamples; ++k) {
        if (itype == 6 && c(j, k) < kSmallMorisita) c(j, k) = 0.0;
        entries[static_cast<std::size_t>(k - 1)] = (*shown)(j, k);
      }
      out.write(row, j, vd::run(entries.data(), nSamples));
    }

    ed.copyTo(ED);
    bcn.copyTo(BCN);
    cm.copyTo(CM);
    s.copyTo(S);
    c.copyTo(C);
    r1.copyTo(R1);
    out.write(kRule);
    out.write(kTitle, title);
  });
}
