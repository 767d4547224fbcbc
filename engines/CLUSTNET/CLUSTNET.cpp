// CLUSTNET: adaptive cluster sampling. Every network met is sampled whole; each network
// contributes its organisms per unit, w = organisms / units, and each sampled unit with
// no organisms counts in n with w = 0. The mean is sum(w) / n (Eq. 8.36); the sum of
// squares runs over the networks, sum((w - mean)^2), and is divided by n (n - 1) with
// replacement (Eq. 8.37) or multiplied by (N - n) / (n N (n - 1)) without (Eq. 8.38).
#include "CLUSTNET.h"

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxNetworks = 500;  // extent of NA and XN

}  // namespace

VERDALIS_ENGINE_ENTRY CLUSTNET(const char* FILEZ, const std::int32_t* K, const std::int32_t* NSU,
                               const std::int32_t* NX, const std::int32_t* NNET, const std::int32_t* NA,
                               const float* XN, const std::int32_t* LCL, double* XST, double* S2, double* SE,
                               float* XL, float* XU, std::int32_t* NTOT, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);

    // The network sizes as 32-bit reals.
    R4 A[kMaxNetworks];
    for (std::int32_t i = 0; i < kMaxNetworks; ++i) A[i] = NA[i];

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,68(1H=))");
    out.write("(3X,'ADAPTIVE CLUSTER SAMPLING',/,4X,' (Program CLUSTNET, Ve','rsion 7.1)',/,5X)");

    const std::int32_t k = *K;
    const std::int32_t nnet = vd::boundedCount(*NNET, kMaxNetworks);
    const R4 xnsu = *NSU;
    // n = NX + NNET, held to the 32-bit range whatever NX holds.
    const std::int32_t ntot = vd::toInt(static_cast<double>(*NX) + nnet);
    const R4 xntot = ntot;

    // Mean per sample unit (Eq. 8.36).
    double xst = 0.0;
    for (std::int32_t i = 0; i < nnet; ++i) xst += XN[i] / A[i];
    xst /= xntot;

    // Sum of squares over the networks only; the units with no organisms add no term.
    double s2 = 0.0;
    for (std::int32_t i = 0; i < nnet; ++i) {
      const double dev = XN[i] / A[i] - xst;
      s2 += dev * dev;
    }
    if (k == 2) {
      s2 = s2 * (xnsu - xntot) / (xntot * xnsu * (xntot - 1.0));  // Eq. 8.38
    } else {
      s2 = s2 / ((xntot - 1.0) * xntot);  // Eq. 8.37
    }
    // More units sampled than the area holds (Eq. 8.38) leaves a negative variance: the
    // root of its magnitude after the notice.
    const double se = vd::csqrt(s2);

    out.write("(2X,68(1H=))");
    out.write("(/,3X,'ADAPTIVE CLUSTER SAMPLING FOR MEANS',/,3X,/,3X,A72)", title);
    out.write("(2X,68(1H=))");
    if (k == 1) {
      out.write(
          "(/,2X,'* Mean per sample unit =',F15.6,'    (Eq. 8.36)',/,3X,' Variance of this Mean =',F18.7,"
          "'    (Eq. 8.37) ',/,3X,' Standard Error of this Mean =',F18.7,'    (from ','Eq. 8.37)',/)",
          xst, s2, se);
    } else if (k == 2) {
      out.write(
          "(/,2X,'* Mean per sample unit =',F15.6,'    (Eq. 8.36)',/,3X,' Variance of this Mean =',F18.7,"
          "'    (Eq. 8.38)',/,3X,' Standard error of this mean =',F18.7,'    (from Eq. 8.38)')",
          xst, s2, se);
    }

    // n - 1 degrees of freedom; no unit sampled at all gives NaN limits.
    const std::int32_t ndf = vd::toInt(static_cast<double>(ntot) - 1.0);
    const R4 tee = vd::TEA2OrNaN(ndf, *LCL);
    const R4 xl = xst - se * tee;
    const R4 xu = se * tee + xst;

    out.write("(/,2X,'* ',A4,' Confidence Limits for mean =',F15.6,' to ',F15.6,'    ',/)",
              vd::kLevelLabel[vd::levelIndex(*LCL)], xl, xu);
    out.write(
        "(/,2X,I5,' possible sampling units, ',I4,' units sampled',/,4X,I8,' networks intercepted, ',I4,"
        "' units with no organisms.',/)",
        *NSU, ntot, nnet, *NX);
    out.write("(2X,68(1H=))");

    *XST = xst;
    *S2 = s2;
    *SE = se;
    *XL = xl.value();
    *XU = xu.value();
    *NTOT = ntot;
  });
}
