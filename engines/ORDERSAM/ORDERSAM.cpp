// ORDERSAM: ranked set sampling. In each cycle M sets of M units are drawn and ranked,
// and the unit of rank j is measured in set j, so a cycle gives one measurement per rank.
// The mean is that of all M NR measurements; its variance is sum(S2(j)) / (M^2 NR), S2(j)
// being the variance of rank j over the cycles; the relative precision against simple
// random sampling of the same size is M s^2 / sum(S2(j)), s^2 the variance of all
// measurements.
#include "ORDERSAM.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "deviation_sums.h"
#include "engine_frame.h"
#include "stat_tables.h"
#include "transg.h"

namespace ordersam {
namespace {

using vd::R4;

constexpr std::int32_t kMaxCycles = 600;  // rows of Y
constexpr std::int32_t kMaxRanks = 15;    // columns of Y
constexpr std::size_t kNameWidth = 36;

// Names of the transformations: entry k names code k, entry 10 no transformation.
constexpr const char* kLTRANSF[10] = {"Absolute value",
                                      "Square root (X)",
                                      "Square root (X + 0.5)",
                                      "X**2",
                                      "Log-10 (X)",
                                      "Log-10 (X+1)",
                                      "Arcsin(Square root X) for proportion",
                                      "Arcsin(Square root X) for percentage",
                                      "Reciprocal (X)",
                                      "No transformation applied"};

// The name printed for a code, blank-filled to its 36 columns. Codes 0 and below leave
// the data as they are; codes 10 and above take the absolute value, as TRANSG does.
std::string transformationName(std::int32_t code) {
  const int entry = code <= 0 ? 10 : code >= 10 ? 1 : code;
  std::string name = kLTRANSF[entry - 1];
  name.resize(kNameWidth, ' ');
  return name;
}

// Standard error and confidence limits of the mean, and their report block. The
// standard deviation line shows `SD`, that of the measurements.
void COMOUT(vd::ReportWriter& out, std::int32_t N, std::int32_t M, std::int32_t NR, R4 ALPHA, R4 TALPH, R4 YBAR,
            R4 S, R4 SD, R4& SYBAR, R4& YBARL1, R4& YBARL2) {
  SYBAR = S;
  YBARL1 = YBAR - TALPH * SYBAR;
  YBARL2 = TALPH * SYBAR + YBAR;
  const R4 CONF = (1.0 - ALPHA) * 100.0;
  out.write("(5X,'Total number samples measured = ',I5,/,8X,'Set-size =',I2,', No. of repeated cycles =',I3,/,2X)",
            N, M, NR);
  out.write(
      "(5X,'Mean',10X,F15.5,/,5X,'Standard Error',F15.5,/,5X,F3.0,'% Confidence Limits:',/,8X,'Lower C.L. ',F15.5,"
      "/,8X,'Upper C.L. ',F15.5,/,2X)",
      YBAR, SYBAR, CONF, YBARL1, YBARL2);
  out.write("(5X,'Standard Deviation',F15.5)", SD);
}

}  // namespace
}  // namespace ordersam

VERDALIS_ENGINE_ENTRY ORDERSAM(const char* FILEZ, const std::int32_t* M, const std::int32_t* NR,
                               const std::int32_t* ITRANS, const std::int32_t* LCL, float* Y, float* YBAR,
                               float* SYBAR, float* YBARL1, float* YBARL2, float* RP, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  using namespace ordersam;
  using vd::R4;
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    const std::int32_t m = vd::boundedCount(*M, kMaxRanks);
    const std::int32_t nr = vd::boundedCount(*NR, kMaxCycles);
    const std::int32_t itrans = *ITRANS;
    const std::int32_t lcl = *LCL;
    constexpr double kAlpha[3] = {0.10, 0.05, 0.01};
    const R4 alpha = kAlpha[vd::levelIndex(lcl)];
    auto y = [Y](std::int32_t cycle, std::int32_t rank) -> float& { return Y[cycle + kMaxCycles * rank]; };

    out.write("(2X,'BASIC STATISTICS FOR RANKED SET DATA  ',' (Program ORDERSAM, Version 7.1) ',/,5X,'  ')");
    out.write("(2X,'* ',A72)", title);
    out.write("(2X,68(1H=),/,2X)");
    out.write("(2X,'RAW DATA :',/,2X)");
    // The measurements as they came in, one cycle at a time.
    float row[kMaxRanks];
    for (std::int32_t i = 0; i < nr; ++i) {
      for (std::int32_t j = 0; j < m; ++j) row[j] = y(i, j);
      out.write("(2X,'Cycle ',I3,':',5(F10.3,2X),/,1(2X,5(F10.3,2X)))", i + 1, vd::run(row, m));
    }
    out.write("(2X,68(1H=),/,2X)");

    // Transform in place, then the mean and the sums of squares about the means of all the
    // measurements and of each rank over the cycles, in double.
    for (std::int32_t i = 0; i < nr; ++i)
      for (std::int32_t j = 0; j < m; ++j) y(i, j) = TRANSG(itrans, y(i, j));
    const R4 fn = static_cast<double>(m) * nr;
    const vd::DeviationSums all = vd::deviationSums(m * nr, [&](std::int32_t k) { return y(k / m, k % m); });
    const R4 varsrs = all.squares / (fn - 1.0) / fn;
    const R4 ybar = all.mean;

    const R4 fm = m, fnr = nr;
    R4 rpsum = 0.0, sssum = 0.0;
    for (std::int32_t j = 0; j < m; ++j) {
      const vd::DeviationSums rank = vd::deviationSums(nr, [&](std::int32_t i) { return y(i, j); });
      const R4 s2 = rank.squares / (fnr - 1.0);
      rpsum += s2;
      sssum += s2 / fm;
    }
    const R4 varrank = sssum / (fnr * fm);
    const R4 srank = vd::csqrt(varrank);

    // M NR - 1 degrees of freedom; nothing measured gives NaN limits.
    const std::int32_t n334 = vd::toInt(fn - 1.0);
    const R4 talph = vd::TEA2OrNaN(n334, lcl);
    const std::int32_t n = vd::toInt(fn);
    const R4 sd = vd::csqrt(fn * varsrs);
    R4 sybar, ybarl1, ybarl2;
    COMOUT(out, n, m, nr, alpha, talph, ybar, srank, sd, sybar, ybarl1, ybarl2);

    out.write("(2X,/,5X,'Data Transformation: ',A36)", transformationName(itrans));
    const R4 rp = fm * fn * varsrs / rpsum;
    out.write("(2X,/,5X,'Relative Precision of Ranked Set Sampling to ',/,6X,'Simple Random Sampling is ',F6.2)", rp);
    out.write("(2X,68(1H=),/,2X)");

    *YBAR = ybar.value();
    *SYBAR = sybar.value();
    *YBARL1 = ybarl1.value();
    *YBARL2 = ybarl2.value();
    *RP = rp.value();
  });
}
