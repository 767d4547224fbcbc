// EQUITAB: heterogeneity and evenness of one sample.
//
//   p_i   = x_i / XTOT (proportions are normalised the same way)
//   1-D   = 1 - sum n_i(n_i - 1) / (N(N - 1)) for counts (Simpson 1949, unbiased form),
//           1 - sum p_i^2 otherwise
//   N2    = 1 / sum p_i^2;  H' = -sum p_i log2 p_i;  N1 = 2^H' (Hill 1973)
//   HB    = (log2 N! - sum log2 n_i!) / N (Brillouin), counts only
//   E1/D  = N2 / S (Smith and Wilson 1996)
//   E'    = 1 - sum_{i<j} |p_i - p_j| / S (Camargo 1993)
//   Evar  = 1 - (2/pi) arctan(sum (ln x_i - mean ln x)^2 / S) (Smith and Wilson 1996)
//   EQ    = -(2/pi) arctan(b'), b' the least-squares slope of the scaled rank on ln x_i;
//           rank 1 is the most abundant species, tied values share their average rank,
//           scaled rank = rank / largest rank; 1 when all values are equal.
#include "EQUITAB.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxSpecies = 5000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

enum class Data { Counts, Biomass, Proportions };

Data dataType(std::int32_t code) { return code == 1 ? Data::Counts : code == 3 ? Data::Proportions : Data::Biomass; }

const char* typeText(Data d) {
  switch (d) {
    case Data::Counts: return "Number of individuals";
    case Data::Proportions: return "Proportions";
    default: return "Biomass, productivity, cover";
  }
}

struct Measures {
  double oneMinusD = kNaN, n2 = kNaN, h = kNaN, n1 = kNaN, hb = kNaN, e1d = kNaN, camargo = kNaN, evar = kNaN,
         eq = kNaN;
};

// Whether the measures are defined: at least one species, every value a number above 0
// and, for counts, at least 2 individuals (1-D divides by N(N - 1)).
bool measurable(const float* x, std::int32_t s, double xtot, Data d) {
  if (s < 1) return false;
  for (std::int32_t i = 0; i < s; ++i)
    if (!(x[i] > 0.0f) || !std::isfinite(x[i])) return false;
  return d != Data::Counts || xtot > 1.0;
}

// Slope of the scaled rank on ln x; `byValue` holds the values sorted from the largest.
double rankSlope(const std::vector<double>& byValue) {
  const std::size_t s = byValue.size();
  std::vector<double> rank(s);
  for (std::size_t i = 0; i < s;) {
    std::size_t j = i;
    while (j + 1 < s && byValue[j + 1] == byValue[i]) ++j;
    const double average = (static_cast<double>(i + 1) + static_cast<double>(j + 1)) / 2.0;
    for (std::size_t k = i; k <= j; ++k) rank[k] = average;
    i = j + 1;
  }
  const double largest = rank[s - 1];
  double meanX = 0.0, meanY = 0.0;
  for (std::size_t k = 0; k < s; ++k) {
    meanX += std::log(byValue[k]);
    meanY += rank[k] / largest;
  }
  meanX /= static_cast<double>(s);
  meanY /= static_cast<double>(s);
  double sxy = 0.0, sxx = 0.0;
  for (std::size_t k = 0; k < s; ++k) {
    const double dx = std::log(byValue[k]) - meanX;
    sxy += dx * (rank[k] / largest - meanY);
    sxx += dx * dx;
  }
  return sxy / sxx;
}

