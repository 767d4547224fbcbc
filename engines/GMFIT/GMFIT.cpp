// GMFIT: correlation, the standard regression of Y on X and Ricker's geometric mean
// regression. The sums of squares and products are formed about the means in double
// (vd::crossSums) and every result from them in double; the results are 32-bit as they
// are stored, shown and printed. Roots are roots of magnitudes.
#include "GMFIT.h"

#include <cmath>
#include <string>

#include "deviation_sums.h"
#include "engine_frame.h"
#include "transform_codes.h"

namespace {

using vd::R4;

// Equals the length of AAA and BBB, so a larger N cannot lead to reads past their ends.
constexpr std::int32_t kMaxPairs = 2000;
// The same bound for PP, YPPS and YPPR.
constexpr std::int32_t kMaxPredictions = 100;

// The root of |x|.
double rootOfMagnitude(double x) { return std::sqrt(std::fabs(x)); }

// A data value transformed by `code`: as given for no transformation (code 0 or less),
// else the 32-bit transformation of its 32-bit value.
double transformed(std::int32_t code, double value) {
  return code <= 0 ? value : static_cast<double>(vd::TRANSG(code, static_cast<float>(value)));
}

}  // namespace

// Computes the regressions, writes the report, and stores the scalar results only after the last
// report line; YPPS and YPPR are filled earlier, inside the prediction loop.
VERDALIS_ENGINE_ENTRY GMFIT(const char* FILEZ, std::int32_t* INDEX, std::int32_t* INDY, std::int32_t* INDX, double* AAA,
                            double* BBB, std::int32_t* N, std::int32_t* NP, double* PP, float* XBAR, float* YBAR,
                            float* VARX, float* VARY, float* COVAXY, float* R, float* BY, float* AY, float* SEB,
                            float* RICK, float* R22, float* AA, float* BB, float* YPPS, float* YPPR, const char* FMT,
                            std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    // Set before the transformations and the unguarded divisions below. With all X equal, qx is 0
    // and the slope is not finite, yet the run goes on without a notice.
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    const std::int32_t pairs = vd::boundedCount(*N, kMaxPairs);
    const bool secondIsY = *INDEX == 2;
    // The first function supplies X and the second Y. The transformation codes follow the
    // variable, not the column, so swapping the columns together with INDEX changes no result.
    const vd::CrossSums sums =
        vd::crossSums(pairs, [&](std::int32_t i) { return transformed(*INDX, secondIsY ? AAA[i] : BBB[i]); },
                      [&](std::int32_t i) { return transformed(*INDY, secondIsY ? BBB[i] : AAA[i]); });
    // As a double, n - 2.0 becomes 0.0 for two pairs and the division gives a non-finite value; an
    // integer division by zero would be undefined.
    const double n = pairs;
    const double qx = sums.xx, qy = sums.yy, qxy = sums.xy;
    // For X = 1..5 and Y = 2, 4, 5, 4, 5, qx = 10 and qy = qxy = 6: slope 0.6, correlation 6 /
    // root 60 = 0.7746, intercept 4 - 0.6 x 3 = 2.2 and residual (6 - 3.6) / 3 = 0.8.
    const double slope = qxy / qx;
    const double correlation = qxy / rootOfMagnitude(qx * qy);
    const double intercept = sums.meanY - slope * sums.meanX;
    const double residual = (qy - qxy * qxy / qx) / (n - 2.0);
    // The R4 copies serve output only. Later formulas keep using the doubles, so rounding does not
    // build up.
    const R4 xbar = sums.meanX;
    const R4 ybar = sums.meanY;
    const R4 varx = qx / (n - 1.0);
    const R4 vary = qy / (n - 1.0);
    const R4 covaxy = qxy / (n - 1.0);
    const R4 r = correlation;
    const R4 by = slope;
    const R4 ay = intercept;
    const R4 aa = residual;
    const R4 seb = rootOfMagnitude(residual) / rootOfMagnitude(qx);
    // In the same example this is root (0.8 x (1/5 + 9/10)) = 0.93808.
    const R4 bb = rootOfMagnitude(residual * (1.0 / n + sums.meanX * sums.meanX / qx));

    const std::string rule = "(2X,68(1H=))";
    out.write(rule);
    out.write("(2X,'CORRELATION AND REGRESSION ANALYSIS ')");
    // 1H' emits one apostrophe, which inside the quoted text would end the string.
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

    // Dividing by the magnitude of the correlation keeps the slope's sign. If qxy is 0, this is 0
    // / 0 and not finite.
    const double gmrSlope = slope / std::fabs(correlation);
    const double gmrIntercept = sums.meanY - gmrSlope * sums.meanX;
    const R4 rick = gmrSlope;
    const R4 r22 = gmrIntercept;
    out.write("(2X,'* RICKER',1H','S GEOMETRIC MEAN REGRESSION:',/)");
    // The standard error shown for this slope is the one of the standard regression.
    out.write("(8X,'Slope = ',F14.6,5X,'S.E. of this slope = ',F14.6)", rick, seb);
    out.write("(8X,'Y-Intercept of this line is:',F14.6,'  (i.e.when X','= 0) ')", r22);
    out.write(rule);

    const std::int32_t predictions = vd::boundedCount(*NP, kMaxPredictions);
    // With no predictions the heading is skipped and YPPS and YPPR stay as the caller left them.
    if (predictions != 0) {
      out.write("(2X,'PREDICTED POINTS ON THESE REGRESSIONS :',/)");
      for (std::int32_t i = 0; i < predictions; ++i) {
        const double x = PP[i];
        // x enters as given, so with a transformation code for X it must already be on the
        // transformed scale; likewise the predictions are on the scale of the transformed Y.
        const R4 standard = x * slope + intercept;
        const R4 ricker = x * gmrSlope + gmrIntercept;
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
