#include "NEEDSIZE.h"

#include <cmath>
#include <limits>
#include <string>

#include "checked_math.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace {

// The rule between the parts of the report.
constexpr const char* kRule = "(2X,65(1H=))";

// Per confidence level (90, 95, 99 %): significance level, normal deviate and the
// approximate t that starts the iterations and serves the designs without one.
const float kAlpha[3] = {0.10f, 0.05f, 0.01f};
const float kZ[3] = {1.645f, 1.96f, 2.576f};
const float kT[3] = {1.7f, 2.0f, 2.6f};

// The smallest sighting rate for which a transect length is worked out, as the 32-bit
// constant it is.
const double kLeastRate = static_cast<double>(0.00001f);

// Designs 2 to 5 print the same group with their own heading and equation.
const char* const kSimpleDesignLayout[4] = {
    "(/,3X,'* ',A65,/,2X,/,3X,'VARIANCES FROM A NORMAL DISTRIBUTION',/,2X,/,3X,'** Sample Size Needed =',F12.1,'    (Eq. 7.12)',/,2X)",
    "(/,3X,'* ',A65,/,2X,/,3X,'PROPORTIONS FROM A BINOMIAL DISTRIBUTION',/,2X,/,3X,'** Sample Size Needed =',F12.1,'    (Eq. 7.14)',/,2X)",
    "(/,3X,'* ',A65,/,2X,/,3X,'COUNTS FROM A POISSON DISTRIBUTION',/,2X,/,3X,'** Sample Size Needed =',F12.1,'    (Eq. 7.16)',/,2X)",
    "(/,3X,'* ',A65,/,2X,/,3X,'COUNTS FROM A NEGATIVE BINOMIAL DISTRIBUTION',/,2X,/,3X,'** Sample Size Needed =',F12.1,'    (Eq. 7.17)',/,2X)",
};

double sq(double v) { return v * v; }

// The t value for the next pass of an iteration: the degrees of freedom are the sample
// size rounded to a whole number (a huge size takes the infinity row). A size that is not
// a number, or one that rounds below zero, has no t.
float passT(double xn, std::int32_t np) {
  if (std::isnan(xn)) return std::numeric_limits<float>::quiet_NaN();
  const std::int32_t kn5 = vd::toInt(xn + 0.5);
  return vd::TEA2OrNaN(kn5, np);
}

}  // namespace

