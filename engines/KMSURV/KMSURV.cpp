// KMSURV: Kaplan-Meier product-limit estimate of survival with staggered entry
// (Pollock's design for radio-tagged animals), Greenwood's standard error.
#include "KMSURV.h"

#include <cstdint>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxPeriods = 800;
constexpr std::int32_t kMaxSubsamples = 100;
constexpr const char* kUnitWord[5] = {"Days  ", "Weeks ", "Months", "Years ", "Other "};
constexpr float kDeviate[3] = {1.645f, 1.960f, 2.576f};

// The period data of one run.
struct Periods {
  const float* R;
  const float* D;
  const float* C;
};

// Survival over periods 1..m, Greenwood's standard error, the limits and the number of
// animals radio-collared.
struct Estimate {
  double sum = 1.0;
  R4 var1, cl1a, cu1a;
  std::int32_t ntot = 0;
};

Estimate productLimit(const Periods& p, std::int32_t m, double z) {
  Estimate e;
  // The animals added in period i+1 are those at risk in it minus the survivors still at
  // risk from period i.
  e.ntot = vd::toInt(p.R[0]);
  for (std::int32_t i = 0; i + 1 < m; ++i)
    e.ntot = vd::toInt(static_cast<double>(p.R[i + 1]) + e.ntot - p.R[i] + p.D[i] + p.C[i]);
  R4 summ = 0.0;
  for (std::int32_t i = 0; i < m; ++i) {
    const double r = p.R[i], d = p.D[i];
    e.sum *= 1.0 - d / r;
    summ += d / ((r - d) * r);
  }
  const R4 variance = e.sum * e.sum * summ;
  e.var1 = vd::csqrt(variance);
  e.cl1a = e.sum - z * e.var1;
  e.cu1a = e.sum + z * e.var1;
  if (e.cu1a > 1.0) e.cu1a = 1.0;
  if (e.cl1a < 0.0) e.cl1a = 0.0;
  return e;
}

// A survival over m periods and its limits converted to an interval of xnew periods:
// S^(xnew/m).
struct Standardized {
  R4 x, lower, upper;
};

double convert(double y, double s) {
  const R4 logS = vd::clog(s);
  const R4 power = y * logS;
  return std::exp(static_cast<double>(power));
}

Standardized standardize(double xnew, std::int32_t m, const Estimate& e) {
  const R4 y = xnew / m;
  Standardized s;
  s.x = convert(y, e.sum);
  s.lower = e.cl1a > 0.0 ? convert(y, e.cl1a) : 0.0;
  s.upper = convert(y, e.cu1a);
  if (s.upper > 1.0) s.upper = 1.0;
  return s;
}

// What every block of one run prints alike.
struct Labels {
  std::string title;
  const char* days;
  const char* level;
  double z;
  double xnew;
  std::int32_t ixnew;
};

void writePeriodBlock(vd::ReportWriter& out, const Labels& l, std::int32_t m, const Estimate& e) {
  out.write(
      "(5X,'Time Period of 1-',I4,1X,A6,/,5X,'Survival Rate for ','this time  =',F10.5,/,5X,'Standard Error "
      "(Greenwood',1H','s Formula) =',F11.6,/,5X,A4,' Confidence Limits (using Greenwood S.E.):',F8.5,' to',F8.5,/,5X,"
      "'No. of Individuals radio-collared during this period = ',I4,/,2X)",
      m, l.days, e.sum, e.var1, l.level, e.cl1a, e.cu1a, e.ntot);
}

void writeStandardizedBlock(vd::ReportWriter& out, const Labels& l, const Standardized& s) {
  out.write(
      "(2X,75(1H.),/,2X,/,2X,'For Standardized',I4,1X,A6,' interval:',/,4X,'Estimated Survival Rate =',F8.5,/,4X,A4,"
      "' Conf. Limits (Greenwood S.E.):',F8.5,' to',F8.5,/,2X,75(1H.),/,2X)",
      l.ixnew, l.days, s.x, l.level, s.lower, s.upper);
}

// The subsample table filled by REPEAT.
struct Subsamples {
  std::int32_t* N6;
  float* SUM6;
  float* VAR6;
  float* CL1A6;
  float* CU1A6;
  std::int32_t* NTOT6;
  float* X6;
  float* X1A6;
  float* X2A6;
};

