// Logarithmic series (Eqs. 12.12 to 12.14): x from N/S, alpha = N (1 - x)/x,
// var(alpha) = alpha ln 2 / (ln(x/(1 - x)) - 1)^2, normal limits, and the Whittaker plot of
// the expected abundances of ranks 1..S scaled to sum N.
#include "ALPHADIV.h"

#include <cmath>
#include <string>

#include "engine_frame.h"
#include "logseries.h"

namespace {

using vd::R4;

constexpr int kRanks = 9000;  // extent of WH and Z7

constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";
constexpr float kZ[3] = {1.645f, 1.96f, 2.576f};

}  // namespace

VERDALIS_ENGINE_ENTRY ALPHADIV(const char* FILEZ, double* XN, float* S, std::int32_t* LCL, double* ALPHA, float* VAR,
                               float* SE, float* XLCL, float* XUCL, double* X, float* WH, float* Z7, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    *VAR = *SE = *XLCL = *XUCL = 0.0f;
    for (int i = 0; i < kRanks; ++i) WH[i] = Z7[i] = 0.0f;
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'ESTIMATION OF LOGARITHMIC SERIES PARAMETERS',/,4X,' (Program ALPHADIV, Version 7.1)',/,4X)");

    const double n = *XN;
    const double s = *S;
    const int level = vd::levelIndex(*LCL);
    const alphadiv::SeriesX series = alphadiv::seriesX(n, s);
    // Where the steps of the search cannot reach x (it lies closer to 1, or to 0, than they
    // go) or reach it too coarsely for alpha (within 100 steps of 1), alpha is the root solved
    // in double precision, and x = N/(N + alpha) with ln(x/(1 - x)) = ln(N/alpha), so x near
    // 1 loses nothing. (N = S has no root: alpha is infinite, and x stays at the last step
    // above 0.)
    const bool resolved = series.end == alphadiv::XEnd::Resolved && !alphadiv::tooCoarseForAlpha(series.x);
    const double root = resolved ? 0.0 : alphadiv::alphaRoot(n, s);
    const bool stepped = !(root > 0.0);
    const double alpha = stepped ? n * (1.0 - series.x) / series.x : root;
    const double x = stepped ? series.x : n / (n + alpha);
    const double logOdds = stepped ? std::log(x / (1.0 - x)) : std::log(n) - std::log(alpha);
    const double denominator = logOdds - 1.0;
    const R4 var = alpha * static_cast<double>(0.6931472f) / (denominator * denominator);
    const R4 se = std::sqrt(static_cast<double>(var));
    const R4 lower = alpha - kZ[level] * se;
    const R4 upper = alpha + kZ[level] * se;
    *ALPHA = alpha;
    *X = x;
    *VAR = var.value();
    *SE = se.value();
    *XLCL = lower.value();
    *XUCL = upper.value();

    out.write(kRule);
    out.write("(/,2X,'** ',A72,'**',/)", title);
    out.write("(2X,'LOGARITHMIC SERIES PARAMETERS',/,5X,'Total Indiv','iduals =',F12.0,/,5X,'Total Species =',F9.0,/,5X,'Alpha =',F9.4,'    (Eq. 12.13)',/,5X,'Variance of Alpha',' =',F12.4,'    (Eq. 12.14)',/,5X,'Standard ','Error of Alpha =',F12.4,/,5X,A4,' Confidence Limits for Alpha:',F12.4,' to',F12.4,/,5X,'X of logarithmic series =',F10.7,'   (Eq. 12.12)',/)",
              n, *S, alpha, var, se, vd::kLevelLabel[level], lower, upper, x);
    if (!stepped) {
      switch (series.end) {
        case alphadiv::XEnd::AboveZero:
          out.write("(5X,'** N/S is too close to 1 for the steps of the search of x (x lies',/,5X,'   closer to 0): alpha is the root of S = alpha ln(1 + N/alpha) in',/,5X,'   double precision, and x = N/(N + alpha).',/)");
          break;
        case alphadiv::XEnd::StepLimit:
          out.write("(5X,'** x was not reached within the step limit of its search: alpha is',/,5X,'   the root of S = alpha ln(1 + N/alpha) in double precision, and',/,5X,'   x = N/(N + alpha).',/)");
          break;
        default:
          out.write("(5X,'** N/S is too large for the steps of the search of x (x lies closer',/,5X,'   to 1): alpha is the root of S = alpha ln(1 + N/alpha) in double',/,5X,'   precision, and x = N/(N + alpha).',/)");
          break;
      }
    } else {
      // No root to solve for (N = S, or no number at all): the last step stands.
      switch (series.end) {
        case alphadiv::XEnd::Resolved:
          break;
        case alphadiv::XEnd::BelowOne:
          out.write("(5X,'** X was not resolved: N/S is too large for the series (x would reach 1).',/,5X,'   x, alpha and its limits are those of the last step below 1.',/)");
          break;
        case alphadiv::XEnd::AboveZero:
          out.write("(5X,'** X was not resolved: N/S is too close to 1 (x would reach 0).',/,5X,'   x, alpha and its limits are those of the last step above 0.',/)");
          break;
        case alphadiv::XEnd::StepLimit:
          out.write("(5X,'** X was not resolved within the step limit of its search.',/,5X,'   x, alpha and its limits are those of the last step.',/)");
          break;
      }
    }
    out.write(kRule);
    out.write("(5X,'THEORETICAL WHITTAKER PLOT OF SPECIES ABUNDANCES',/,/,10X,'SPECIES RANK',3X,'NUMBER OF INDIVIDUALS',5X,'PROPORTIONS',/)");

    // The abundance of each rank, then the whole plot scaled to sum N.
    const int ranks = vd::boundedCount(vd::toInt(s), kRanks);
    alphadiv::PlotSearch search(alpha, n);
    std::int32_t unresolved = 0;
    R4 sum = 0.0;
    for (int i = 1; i <= ranks; ++i) {
      const alphadiv::PlotSearch::Rank r = search.rank(i);
      if (!r.resolved) ++unresolved;
      WH[i - 1] = r.n;
      sum += r.n;
    }
    const double corr = n / sum;
    for (int i = 1; i <= ranks; ++i) {
      const R4 wh = WH[i - 1] * corr;
      const R4 z7 = wh / n;
      WH[i - 1] = wh.value();
      Z7[i - 1] = z7.value();
      out.write("(10X,I8,7X,F12.3,11X,F12.5)", i, wh, z7);
    }
    if (unresolved > 0)
      out.write("(/,10X,'** The abundances of',I5,' ranks were not resolved (their search',/,10X,'   stopped before it reached them): they are approximate.')", unresolved);
    out.write("(/,3X)");
    out.write(kRule);
  });
}