VERDALIS_ENGINE_ENTRY NEEDSIZE(const char* FILEZ, const std::int32_t* ITYPE, const std::int32_t* ILVL, const float* D,
                               const float* SD, const std::int32_t* LCL, float* XN, float* V, const float* P, float* VV,
                               float* X, const float* XK, const float* XPOP, const float* XM, const float* XX,
                               float* XLENG, std::int32_t* JTYPE, const std::int32_t* KFIN, const float* XFIN,
                               float* XNN, float* CV, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'ESTIMATION OF SAMPLE SIZE NEEDED FOR ECOLOGICAL ','STUDIES',/,3X,'  (Program NEEDSIZE, Version 7.1)',/,2X)");

    const int level = vd::levelIndex(*LCL);
    const vd::R4 a = kAlpha[level], z = kZ[level], t = kT[level];
    const std::int32_t np43 = *LCL;
    const std::int32_t design = *ITYPE >= 2 && *ITYPE <= 9 ? *ITYPE : 1;
    const double d = *D;
    vd::R4 xn;

    switch (design) {
      case 2: {  // variances (Eq. 7.12)
        const vd::R4 r = *V / 100.0;
        *V = r.value();
        const vd::R4 v3 = 1.0 / (r * r) - 1.0;
        const vd::R4 vv = 1.0 / r + vd::csqrt(v3);
        *VV = vv.value();
        const vd::R4 zz = z * z;
        xn = zz * (vv / r - 0.5) + 1.5;
        break;
      }
      case 3: {  // proportions (Eq. 7.14); the normal deviate takes over for large samples
        const double p = *P;
        xn = t * t * p * (1.0 - p) / (d * d);
        if (xn > 500.0) xn = z * z * p * (1.0 - p) / (d * d);
        break;
      }
      case 4: {  // Poisson counts (Eq. 7.16)
        const vd::R4 cv = 1.0 / vd::csqrt(*VV);
        *CV = cv.value();
        xn = sq(100.0 * cv * t / d);
        break;
      }
      case 5: {  // negative binomial counts (Eq. 7.17), at most 20 passes
        const vd::R4 mean = *VV;
        *X = mean.value();
        const double xk = *XK;
        vd::R4 t3 = t, xlxn = -99.0;
        for (int pass = 0; pass < 20; ++pass) {
          xn = (sq(100.0 * t3) / sq(d)) * (1.0 / mean + 1.0 / xk);
          t3 = passT(xn, np43);
          if (std::fabs(xn - xlxn) < 0.1) break;
          xlxn = xn;
        }
        break;
      }
      case 6: {  // Petersen second sample (Eq. 7.18)
        *X = *XPOP;
        const vd::R4 cv = (d / 100.0) / t;
        *CV = cv.value();
        xn = static_cast<double>(*X) / (static_cast<double>(*XM) * sq(cv));
        break;
      }
      case 7: {  // Schnabel recaptures (Eq. 5.13)
        const vd::R4 cv = (d / 100.0) / t;
        *CV = cv.value();
        xn = 1.0 / sq(cv);
        break;
      }
      case 8: {  // line transect sightings (Eq. 7.21)
        *X = *XX;
        const vd::R4 cv = (d / 100.0) / t;
        *CV = cv.value();
        xn = 3.0 / sq(cv);
        break;
      }
      case 9: {  // plotless sampling points (Eq. 5.18)
        const vd::R4 cv = (d / 100.0) / t;
        *CV = cv.value();
        if (*JTYPE == 0) *JTYPE = 1;
        const vd::R4 order = static_cast<double>(*JTYPE);
        *X = order.value();
        xn = (1.0 / sq(cv) + 2.0) / order;
        break;
      }
      default: {  // means (Eq. 7.1 absolute, 7.4 relative), at most 3 passes
        // The degrees of freedom are the rounded sample size itself, and a size below 0.5
        // gives t = 0, so the next pass yields 0: the method as it stands.
        const bool relative = *ILVL == 2;
        vd::R4 t3 = t, xlxn = -98.9;
        for (int pass = 0; pass < 3; ++pass) {
          xn = relative ? sq(100.0 * t3 * *CV / d) : sq(t3 * *SD / d);
          t3 = passT(xn, np43);
          if (std::fabs(xn - xlxn) < 0.5) break;
          xlxn = xn;
        }
        break;
      }
    }
    *XN = xn.value();

    out.write(kRule);
    switch (design) {
      case 1: {
        const vd::R4 amean = *ILVL == 2 ? 7.4 : 7.1;
        out.write("(/,3X,'* ',A65,/,2X,/,3X,'MEANS FROM A NORMAL DISTRIBUTION',/,2X,/,3X,'** Sample Size Needed =',F12.1,'    (Eq. ',F3.1,')',/,2X)",
                  title, xn, amean);
        if (xn < 2.0)
          out.write("(3X,'You have very low variability in your data!  You can',' use the',/,3X,'minimum sample size (n = 2) for these data.',/,2X)");
        break;
      }
      case 2:
      case 3:
      case 4:
      case 5:
        out.write(kSimpleDesignLayout[design - 2], title, xn);
        break;
      case 6:
        out.write("(/,3X,'* ',A65,/,2X,/,3X,'PETERSEN POPULATION ESTIMATE FOR POPULATION OF SIZE ',F10.0,/,/,3X,'** Total Sample Size needed in Second Sample (C) =',F15.1,/,8X,' (Eq. 7.18)',/)",
                  title, *X, xn);
        break;
      case 7:
        out.write("(/,3X,'* ',A65,/,2X,/,3X,'SCHNABEL POPULATION ESTIMATE ',/,2X,/,3X,'** Continue recapturing until you obtain a total number of ','recaptures ',/,8X,'(Sum R(t)) of ',F12.1,'   (Eq. 5.13)',/)",
                  title, xn);
        break;
      case 8:
        out.write("(/,3X,'* ',A65,/,2X,/,3X,'** Sample Size (RADIAL DISTANCES) =',F15.1,'    (Eq. 7.21)',/)", title, xn);
        if (static_cast<double>(*X) >= kLeastRate) {
          const vd::R4 cv = *CV;
          const vd::R4 xleng = (3.0 / static_cast<double>(*X)) / sq(cv);
          *XLENG = xleng.value();
          out.write("(/,3X,'Use a Transect of Total Length ',F12.2,' units ','of measurement',/,5X,'(recommendation)',/)", xleng);
        }
        break;
      default:
        out.write("(/,3X,'* ',A65,/,2X,/,3X,'PLOTLESS OR DISTANCE SAMPLING',/,2X,/,3X,'** Sample Size Needed =',F12.1,1X,'random points or random organisms',/,7X,' (Eq. 5.18)',/)",
                  title, xn);
        break;
    }

    if (design <= 6) {
      out.write(kRule);
      if (*KFIN != 2) {  // finite-population correction (Eq. 7.6)
        const vd::R4 xnn = xn / (1.0 + xn / static_cast<double>(*XFIN));
        *XNN = xnn.value();
        out.write("(/,2X,'** FINITE POPULATION CORRECTION',/,4X,' For a finite population of size ',F10.0,/,7X,'Sample Size Needed =',F12.1,/,4X,'(With Finite ','Population Correction, Eq. 7.6)',/)",
                  *XFIN, xnn);
      }
    }
    out.write("(4X,'(Assuming alpha = ',F4.2,')',/,2X,65(1H=))", a);
  });
}
