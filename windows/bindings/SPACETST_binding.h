#pragma once
// Typed call of SPACETST, the Clark and Evans test (shape: MRTWO_binding.h). XN is a real
// that enters the formulas, so it goes to the engine as given; the engine holds the
// distances it reads to its array.
#include <array>
#include <cstdint>
#include <string_view>

#include "SPACETST.h"
#include "engine_text.h"

namespace vb {

struct SPACETST {
  static constexpr const char* kLibraryFile = "SPACETST.DLL";
  static constexpr std::size_t kDistances = 2500;

  // Inputs.
  float area = 0;                      // area of the study area
  float xn = 0;                        // number of individuals
  std::int32_t code = 0;               // 1 raw distances, 2 sums
  std::array<float, kDistances> d{};   // distances to the nearest neighbour (code 1)
  float sum = 0;                       // sums given (code 2); the engine computes its own for raw data
  float ss = 0;
  // Outputs.
  float ra = 0;                        // observed mean distance (Eq. 6.1)
  float re = 0;                        // expected mean distance
  float sr = 0;                        // its standard error
  float z = 0;                         // Clark and Evans z
  float r = 0;                         // index of aggregation R(A)/R(E) (Eq. 6.3)

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath path = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float sumCopy = sum, ssCopy = ss;
    ::SPACETST(path.data(), &area, &xn, &code, d.data(), &sumCopy, &ssCopy, &ra, &re, &sr, &z, &r, fmt.data(),
               path.length(), fmt.length());
  }
};

}  // namespace vb
