// Rodgers' index of relative preference (Eq. 13.37).
//
// Each interval between checks adds the triangle over the rise of the curve and the
// rectangle under the lower of its two ends (the first interval starts at time 0 with
// nothing eaten); for a non-decreasing curve this is the trapezoid rule. The areas are
// 32-bit and accumulate in check order. When nothing was eaten at all every index is
// 0 / 0, not a number.
#include "FOODRANK.h"

#include <array>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kFoods = 500;   // rows of XP
constexpr std::int32_t kChecks = 50;   // columns of XP
constexpr const char* kRule = "(2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY FOODRANK(const char* FILEZ, const std::int32_t* NF, const std::int32_t* NT, const float* T,
                               const float* XP, float* A, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    for (std::int32_t i = 0; i < kFoods; ++i) A[i] = 0.0f;
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'RODGERS',1H',' INDEX OF DIETARY PREFERENCE',/,4X,' (Program FOODRANK, Version 7.1)',/)");

    const std::int32_t k = vd::boundedCount(*NF, kFoods);
    const std::int32_t m = vd::boundedCount(*NT, kChecks);
    auto xp = [&](std::int32_t i, std::int32_t j) -> double { return XP[i + kFoods * j]; };

    for (std::int32_t i = 0; i < k; ++i) {
      R4 area = 0.0;
      for (std::int32_t j = 0; j < m; ++j) {
        const double previousTime = j == 0 ? 0.0 : T[j - 1];
        const double previous = j == 0 ? 0.0 : xp(i, j - 1);
        area = (xp(i, j) - previous) * 0.5 * (T[j] - previousTime) + area;
        if (j > 0) {
          const double lower = xp(i, j) < previous ? xp(i, j) : previous;
          area = (T[j] - previousTime) * lower + area;
        }
      }
      A[i] = area.value();
    }
    R4 largest = 0.0;
    for (std::int32_t i = 0; i < k; ++i)
      if (A[i] > largest) largest = A[i];
    for (std::int32_t i = 0; i < k; ++i) A[i] = R4(A[i] / largest).value();

    out.write(kRule);
    out.write("(/,3X,'RODGERS',1H',' RELATIVE PREFERENCE INDICES',3X,'(Eq. 13.37)',/,/,2X,'** ',A72,/)", title);
    for (std::int32_t i = 0; i < k; ++i) out.write("(3X,'Species # ',I2,2X,F6.3)", i + 1, A[i]);
    out.write("(/,2X)");
    out.write(kRule);
    out.write("(3X,'RAW DATA :',/,2X,'Food Type #   Cumulative Proportions',' eaten ',/,17X,'in successive time periods',/,2X)");
    std::array<float, kChecks> row{};
    for (std::int32_t i = 0; i < k; ++i) {
      for (std::int32_t j = 0; j < m; ++j) row[static_cast<std::size_t>(j)] = XP[i + kFoods * j];
      out.write("(2X,I5,4X,10F6.3,/,1(11X,10F6.3))", i + 1, vd::run(row.data(), m));
    }
    out.write(kRule);
  });
}
