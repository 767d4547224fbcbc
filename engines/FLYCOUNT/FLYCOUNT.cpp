#include "FLYCOUNT.h"

#include <cmath>
#include <vector>

#include "checked_math.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace {

constexpr std::int32_t kRows = 500;

const char* const REPP[2] = {"Sampling With Replacement       ", "Sampling Without Replacement    "};
const char* const LAD[3] = {"4.31", "4.34", "4.38"};
const char* const LAVW[3] = {"4.32", "4.36", "4.40"};
const char* const LAVWO[2] = {"4.33", "4.36"};

// 0.1 and 0.0001 as the 32-bit constants they are, widened.
const double kTimeEps = static_cast<double>(0.1f);
const double kSmall = static_cast<double>(0.0001f);

}  // namespace

VERDALIS_ENGINE_ENTRY FLYCOUNT(const char* FILEZ, const std::int32_t* N, const std::int32_t* LCL, const float* AREA,
                               const float* TN, const float* AR2, const std::int32_t* N2, const std::int32_t* JLIMIT,
                               double* DY, double* DZ, double* DN, double* R, double* Y, double* VARY, double* SEY,
                               double* XCL, double* UCL, double* CL, double* CLP, float* Z88, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    // Methods other than 2 and 3 run as method 1; sampling other than 2 is with replacement.
    const std::int32_t method = (*N == 2 || *N == 3) ? *N : 1;
    const bool without = *N2 == 2;
    const int level = vd::levelIndex(*LCL);
    const std::int32_t jlimit = *JLIMIT;
    const std::int32_t rows = vd::boundedCount(jlimit, kRows);  // table rows 1..JLIMIT
    const double area = *AREA, tn = *TN, ar2 = *AR2;

    const char* llad = LAD[method - 1];
    const char* llav = method == 1 ? (without ? LAVWO[0] : LAVW[0]) : method == 2 ? LAVWO[1] : LAVW[2];

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    double ys = 0, xn = 0, zs = 0, zss = 0, yss = 0, yzs = 0;
    vd::R4 azs = 0.0, syz = 0.0;
    double r = 0, y = 0, vary = 0;

    if (method == 1) {
      // Draws are taken row by row, each row max(1, m) times; the scan ends as soon as the
      // sample size is reached, inside a row if need be.
      double xn3 = 0, sum = 0, ss = 0;
      std::int32_t jlim = 0;
      for (std::int32_t i = 0; i < kRows; ++i) {
        xn3 += 1.0;
        double time = DN[i];
        std::int32_t taken = 0;
        bool cut = false;
        do {
          sum += DY[i];
          ss += DY[i] * DY[i];
          time -= 1.0;
          ++jlim;
          ++taken;
          if (jlim >= jlimit && time > kTimeEps) {
            cut = true;
            break;
          }
        } while (time > kTimeEps);
        xn += cut ? static_cast<double>(taken) : DN[i];
        if (jlim >= jlimit) break;
      }
      for (std::int32_t i = 0; i < rows; ++i) DZ[i] = ar2;
      r = (sum / xn) / ar2;  // Eq. 4.31
      if (xn < 1.5) {
        yss = 0;
      } else {
        const double dev = ss - sum * sum / xn;
        yss = vd::zeroRoundingRest(dev, ss, 1e-12) / (xn - 1.0);
      }
      y = area * r;
      if (without)
        vary = (tn * tn * yss / xn) * (1.0 - xn / tn);  // Eq. 4.33
      else
        vary = tn * tn * yss / xn;  // Eq. 4.32
      zs = ar2 * xn3;
      azs = zs;
    } else if (method == 2) {
      std::int32_t jlim = 0;
      for (std::int32_t i = 0; i < kRows && jlim < jlimit; ++i) {
        const double yi = DY[i], zi = DZ[i];
        if (DN[i] < kSmall) DN[i] = 1.0;
        const std::int32_t k = vd::toInt(DN[i]);
        for (std::int32_t t = 0; t < k && jlim < jlimit; ++t) {
          ++jlim;
          ys += yi;
          yss += yi * yi;
          zs += zi;
          zss += zi * zi;
          yzs += yi * zi;
          if (t == 0) azs += zi;
        }
      }
      xn = jlimit;
      r = ys / zs;  // Eq. 4.34
      double bracketScale = 0;
      // The sums before the means are taken out: what the bracket's rounding is measured on.
      const double rawScale = xn < 1.5 ? 0.0 : (yss + 2.0 * std::fabs(r * yzs) + zss * r * r) / (xn - 1.0);
      if (xn < 1.5) {
        yss = zss = yzs = 0;
        syz = 0.0;
      } else {
        yss = (yss - ys * ys / xn) / (xn - 1.0);
        zss = (zss - zs * zs / xn) / (xn - 1.0);
        syz = (yzs - zs * ys / xn) / (xn - 1.0);
      }
      y = area * r;
      const double f = without ? (tn - xn) * tn / xn : tn * tn / xn;
      double bracket = yss - r * 2.0 * syz + zss * r * r;
      // The covariance is stored in 32 bits, so an exact proportion leaves a rounding rest
      // of the size of its last bit. When no draw differs from the others, the variances
      // themselves are nothing but rounding, so the rest is measured on the sums as well.
      bracketScale = std::fabs(yss) + std::fabs(r * 2.0 * syz) + std::fabs(zss * r * r) + rawScale;
      bracket = vd::zeroRoundingRest(bracket, bracketScale, 1e-6);
      vary = f * bracket;  // Eq. 4.36
    } else {
      // Probability proportional to size: the mean of the per-draw densities. The counts
      // stay as given; each density is formed when its draw is taken.
      for (std::int32_t i = 0; i < rows; ++i) {
        if (DZ[i] > 0) {
          zs += DZ[i];
          azs = zs;
        }
      }
      ys = 0;
      yss = 0;
      for (std::int32_t i = 0; i < kRows && DZ[i] > 0; ++i) {
        const double d = DY[i] / DZ[i];
        double time = DN[i];
        std::int32_t taken = 0;
        bool cut = false;
        do {
          ys += d;
          yss += d * d;
          time -= 1.0;
          // No unit is drawn more often than the largest sample size.
          if (++taken >= kRows && time > kTimeEps) {
            cut = true;
            break;
          }
        } while (time > kTimeEps);
        xn += cut ? static_cast<double>(taken) : DN[i];
      }
      r = ys / xn;  // Eq. 4.38
      y = area * r;
      const double sq = yss;
      yss = vd::zeroRoundingRest(yss - ys * ys / xn, sq, 1e-12) / (xn - 1.0);
      vary = area * area * yss / xn;  // Eq. 4.40
    }

    const double sey = vd::csqrt(vary);
    const vd::R4 df = xn - 1.0;
    const std::int32_t ndf = vd::toInt(df);
    const vd::R4 tee = static_cast<double>(vd::TEA2(ndf, *LCL));
    double xcl = y - sey * tee;
    if (xcl < 0) xcl = 0;
    const double ucl = y + sey * tee;
    const double cl = sey * tee;
    const double clp = cl / y * 100.0;
    const vd::R4 z88 = azs / area * 100.0;

    out.write("(2X,68(1H=),/,2X,'AERIAL CENSUS - Method ',I1,'  (Program FLYCOUNT, Version 7.2)',/,2X,68(1H=),/,2X,A72,/,2X,68(1H.))",
              method, title);
    if (method != 3) out.write("(2X,'* ',A32)", REPP[without ? 1 : 0]);
    // The report is Latin-1 text, as the program reads it: "\xB1" is the plus-minus sign.
    out.write("(/,2X,'For Census Area of',F15.3,' sq.km.',6X,'Total Sample Size =',I6,/,/,3X,'Density =',F12.4,' animals per sq. km.  (Eq. ',A4,')',/,/,3X,'Population Total',' is',F15.2,' for the whole census area. (Eq. 4.31)',/,/,3X,'Variance of Totals =',F15.4,' (Eq. ',A4,')',/,3X,'S.E. of Y =',F15.4,/,3X,A4,' Conf.Interval for ',' Total Population =',F15.2,' to ',F15.2,/,9X,'or \xB1',F12.2,'  (Eq. 4.32)',/,9X,'(or as Percentage = \xB1',F7.2,' %)',/,/,3X,'Percent of Total Area sampled = ',F8.2,'%')",
              *AREA, jlimit, r, llad, y, vary, llav, sey, vd::kLevelLabel[level], xcl, ucl, cl, clp, z88);
    out.write("(2X,68(1H=),/,2X,A72)", title);

    const bool timesColumn = method == 3 && !without;
    std::vector<vd::Item> items;
    items.reserve(static_cast<std::size_t>(rows) * 4);
    for (std::int32_t i = 0; i < rows; ++i) {
      items.emplace_back(i + 1);
      items.emplace_back(DZ[i]);
      items.emplace_back(DY[i]);
      if (timesColumn) items.emplace_back(DN[i]);
    }
    if (timesColumn)
      out.writeItems("(/,10X,'Transect',8X,'Area',7X,'No. of Animals',3X,'No. of Times Selected',/,1(10X,I5,F15.2,F15.1,F15.0))", items);
    else
      out.writeItems("(/,10X,'Transect',8X,'Area',7X,'No. of Animals',/,1(10X,I5,F15.2,F15.1))", items);

    *R = r;
    *Y = y;
    *VARY = vary;
    *SEY = sey;
    *XCL = xcl;
    *UCL = ucl;
    *CL = cl;
    *CLP = clp;
    *Z88 = z88.value();
  });
}
