// Entry point of LTSHAPE: reads and summarises the survey, groups the distances, fits
// the shape-restricted detection curve, finds the simulated confidence limits and writes
// the report.
#include "LTSHAPE.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "classes.h"
#include "engine_frame.h"
#include "fit.h"
#include "limit_search.h"

namespace {

using vd::R4;
using vd::ReportWriter;
using vd::Text;
using namespace vd::ltshape;

constexpr std::int32_t kMaxDistances = 900;
constexpr std::int32_t kRawClasses = 10;

const char* const kPlural[3] = {"meters    ", "feet      ", "miles     "};
const char* const kSingular[3] = {"meter     ", "foot      ", "mile      "};
constexpr float kTail[3] = {0.05f, 0.025f, 0.005f};
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
const char* const kNotPlaced =
    "(4X,'The simulated surveys do not place this limit: it is not given.')";

// Nearest whole number, halves away from zero (sighting counts).
std::int64_t nearestCount(double x) { return static_cast<std::int64_t>(vd::toInt(std::round(x))); }

// One bar of the frequency histogram for each number of asterisks.
const char* const kBars[21] = {
    "(24X,'|')",
    "(24X,'|*')",
    "(24X,'|**')",
    "(24X,'|***')",
    "(24X,'|****')",
    "(24X,'|*****')",
    "(24X,'|******')",
    "(24X,'|*******')",
    "(24X,'|********')",
    "(24X,'|*********')",
    "(24X,'|**********')",
    "(24X,'|***********')",
    "(24X,'|************')",
    "(24X,'|*************')",
    "(24X,'|**************')",
    "(24X,'|***************')",
    "(24X,'|****************')",
    "(24X,'|*****************')",
    "(24X,'|******************')",
    "(24X,'|*******************')",
    "(24X,'|********************')",
};

// Frequency histogram of FQ(1..NOC).
void TGRAF(ReportWriter& out, const R4* FQ, std::int32_t NOC) {
  R4 FQMAX = 0.0;
  for (std::int32_t i = 0; i < NOC; ++i)
    if (FQ[i] > FQMAX) FQMAX = FQ[i];
  std::int32_t FQX = 21;
  for (std::int32_t k = 1; k <= 20; ++k) {
    if (FQMAX / k <= 20.0) {
      FQX = k;
      break;
    }
  }
  out.write("(2X,/,2X,'FREQUENCY HISTOGRAM ')");
  out.write("(2X,/,2X,8X,'Distance              Number of')");
  out.write("(7X,'from Transect         Observation(s)')");
  out.write("(2X,6X,'-- 0 units --     ____I____I____I____I')");
  for (std::int32_t i = 0; i < NOC; ++i) {
    const R4 AFQ = FQ[i] / double(FQX);
    std::int32_t stars = 20;
    if (AFQ < 19.5) {  // false for a value that is not a number: a full bar
      stars = 0;
      for (std::int32_t k = 19; k >= 1; --k) {
        if (AFQ >= k - 0.5) {
          stars = k;
          break;
        }
      }
    }
    out.write(kBars[stars]);
  }
  out.write("(4X,'---  Maximum  ---')");
  out.write("(4X,'Sighting Distance',4X,'Each \"*\" = ',I2,' observation(s)')", FQX);
  out.write("('   ')");
}

// The density d in other units of area; writes the conversion lines. r: per hectare,
// per square kilometre, per acre (feet), per square mile (feet), per acre (miles).
void ALTDEN(ReportWriter& out, double d, std::int32_t MEASUR, R4 (&r)[5]) {
  for (R4& v : r) v = 0.0;
  switch (MEASUR) {
    case 1:
      r[0] = d * 10000.0;
      r[1] = d * 1000000.0;
      out.write("(' ','               =  ',F9.4,' per hectare')", r[0]);
      out.write("(' ','               = ',F10.4,' per sq. km')", r[1]);
      break;
    case 2:
      r[2] = d * 43560.0;
      r[3] = r[2] * 640.0;
      out.write("(' ','               = ',F10.4,' per acre')", r[2]);
      out.write("(' ','               = ',F10.4,'  per sq, mile')", r[3]);
      break;
    case 3:
      r[4] = d / 640.0;
      out.write("(' ','               = ',F10.4,' per acre')", r[4]);
      break;
    default:
      break;
  }
}

// Writes the reason a run cannot go on; the run then stops with its outputs untouched.
template <class... A>
void refuse(ReportWriter& out, const char* layout, const A&... items) {
  out.write(layout, items...);
}

}  // namespace