// The cumulative subsamples over periods 1..INTVAL, 1..2 INTVAL, ...: each is reported and
// stored; a trailing part shorter than INTVAL gets none, nor does an INTVAL below 1, and
// at most kMaxSubsamples are made. Returns their number (IMAX); iskip is 99 when the
// standardized values are computed.
std::int32_t REPEAT(vd::ReportWriter& out, const Periods& p, std::int32_t n, std::int32_t intval, const Labels& l,
                    std::int32_t index, std::int32_t& iskip, const Subsamples& t) {
  // Whether to convert is decided once for the run, also when no subsample is made, so
  // the whole-study values follow the same choice.
  iskip = index == 1 ? 99 : 0;
  std::int32_t imax = 0;
  if (intval < 1) return imax;
  std::int32_t k = 0;
  for (std::int64_t first = 1; first <= n; first += intval) {
    ++k;
    if (k > kMaxSubsamples) break;
    const std::int64_t last = first + intval - 1;
    if (last > n) continue;
    const std::int32_t m = static_cast<std::int32_t>(last);
    const Estimate e = productLimit(p, m, l.z);
    const std::size_t j = static_cast<std::size_t>(k - 1);
    t.N6[j] = m;
    t.SUM6[j] = R4(e.sum).value();
    t.VAR6[j] = e.var1.value();
    t.CL1A6[j] = e.cl1a.value();
    t.CU1A6[j] = e.cu1a.value();
    t.NTOT6[j] = e.ntot;
    out.write(
        "(2X,75(1H=),/,2X,/,2X,'>>>>>> SUBSAMPLE #',I3,' <<<<<<',2X,/,2X,'Kaplan-Meier PL Estimator of Survival Rate "
        "(Version 7.0)',/,2X,/,2X,A72,/,2X)",
        k, l.title);
    imax = k;
    writePeriodBlock(out, l, m, e);
    if (iskip == 0) continue;
    const Standardized s = standardize(l.xnew, m, e);
    t.X6[j] = s.x.value();
    t.X1A6[j] = s.lower.value();
    t.X2A6[j] = s.upper.value();
    writeStandardizedBlock(out, l, s);
  }
  return imax;
}

}  // namespace

VERDALIS_ENGINE_ENTRY KMSURV(const char* FILEZ, std::int32_t* IDAY, float* R, float* D, float* C, std::int32_t* N,
                             std::int32_t* INTVAL, std::int32_t* INDEX, float* XNEW, std::int32_t* LCL,
                             std::int32_t* N6, float* SUM6, float* VAR6, float* CL1A6, float* CU1A6,
                             std::int32_t* NTOT6, float* X6, float* X1A6, float* X2A6, double* SUM, float* VAR1,
                             float* CL1A, float* CU1A, std::int32_t* NTOT, float* X, float* X1A, float* X2A,
                             const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  for (std::int32_t k = 0; k < kMaxSubsamples; ++k) {
    N6[k] = NTOT6[k] = 0;
    SUM6[k] = VAR6[k] = CL1A6[k] = CU1A6[k] = X6[k] = X1A6[k] = X2A6[k] = 0.0f;
  }
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    Labels l;
    l.title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    // Corrected options are reported ahead of everything else.
    if (*IDAY < 1 || *IDAY > 5) {
      out.write("(2X,'*** ERROR IN SECOND DATA INPUT LINE. DEFAULT TO 1 **')");
      *IDAY = 1;
    }
    if (*INDEX < 1 || *INDEX > 2) {
      out.write("(2X,'*** ERROR IN FIFTH DATA INPUT LINE. DEFAULT TO 1 **')");
      *INDEX = 1;
    }
    l.days = kUnitWord[*IDAY - 1];
    l.level = vd::kLevelLabel[vd::levelIndex(*LCL)];
    l.z = kDeviate[vd::levelIndex(*LCL)];
    l.xnew = *XNEW;
    l.ixnew = vd::toInt(*XNEW);

    const Periods p{R, D, C};
    const std::int32_t n = vd::boundedCount(*N, kMaxPeriods);
    std::int32_t iskip = 0;
    const Subsamples table{N6, SUM6, VAR6, CL1A6, CU1A6, NTOT6, X6, X1A6, X2A6};
    const std::int32_t imax = REPEAT(out, p, n, *INTVAL, l, *INDEX, iskip, table);

    const Estimate e = productLimit(p, n, l.z);
    *SUM = e.sum;
    *VAR1 = e.var1.value();
    *CL1A = e.cl1a.value();
    *CU1A = e.cu1a.value();
    *NTOT = e.ntot;
    out.write(
        "(2X,75(1H=),/,2X,/,2X,'TOTAL OF ALL DATA',/,2X,/,2X,'Kaplan-Meier PL Estimator of Survival Rate ',/,2X,"
        "' Version 7.1',/,2X,/,2X,A72,/,2X)",
        l.title);
    writePeriodBlock(out, l, n, e);
    if (iskip != 0) {
      const Standardized s = standardize(l.xnew, n, e);
      *X = s.x.value();
      *X1A = s.lower.value();
      *X2A = s.upper.value();
      writeStandardizedBlock(out, l, s);
    }

    out.write("(/,75(1H=),/,2X,/,5X,'Time Int.','  Surv.Rate','  St.Err.  ',' Lower ',A4,' Upper C.L.',"
              "' No. Radio tagged',/,2X)",
              l.level);
    constexpr const char* kSummaryRow = "(6X,'1 -',I4,1X,4F10.5,I9)";
    for (std::int32_t k = 0; k < imax; ++k)
      out.write(kSummaryRow, N6[k], SUM6[k], VAR6[k], CL1A6[k], CU1A6[k], NTOT6[k]);
    out.write(kSummaryRow, n, *SUM, *VAR1, *CL1A, *CU1A, *NTOT);
    out.write("(2X,75(1H.),/,2X)");

    if (*INDEX != 2) {
      out.write("(5X,'Time Int.',' Standardized Surv.Rate ','Lower ',A4,'C.L.   Upper C.L.')", l.level);
      constexpr const char* kStandardizedRow = "(6X,'1 -',I4,1X,3F16.5)";
      for (std::int32_t k = 0; k < imax; ++k) out.write(kStandardizedRow, N6[k], X6[k], X1A6[k], X2A6[k]);
      out.write(kStandardizedRow, n, *X, *X1A, *X2A);
      out.write("(2X,75(1H.),/,2X)");
    }
  });
}