Measures compute(const float* x, std::int32_t s, double xtot, Data d) {
  Measures m;
  double sumP2 = 0.0, pairs = 0.0, h = 0.0, lnSum = 0.0, logFactorials = 0.0;
  std::vector<double> values(static_cast<std::size_t>(s));
  for (std::int32_t i = 0; i < s; ++i) {
    const double xi = x[i];
    const double p = xi / xtot;
    sumP2 += p * p;
    pairs += xi * (xi - 1.0);
    h -= p * std::log2(p);
    lnSum += std::log(xi);
    logFactorials += std::lgamma(xi + 1.0);
    values[static_cast<std::size_t>(i)] = xi;
  }
  const double species = s;
  m.oneMinusD = d == Data::Counts ? 1.0 - pairs / (xtot * (xtot - 1.0)) : 1.0 - sumP2;
  m.n2 = 1.0 / sumP2;
  m.h = h;
  m.n1 = std::exp2(h);
  if (d == Data::Counts) m.hb = (std::lgamma(xtot + 1.0) - logFactorials) / (xtot * std::numbers::ln2);
  m.e1d = m.n2 / species;

  // Ascending, the sum of |p_i - p_j| over pairs is sum p_(k) (2k - S - 1).
  std::sort(values.begin(), values.end());
  double spread = 0.0;
  for (std::int32_t k = 1; k <= s; ++k) spread += values[static_cast<std::size_t>(k - 1)] / xtot * (2.0 * k - s - 1.0);
  m.camargo = 1.0 - spread / species;

  const double meanLn = lnSum / species;
  double squares = 0.0;
  for (double v : values) squares += (std::log(v) - meanLn) * (std::log(v) - meanLn);
  m.evar = 1.0 - 2.0 / std::numbers::pi * std::atan(squares / species);

  if (values.front() == values.back()) {
    m.eq = 1.0;
  } else {
    std::reverse(values.begin(), values.end());
    m.eq = -2.0 / std::numbers::pi * std::atan(rankSlope(values));
  }
  return m;
}

}  // namespace

VERDALIS_ENGINE_ENTRY EQUITAB(const char* FILEZ, const std::int32_t* ICODE, const float* X, const std::int32_t* NSP,
                              double* XTOT, float* P, float* P9, float* PA, float* P9A, float* HBR, float* E1D,
                              float* EPRIME, float* EVAR, float* EQ, const char* FMT, std::int32_t lenFILEZ,
                              std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const Data data = dataType(*ICODE);
    const std::int32_t s = vd::boundedCount(*NSP, kMaxSpecies);

    double xtot = 0.0;
    for (std::int32_t i = 0; i < s; ++i) xtot += X[i];
    const bool defined = measurable(X, s, xtot, data);
    const Measures m = defined ? compute(X, s, xtot, data) : Measures{};

    // Results are 32-bit reals; the report prints what is returned.
    const R4 p = m.oneMinusD, p9 = m.n2, pa = m.h, p9a = m.n1, hbr = m.hb, e1d = m.e1d, eprime = m.camargo,
             evar = m.evar, eq = m.eq;

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'MEASURES OF HETEROGENEITY AND EVENNESS',/,5X,'(Program EQUITAB, Version 7.4)',/,2X,/,2X,'** ',A72)",
              title);
    out.write(kRule);
    out.write("(5X,'Number of species (S) =',I6,/,5X,'Type of data: ',A30)", s, vd::fixedText(typeText(data), 30));
    if (data == Data::Counts) {
      out.write("(5X,'Total number of individuals =',F14.0)", xtot);
    } else {
      out.write("(5X,'Total of the values =',F16.4)", xtot);
    }
    if (defined) {
      out.write("(/,5X,'MEASURES OF HETEROGENEITY',/,7X,'Simpson''s index (1-D) =',F14.4,'  (Eq. 12.29)',/,7X,'Reciprocal of Simpson''s D (N2) =',F14.4,"
                "'  (Eq. 12.30)',/,7X,'Shannon''s H'' =',F14.4,' bits per individual  (Eq. 12.31)',/,7X,'Number of equally common species (N1) =',F14.4,"
                "'  (Eq. 12.32)',/,7X,'Brillouin''s H =',F14.4,' bits per individual  (Eq. 12.33)')",
                p, p9, pa, p9a, hbr);
      if (data != Data::Counts) {
        out.write("(7X,'(Brillouin''s H needs counts of individuals; not defined for these data.)')");
      }
      out.write("(/,5X,'MEASURES OF EVENNESS',/,7X,'Simpson''s E(1/D) =',F14.4,'  (Eq. 12.35)',/,7X,'Camargo''s E'' =',F14.4,'  (Eq. 12.36)',/,"
                "7X,'Smith and Wilson''s E(var) =',F14.4,'  (Eq. 12.37)',/,7X,'Modified Nee E(Q) =',F14.4,'  (Eq. 12.38)')",
                e1d, eprime, evar, eq);
    } else {
      out.write("(/,5X,'The measures are not defined for these data: they need at least one species,',/,"
                "5X,'every value greater than 0 and, for counts, at least 2 individuals.')");
    }
    out.write(kRule);

    *XTOT = xtot;
    *P = p.value();
    *P9 = p9.value();
    *PA = pa.value();
    *P9A = p9a.value();
    *HBR = hbr.value();
    *E1D = e1d.value();
    *EPRIME = eprime.value();
    *EVAR = evar.value();
    *EQ = eq.value();
  });
}
