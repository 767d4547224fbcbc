#pragma once
// Typed call of FLYCOUNT, the aerial survey engine (the shape is described in
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "FLYCOUNT.h"
#include "engine_text.h"

namespace vb {

struct FLYCOUNT {
  static constexpr const char* kLibraryFile = "FLYCOUNT.DLL";
  static constexpr std::int32_t kMaxUnits = 500;  // extent of DY, DZ and DN
  using Units = std::array<double, kMaxUnits>;

  // Inputs.
  std::int32_t N = 0;       // method: 1 equal-size units, 2 unequal-size units, 3 probability proportional to size
  std::int32_t LCL = 0;     // confidence code
  float AREA = 0;           // area of the whole census zone
  float TN = 0;             // total number of possible units (methods 1 and 2)
  float AR2 = 0;            // area of each unit (method 1)
  std::int32_t N2 = 0;      // sampling: 1 with replacement, 2 without
  std::int32_t JLIMIT = 0;  // total sample size (held to kMaxUnits for the call)
  Units DY{};               // animals counted in each unit, in table order
  Units DZ{};               // area of each unit (methods 2 and 3)
  Units DN{};               // times each unit was selected
  // Outputs.
  double R = 0;     // density
  double Y = 0;     // population total of the census zone
  double VARY = 0;  // variance of the total
  double SEY = 0;   // its standard error
  double XCL = 0;   // lower confidence limit of the total
  double UCL = 0;   // upper confidence limit
  double CL = 0;    // half-width of the interval
  double CLP = 0;   // half-width as a percentage of the total
  float Z88 = 0;    // percentage of the census zone sampled

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t n = N, lcl = LCL, n2 = N2;
    const std::int32_t jlimit = std::clamp<std::int32_t>(JLIMIT, 0, kMaxUnits);
    float area = AREA, tn = TN, ar2 = AR2;
    // The engine works in its arrays (method 1 writes the unit areas into DZ, method 2
    // replaces small selection counts): it gets copies.
    Units dy = DY, dz = DZ, dn = DN;
    ::FLYCOUNT(filez.data(), &n, &lcl, &area, &tn, &ar2, &n2, &jlimit, dy.data(), dz.data(), dn.data(), &R, &Y, &VARY,
               &SEY, &XCL, &UCL, &CL, &CLP, &Z88, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
