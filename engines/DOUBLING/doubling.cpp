// Lognormal fit by the method of Cohen (Eqs. 12.20, 12.21, 12.23). The log10 abundances
// y of the species counted (abundances from 1 up to 32767) are a normal sample truncated
// on the left at x0 = log10 0.5; with their mean m and variance s^2,
// gamma = s^2/(m - x0)^2 gives theta, and the whole normal has mean m - theta (m - x0) and
// variance s^2 + theta (m - x0)^2. The species in the community are SN / (1 - Phi0), Phi0
// the share of the normal below x0; the expected species of each octave follow from Phi.
#include "DOUBLING.h"

#include <cmath>
#include <limits>
#include <string>

#include "cohen.h"
#include "deviation_sums.h"
#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kAbundances = 2000;  // extent of XN4
constexpr int kOctaves = 15;       // octaves 1..15; octave 0 holds the unseen species
constexpr int kEntries = 18;       // extent of the octave arrays

constexpr const char* kRule = "(2X,/,2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY DOUBLING(const char* FILEZ, float* XN4, float* SN, float* TOT, float* CS, float* CSS, float* ST,
                               std::int32_t* I4, float* A4, float* Y4, float* X84, float* G4, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    *SN = *TOT = 0.0f;
    for (int k = 0; k < kEntries; ++k) {
      I4[k] = 0;
      A4[k] = Y4[k] = X84[k] = G4[k] = 0.0f;
    }
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'FITTING A CONTINUOUS LOGNORMAL DISTIBUTION - METHOD ','OF COHEN',/,4X,' (Program DOUBLING, Version 7.1)',/)");

    // Octave bounds 2^(k-1), k = 1..16; octave k holds 2^(k-1) <= a < 2^k.
    float gs[kOctaves + 2] = {};
    for (int k = 1; k <= kOctaves + 1; ++k) gs[k] = std::ldexp(1.0f, k - 1);

    // The abundances up to the first below 0.001; those of octaves 1..15 are counted.
    R4 observed[kOctaves + 2] = {};  // observed[k]: species in octave k
    bool counted[kAbundances] = {};
    int listed = 0;
    double total = 0.0;
    for (; listed < kAbundances; ++listed) {
      const float a = XN4[listed];
      if (a < 0.001f) break;
      for (int k = 1; k <= kOctaves; ++k) {
        if (gs[k] <= a && a < gs[k + 1]) {
          observed[k] += 1.0;
          counted[listed] = true;
          total += a;
          break;
        }
      }
    }
    // The mean and variance of their log10 abundances, about the mean in double.
    const vd::DeviationSums logs =
        vd::deviationSums(listed, [&](std::int32_t i) { return std::log10(static_cast<double>(XN4[i])); },
                          [&](std::int32_t i) { return counted[i] ? 1.0 : 0.0; });
    const R4 sn = logs.n;
    const R4 tot = total;
    *SN = sn.value();
    *TOT = tot.value();

    // The fit; nothing to fit with fewer than two abundances.
    const bool fitted = sn >= 2.0;
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const R4 x0 = std::log10(0.5);
    R4 cs = kNaN, css = kNaN, st = kNaN, sd = kNaN;
    if (fitted) {
      const R4 s2 = logs.squares / (logs.n - 1.0);
      const R4 m = logs.mean;
      const double spread = static_cast<double>(m) - x0;
      const R4 gamma = s2 / (spread * spread);
      const double theta = doubling::THETA(gamma.value());
      cs = m - theta * spread;
      css = s2 + theta * spread * spread;
      sd = std::sqrt(static_cast<double>(css));
      const double p0 = doubling::PROB(R4((x0 - cs) / sd).value());
      st = sn / (1.0 - p0);
    }
    *CS = cs.value();
    *CSS = css.value();
    *ST = st.value();

    out.write(kRule);
    out.write("(3X,'LOGNORMAL DISTRIBUTION - METHOD OF COHEN',/,/,3X,'** ',A72,'**',/)", title);
    out.write("(5X,'Number of Species in Sample =',F10.0,/,5X,'Total Number of Individuals in Sample =',F10.0,/,/,5X,'Estimated Mean of Lognormal Distribution =',F12.4,5X,'(Eq.12.20)',/,5X,'Estimated Variance of Lognormal (Eq.12.21) =',F14.5,/,5X,'Estimated Total Number of Species in Community =',F12.1,'  (Eq.12.23)',/)",
              sn, tot, cs, css, st);
    if (!fitted)
      out.write("(5X,'** Fewer than two abundances from 1 to 32767 were counted:',/,5X,'   the lognormal cannot be fitted.',/)");
    out.write(kRule);

    // Expected species: the share of the fitted normal in each octave, times ST (below a
    // limit, then by difference).
    const auto below = [&](double limit) {
      return fitted ? R4(st * doubling::PROB(R4((limit - cs) / sd).value())) : R4(kNaN);
    };
    R4 cumulative = below(static_cast<double>(-0.3010310f));
    X84[0] = cumulative.value();
    Y4[0] = 0.5f;
    out.write("(3X,'OBSERVED AND EXPECTED DISTRIBUTIONS OF SPECIES IN ','OCTAVES',/,8X,'OCTAVE',5X,'LIMITS',8X,'EXPECTED',5X,'OBSERVED',/,32X,'FREQUENCY',5X,'FREQUENCY',/,9X,'0',8X,'0-0.5',F16.2,7X,'-')",
              cumulative);
    for (std::int32_t k = 1; k <= kOctaves; ++k) {
      const R4 upper = static_cast<double>(gs[k + 1]) - 0.5;
      const R4 lower = static_cast<double>(gs[k]) - 0.5;
      const R4 next = below(std::log10(static_cast<double>(upper)));
      const R4 expected = fitted ? R4(static_cast<double>(next) - cumulative) : R4(kNaN);
      I4[k] = k;
      A4[k] = lower.value();
      Y4[k] = upper.value();
      X84[k] = expected.value();
      G4[k] = observed[k].value();
      out.write("(5X,I5,2X,F7.1,'-',F7.1,2X,2F10.2)", k, lower, upper, expected, observed[k]);
      cumulative = next;
    }
    out.write(kRule);
    out.write("(2X,'** ',A72,'**')", title);
  });
}
