#include "INTERCPT.h"

#include <cmath>

#include "checked_math.h"
#include "deviation_sums.h"
#include "engine_frame.h"
#include "stat_tables.h"

namespace {

constexpr std::int32_t kLines = 500;   // extent of DN, DZ and of each index of DY
constexpr std::int32_t kPlants = 500;

}  // namespace

VERDALIS_ENGINE_ENTRY INTERCPT(const char* FILEZ, const std::int32_t* LCL, const std::int32_t* NAREA,
                               const float* SAREA, const float* WIDTH, const std::int32_t* INTERCPTS, const float* DN,
                               const float* DY, const float* DZ, float* R, float* D, float* SEY, float* XCL,
                               float* UCL, float* CL, float* CLP, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);

    const std::int32_t lines = vd::boundedCount(*INTERCPTS, kLines);
    const bool areaKnown = *NAREA != 2;
    const double xlines = *INTERCPTS;

    // Plants on line i: DN(i) truncated, within the array's extent.
    auto plants = [&](std::int32_t i) { return vd::boundedCount(vd::toInt(DN[i]), kPlants); };
    auto width = [&](std::int32_t i, std::int32_t j) {
      return static_cast<double>(DY[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * kLines]);
    };

    // Line totals and the lengths' total and mean, in double.
    std::int32_t ntotal = 0;
    for (std::int32_t i = 0; i < lines; ++i) ntotal = vd::toInt(static_cast<double>(ntotal) + DN[i]);
    const vd::DeviationSums lengths = vd::deviationSums(lines, [&](std::int32_t i) { return DZ[i]; });

    // Per-line sums of the weights 1/width, their total and mean.
    double ssum[kLines];
    for (std::int32_t i = 0; i < lines; ++i) {
      double s = 0.0;
      const std::int32_t k = plants(i);
      for (std::int32_t j = 0; j < k; ++j) s += 1.0 / width(i, j);
      ssum[i] = s;
    }
    const vd::DeviationSums weights = vd::deviationSums(lines, [&](std::int32_t i) { return ssum[i]; });
    const double sum = weights.sum;

    vd::R4 r = 0.0, d;
    if (areaKnown) {
      const vd::R4 xn = (static_cast<double>(*WIDTH) / xlines) * sum;  // Eq. 4.24
      r = xn;
      d = r / static_cast<double>(*SAREA);
    } else {
      d = (1.0 / lengths.sum) * sum;  // Eq. 4.25
    }

    // Eq. 4.26: the variances of the per-line sums and of the lengths, each relative to its
    // mean, less twice their relative covariance, are the variance of the per-line
    // differences of the relative values; formed about their mean, they are never below 0,
    // and lines that do not differ give 0.
    const double smean = weights.mean, avelen = lengths.mean;
    const vd::DeviationSums differences =
        vd::deviationSums(lines, [&](std::int32_t i) { return ssum[i] / smean - DZ[i] / avelen; });
    const double inner = differences.squares / (xlines - 1.0);
    const vd::R4 sey = d * vd::csqrt(inner / (xlines - 1.0));  // Eq. 4.26

    const vd::R4 df = xlines - 1.0;
    const std::int32_t ndf = vd::toInt(df);
    const vd::R4 tee = static_cast<double>(vd::TEA2(ndf, *LCL));
    const vd::R4 xcl = d - sey * tee;
    const vd::R4 ucl = d + sey * tee;
    const vd::R4 cl = sey * tee;
    const vd::R4 clp = cl / d * 100.0;
    const char* label = vd::kLevelLabel[vd::levelIndex(*LCL)];

    out.write("(2X,68(1H=),/,2X,'LINE INTERCEPT METHOD ','  (Program INTERCPT, Version 7.2)',/,2X,A72,/,2X,68(1H.))", title);
    // The report is Latin-1 text, as the program reads it: "\xB1" is the plus-minus sign.
    if (areaKnown) {
      out.write("(/,2X,'For Study Area of',F15.3,' sq.units',6X,'Total Sample Size =',I6,/,2X,'   based on ','Total No. Lines Sampled =',I4,/,/,3X,'Population Size =',F12.0,' plants  (Eq. 4.24)',/,/,3X,'Population Density',' is',F15.5,' per unit area)',/,/,3X,'S.E. of Density =',F15.6,/,3X,A4,' Conf.Interval for ',' Density =',F15.5,' to ',F15.5,/,9X,'or \xB1',F14.5,'  (Eq. 4.26)',/,9X,'(or as Percentage = \xB1',F7.2,' %)',/)",
                *SAREA, ntotal, *INTERCPTS, r, d, sey, label, xcl, ucl, cl, clp);
    } else {
      out.write("(/,2X,'For Study Area of unknown size',/,3X,'Total Sample Size =',I6,/,2X,'    based on ','Total No. Lines Sampled =',I4,/,/,3X,'Population Density',' is',F15.4,' per unit area) (Eq. 4.25)',/,/,3X,'S.E. of Density =',F15.6,/,3X,A4,' Conf.Interval for ',' Density =',F15.5,' to ',F15.5,/,9X,'or \xB1',F14.5,'  (Eq. 4.26)',/,9X,'(or as Percentage = \xB1',F7.2,' %)',/)",
                ntotal, *INTERCPTS, d, sey, label, xcl, ucl, cl, clp);
    }
    out.write("(2X,68(1H=))");

    if (areaKnown) *R = r.value();
    *D = d.value();
    *SEY = sey.value();
    *XCL = xcl.value();
    *UCL = ucl.value();
    *CL = cl.value();
    *CLP = clp.value();
  });
}
