// GMFIT: correlation, the standard regression of Y on X and Ricker's geometric mean
// regression. Sums and results are 32-bit; roots are single-precision roots of magnitudes.
#include "GMFIT.h"

#include <cmath>
#include <string>

#include "engine_frame.h"
#include "transform_codes.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxPairs = 2000;
constexpr std::int32_t kMaxPredictions = 100;

// The single-precision root of |x|.
double rootOfMagnitude(double x) { return std::sqrt(static_cast<float>(std::fabs(x))); }

}  // namespace

VERDALIS_ENGINE_ENTRY GMFIT(const char* FILEZ, std::int32_t* INDEX, std::int32_t* INDY, std::int32_t* INDX, float* AAA,
                            float* BBB, std::int32_t* N, std::int32_t* NP, float* PP, float* XBAR, float* YBAR,
                            float* VARX, float* VARY, float* COVAXY, float* R, float* BY, float* AY, float* SEB,
                            float* RICK, float* R22, float* AA, float* BB, float* YPPS, float* YPPR, const char* FMT,
                            std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    const std::int32_t pairs = vd::boundedCount(*N, kMaxPairs);
    const bool secondIsY = *INDEX == 2;
    R4 sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (std::int32_t i = 0; i < pairs; ++i) {
      const double y = vd::TRANSG(*INDY, secondIsY ? BBB[i] : AAA[i]);
      const double x = vd::TRANSG(*INDX, secondIsY ? AAA[i] : BBB[i]);
      sx += x;
      sy += y;
      sxy += x * y;
      sxx += x * x;
      syy += y * y;
    }
    const R4 n = static_cast<double>(pairs);
    const R4 xbar = sx / n;
    const R4 ybar = sy / n;
    const R4 qx = sxx - sx * sx / n;
    const R4 qy = syy - sy * sy / n;
    const R4 qxy = sxy - sy * sx / n;
    const R4 varx = qx / (n - 1.0);
    const R4 vary = qy / (n - 1.0);
    const R4 covaxy = qxy / (n - 1.0);
    const R4 r = qxy / rootOfMagnitude(static_cast<double>(qx) * qy);
    const R4 by = qxy / qx;
    const R4 ay = ybar - by * xbar;
    const R4 residual = (qy - static_cast<double>(qxy) * qxy / qx) / (n - 2.0);
    const R4 aa = residual;
    const R4 seb = rootOfMagnitude(residual) / rootOfMagnitude(qx);
    const R4 bb = rootOfMagnitude(aa * (1.0 / n + static_cast<double>(xbar) * xbar / qx));

    const std::string rule = "(2X,68(1H=))";
    out.write(rule);
    out.write("(2X,'CORRELATION AND REGRESSION ANALYSIS ')");
    out.write("(2X,'Ricker',1H','s GMR and Standard Y on X Regression')");
    out.write("(4X,' (Program GMFIT, Version 7.1)',/)");
    out.write(rule);
    out.write("(/,2X,'** ',A72,'**',/)", title);
    out.write("(9X,'Mean of X = ',F15.5)", xbar);
    out.write("(9X,'Mean of Y = ',F15.5)", ybar);
    out.write("(9X,'Variance of X = ',F20.7)", varx);
    out.write("(9X,'Variance of Y = ',F20.7)", vary);
    out.write("(9X,'Covariance of X and Y = ',F20.7)", covaxy);
    out.write("(9X,'Correlation Coefficient =',F9.4)", r);
    out.write(rule);
    out.write("(2X,'* STANDARD REGRESSION OF Y ON X:')");
    out.write("(9X,'Y = BX + A, B = ',F14.6,5X,'A = ',F15.6,/)", by, ay);
    out.write("(9X,'Standard Error of Slope (B) = ',F15.6)", seb);
    out.write("(9X,'Variance about regression =',F15.5)", aa);
    out.write("(9X,'Standard ','Error of Y-intercept (A) =',F15.5)", bb);
    out.write("(9X,'No. of points = ',I6)", pairs);
    out.write(rule);

    const R4 rick = by / std::fabs(static_cast<double>(r));
    const R4 r22 = ybar - rick * xbar;
    out.write("(2X,'* RICKER',1H','S GEOMETRIC MEAN REGRESSION:',/)");
    out.write("(8X,'Slope = ',F14.6,5X,'S.E. of this slope = ',F14.6)", rick, seb);
    out.write("(8X,'Y-Intercept of this line is:',F14.6,'  (i.e.when X','= 0) ')", r22);
    out.write(rule);

    const std::int32_t predictions = vd::boundedCount(*NP, kMaxPredictions);
    if (predictions != 0) {
      out.write("(2X,'PREDICTED POINTS ON THESE REGRESSIONS :',/)");
      for (std::int32_t i = 0; i < predictions; ++i) {
        const double x = PP[i];
        const R4 standard = x * by + ay;
        const R4 ricker = x * rick + r22;
        out.write("(2X,'When X is: ',F12.5,' - STANDARD REGRESSION: Y = ',F14.5)", PP[i], standard);
        out.write("(26X,'- GMR OF RICKER: Y = ',F14.5)", ricker);
        out.write("(2X,68(1H-))");
        YPPS[i] = standard.value();
        YPPR[i] = ricker.value();
      }
    }
    *XBAR = xbar.value();
    *YBAR = ybar.value();
    *VARX = varx.value();
    *VARY = vary.value();
    *COVAXY = covaxy.value();
    *R = r.value();
    *BY = by.value();
    *AY = ay.value();
    *SEB = seb.value();
    *RICK = rick.value();
    *R22 = r22.value();
    *AA = aa.value();
    *BB = bb.value();
  });
}
