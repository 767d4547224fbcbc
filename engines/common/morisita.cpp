/*
 * Places Morisita's index on a standardized scale, using two chi-square bounds to choose among
 * four linear pieces.
 */
#include "morisita.h"

#include <cstdio>

#include "real32.h"
#include "report_writer.h"

namespace vd {

float standardizedMorisita(double xn, double sx, double xmor, double chiLow, double chiHigh) {
  const R4 mu = (chiLow - xn + sx) / (sx - 1.0);   // uniform index
  const R4 mc = (chiHigh - xn + sx) / (sx - 1.0);  // clumped index
  R4 xip = 0.0;
  // With n = 10, Mc = 1.5 and xmor = 2 this gives 0.5 + 0.5 * 0.5 / 8.5, about 0.529. At xmor = Mc
  // it gives 0.5, where the next piece ends.
  if (xmor > 1.0 && xmor >= mc) {
    xip = 0.5 + 0.5 * (xmor - mc) / (xn - mc);
  } else if (xmor > 1.0 && xmor < mc) {
    xip = 0.5 * (xmor - 1.0) / (mc - 1.0);
  } else if (xmor <= 1.0 && xmor >= mu) {
    xip = -0.5 * (xmor - 1.0) / (mu - 1.0);
  } else if (xmor <= 1.0 && xmor < mu) {
    xip = -0.5 + 0.5 * (xmor - mu) / mu;
  } else {
    // Reached only when a NaN makes the comparisons fail; xip is still 0.
    ReportWriter console;
    console.attach(stdout);
    console.write("(2X,/,9X,'*************************************',/,/,9X,'ERROR IN CALCULATIONS OF STANDARDIZED MORISITA COEFF',/,2X,/,9X,'*************************************',/,2X)");
    console.close();
  }
  return xip.value();
}

}  // namespace vd