VERDALIS_ENGINE_ENTRY LTSHAPE(const char* FILEZ, const std::int32_t* NGROUP, const std::int32_t* MEASUR,
                              const std::int32_t* NTRAN, const float* RLONG, const float* RNUMOB, const float* DIST,
                              float* SEEMAX, float* RNOC, const float* GRSIZE, float* FQ, std::int32_t* NOC, float* TL,
                              float* TU, const std::int32_t* NFLAT, const float* TAILX, const float* BOUND,
                              float* TRANSL, std::int32_t* NALL, float* DEST, float* LEST, float* UEST, float* HECTRE,
                              float* KMETER, float* ACREFT, float* ACREMI, float* SQMI, float* LHECTRE,
                              float* LKMETER, float* LACREFT, float* LACREMI, float* LSQMI, float* UHECTRE,
                              float* UKMETER, float* UACREFT, float* UACREMI, float* USQMI, const std::int32_t* LCL,
                              const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string IDENT = vd::studyTitle(FMT, lenFMT);
    const std::int32_t ngroup = *NGROUP;
    const std::int32_t measur = *MEASUR;
    const std::int32_t ntran = *NTRAN;
    const std::int32_t nflat = *NFLAT;
    const R4 bound = *BOUND;
    const bool raw = ngroup == 1;

    ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,65(1H=))");
    double DSEED = 140265.0;
    // Windows send 1, 2 or 3; any other code takes the 90 % row.
    const std::int32_t level = vd::levelIndex(*LCL);
    const char* KLCL = vd::kLevelLabel[level];
    const float LPERC = kTail[level];
    const float UPERC = kTail[level];
    const std::int32_t NBIN = 40;
    const std::int32_t NCHECK = 25;
    out.write("(2X,'* Program LTSHAPE for Shape-Restricted Line Transect',' Data (Version 7.1) *',/,2X)");

    // ---- Input, checks and data summary.
    out.write("(' ',2H* ,A72)", IDENT);
    if (measur < 1 || measur > 3) {
      out.write("('0',' Error in reading UNITS OF MEASUREMENT.')");
      return;
    }
    const char* LDISTL = kPlural[measur - 1];

    // Limits the computation relies on; the window keeps within them, other callers
    // get a report line and untouched outputs.
    if (ngroup != 1 && ngroup != 2)
      return refuse(out, "('0',' Error in reading the DATA FORM: 1 raw distances, 2 frequencies.')");
    if (ntran < 1 || ntran > kMaxTransects)
      return refuse(out, "('0',' Error: the number of transects must be from 1 to 20.')");
    std::int64_t total = 0;
    for (std::int32_t k = 0; k < ntran; ++k) {
      if (!(RLONG[k] > 0.0f) || !std::isfinite(RLONG[k]))
        return refuse(out, "('0',' Error: the length of every transect must be greater than 0.')");
      if (!(RNUMOB[k] >= 0.0f) || !std::isfinite(RNUMOB[k]))
        return refuse(out, "('0',' Error: the number of observations cannot be negative.')");
      total += nearestCount(RNUMOB[k]);
    }
    if (total == 0)
      return refuse(out, "('0',' Error: there are no observations; no density can be estimated.')");
    if (raw && total > kMaxDistances)
      return refuse(out, "('0',' Error: at most 900 sighting distances are accepted.')");
    if (total > INT32_MAX) return refuse(out, "('0',' Error: the number of observations is too large.')");
    if (!(bound > 0.0) || !std::isfinite(double(bound)))
      return refuse(out, "('0',' Error: the maximum possible sighting distance must be greater than 0.')");
    std::int32_t noc = kRawClasses;
    if (!raw) {
      // Halfway values go to the even neighbour, as the window rounds them.
      const double r = std::nearbyint(double(*RNOC));
      if (!(r >= 2.0 && r <= kMaxClasses))
        return refuse(out, "('0',' Error: the number of frequency classes must be from 2 to 20.')");
      noc = vd::toInt(r);
    }
    if (nflat < 1 || nflat > noc)
      return refuse(out, "('0',' Error: the shoulder width must be from 1 to the number of',' classes (',I2,').')",
                    noc);
    if (raw) {
      for (std::int64_t j = 0; j < total; ++j)
        if (!(DIST[j] >= 0.0f)) return refuse(out, "('0',' Error: perpendicular distances cannot be negative.')");
    } else {
      R4 sum = 0.0;
      for (std::int32_t i = 0; i < noc; ++i) sum = sum + FQ[i];
      if (!(sum > 0.0))
        return refuse(out, "('0',' Error: there are no observations; no density can be estimated.')");
    }

    const std::int32_t nall = static_cast<std::int32_t>(total);
    R4 transl = 0.0;
    for (std::int32_t k = 0; k < ntran; ++k) transl = transl + RLONG[k];
    out.write("(2X,65(1H=),/,2X,'              DATA SUMMARY')");
    out.write("(' ','Transect      Transect     Number')");
    out.write("(' ',' Number        Length      of Obs.')");
    for (std::int32_t k = 0; k < ntran; ++k)
      out.write("(2X,I4,8X,G10.2,4X,I4)", k + 1, R4(RLONG[k]), static_cast<std::int32_t>(nearestCount(RNUMOB[k])));
    if (!raw && *GRSIZE <= 0.0f) {
      out.write("('0',' Error in reading GROUP SIZE.')");
    } else {
      out.write("(2X,/,' ','TOTAL TRANSECT LENGTH        =',G10.4,1X,A10)", transl, Text{LDISTL, 10});
      out.write("(' ','TOTAL NUMBER OF OBSERVATIONS =  ',I4)", nall);
      const R4 OBSDEN = nall / double(transl);
      out.write("(2X,/,2X,'MEAN # OF OBSERVATIONS per ',A10,' OF TRANSECT ','LENGTH =',G10.4)", Text{LDISTL, 10},
                OBSDEN);
    }
    R4 seemax = *SEEMAX;
    if (raw) {
      out.write("(2X,'-------------------------------------------')");
      out.write("(2X,'SUMMARY OF DISTANCE MEASUREMENTS FROM FILE')");
      out.write("(2X,/,1X,'Transect             Distances')");
      out.write("(' ',' Number    First     Second . . . .  Last')");
      std::int32_t j = 0;
      for (std::int32_t i = 0; i < ntran; ++i) {
        const std::int32_t count = static_cast<std::int32_t>(nearestCount(RNUMOB[i]));
        // A transect with fewer than two sightings shows 0 for what it lacks.
        R4 FIRST = 0.0, SECOND = 0.0, LAST = 0.0;
        for (std::int32_t n = 0; n < count; ++n, ++j) {
          const R4 d = DIST[j];
          if (n == 0) FIRST = d;
          if (n == 1) SECOND = d;
          LAST = d;
          if (d > seemax) seemax = d;
        }
        out.write("(' ',1X,I4,4X,2G11.4,4X,G10.4)", i + 1, FIRST, SECOND, LAST);
      }
      out.write("(2X,'LARGEST OBSERVED SIGHTING DISTANCE: ',G10.4)", seemax);
      if (bound < seemax) {
        out.write("('0',' The program will not accept a value less')");
        out.write("(' ',' than the largest observation. Please enter')");
        out.write("(' ',' a larger value. If you want to have the ')");
        out.write("(' ',' program disregard the any of the larger')");
        out.write("(' ',' sighting distances, you will have to modify')");
        out.write("(' ',' the DATA file accordingly.')");
        return;
      }
    }

    // ---- The fit.
    const R4 ALLN = nall;
    SHAPE(out, noc, *TL, *TU, bound, nflat, *TAILX, LDISTL);
    const std::int32_t NEDGE = nflat - 1;
    const std::int32_t NY = noc + 3;
    const std::int32_t M = noc + NEDGE + 3;
    const R4 TAIL = *TAILX / 100.0;
    const R4 rnoc = noc;
    const R4 DMAX = (ALLN + 1.0) * 6.0 / (transl * 2.0 * bound);
    const R4 DMIN = double(0.4f) * ALLN / (transl * 2.0 * bound);
    const R4 DELTA = (DMAX - DMIN) / 40.0;
    const R4 STEP = bound / rnoc;
    // A bound whose class width is no usable 32-bit step (it rounds to 0 or to a
    // subnormal number) leaves the classes undefined: the distances are still counted,
    // each within 1..NOC, but there is no density to estimate and no limit to search for.
    const bool classesFormed = usableStep(STEP.value());

    // Class counts and scaled frequencies.
    R4 fq[kMaxClasses] = {};
    if (raw) {
      FRQCY(nall, STEP.value(), noc, DIST, fq);
    } else {
      for (std::int32_t i = 0; i < noc; ++i) fq[i] = FQ[i];
    }
    R4 SFQ[kMaxClasses] = {};
    bool scaled = true;  // every scaled frequency a finite 32-bit value
    for (std::int32_t i = 0; i < noc; ++i) {
      SFQ[i] = fq[i] * rnoc / (bound * 2.0 * transl);
      scaled = scaled && std::isfinite(double(SFQ[i]));
    }
    // Densities beyond the range of 32-bit reals: scaled frequencies that overflow leave
    // the density undefined, a grid step that is no usable 32-bit step the limits.
    const bool estimated = classesFormed && scaled;
    const bool gridLaid = estimated && gridUsable(DMIN.value(), DMAX.value(), DELTA.value());
    const bool simulable = nall <= kMaxSimulatedSightings;
    const bool limitsSearched = gridLaid && simulable;

    FitWork work{};
    const std::int32_t LDPVAL = (M + 2) * (noc + 1) + M * 2;
    R4 tl = *TL, tu = *TU;
    R4 dest = 0.0;
    R4 PROB[kMaxClasses] = {};
    const R4 ZERO = 0.0;
    if (estimated) {
      ESTIM(noc, bound, SFQ, dest, ZERO, DMAX, tl, tu, ALLN, PROB, M, nflat, NEDGE, NY, TAIL, rnoc, transl, LDPVAL,
            work.LDPDEX, work.G, work.H, work.Z, work.WLDP);
    } else {
      dest = kUndefined;
      tl = 0.7;  // the percentiles the fit works with
      tu = 1.0;
    }
    TGRAF(out, fq, noc);
    if (!classesFormed)
      out.write("('0',' Error: the maximum possible sighting distance is too small to form classes.')");

    const Text unit{kSingular[measur - 1], 10};
    R4 conv[5], lconv[5], uconv[5];
    out.write("(' ','DENSITY ESTIMATE: ')");
    out.write("(' ','               =   ',G10.4,' per square ',A10)", dest, unit);
    ALTDEN(out, dest, measur, conv);

    // ---- Simulated confidence limits.
    const R4 BBB = dest * 2.0 * transl * STEP;
    SearchSetup s{SFQ, NBIN, NCHECK, DMIN, DMAX, DELTA, noc, bound, &tl, &tu, nall, dest, M, nflat, NEDGE,
                  ALLN, NY, TAIL, rnoc, transl, reinterpret_cast<const R4*>(RNUMOB),
                  reinterpret_cast<const R4*>(RLONG), LDPVAL, &work, ntran, PROB, nullptr};
    // The refits run on several threads; the limits do not depend on how many.
    std::optional<RefitPool> pool;
    if (limitsSearched) s.pool = &pool.emplace(RefitPool::defaultThreads());
    R4 INITLO, INITUP, lest = kUndefined, uest = kUndefined;
    if (classesFormed && !gridLaid)
      out.write("('0',' Error: the densities are out of the range of 32-bit reals; no confidence limits.')");
    if (gridLaid && !simulable)
      out.write("('0',' Error: more than ',I6,' sightings are too many to simulate; no confidence limits.')",
                kMaxSimulatedSightings);
    // A limit the simulated surveys do not place (one that is not a finite number, or
    // one on the wrong side of the estimate: a lower limit above it, an upper one below
    // it) is given as undefined, with a line that says so.
    bool lowerPlaced = true, upperPlaced = true;
    if (limitsSearched) {
      PICKL(INITLO, DMIN.value(), BBB.value(), transl.value(), STEP.value());
      SERCHL(LPERC, INITLO.value(), lest, DSEED, s);
      lowerPlaced = std::isfinite(double(lest)) && lest <= dest;
      if (!lowerPlaced) lest = kUndefined;
    }
    out.write("(2X,/,2X,A4,' Confidence Limits:',/,4X,'LOWER LIMIT IS ',E11.5,' per sq. ',A10)", KLCL, lest, unit);
    ALTDEN(out, lest, measur, lconv);
    if (!lowerPlaced) out.write(kNotPlaced);
    if (limitsSearched) {
      PICKU(INITUP, DMAX.value(), BBB.value(), transl.value(), STEP.value());
      SERCHU(UPERC, INITUP.value(), uest, DSEED, s);
      upperPlaced = std::isfinite(double(uest)) && uest >= dest;
      if (!upperPlaced) uest = kUndefined;
    }
    out.write("(2X,/,4X,'UPPER LIMIT IS ',E11.5,' per sq. ',A10)", uest, unit);
    ALTDEN(out, uest, measur, uconv);
    if (!upperPlaced) out.write(kNotPlaced);
    out.write("(2X,65(1H=))");
    out.write("(' ','** End of LTSHAPE analysis **')");

    // ---- Results.
    if (raw) {
      *SEEMAX = seemax.value();
      for (std::int32_t i = 0; i < noc; ++i) FQ[i] = fq[i].value();
    }
    *NOC = noc;
    *RNOC = rnoc.value();
    *TL = tl.value();
    *TU = tu.value();
    *TRANSL = transl.value();
    *NALL = nall;
    *DEST = dest.value();
    *LEST = lest.value();
    *UEST = uest.value();
    float* const outs[3][5] = {{HECTRE, KMETER, ACREFT, ACREMI, SQMI},
                               {LHECTRE, LKMETER, LACREFT, LACREMI, LSQMI},
                               {UHECTRE, UKMETER, UACREFT, UACREMI, USQMI}};
    for (int k = 0; k < 5; ++k) {
      *outs[0][k] = conv[k].value();
      *outs[1][k] = lconv[k].value();
      *outs[2][k] = uconv[k].value();
    }
  });
}
