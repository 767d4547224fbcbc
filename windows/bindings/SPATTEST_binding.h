#pragma once
// Typed call of SPATTEST, the nearest-neighbour pattern engine (shape: see
// MRTWO_binding.h). XN and AN are reals that enter the formulas, so they go to the
// engine as given; the engine holds the distances and classes it reads to its arrays.
#include <array>
#include <cstdint>
#include <string_view>

#include "SPATTEST.h"
#include "engine_text.h"

namespace vb {

struct SPATTEST {
  static constexpr const char* kLibraryFile = "SPATTEST.DLL";
  static constexpr std::size_t kDistances = 500;
  static constexpr std::size_t kClasses = 20;

  // Inputs.
  float AREA = 0;                      // area of the study area
  float XN = 0;                        // number of individuals
  std::int32_t JKL = 0;                // 1 raw distances, 2 sums
  std::array<float, kDistances> D{};   // raw distances to the nearest neighbour
  float SUM = 0;                       // sums given (JKL 2); the engine computes its own for raw data
  float SS = 0;
  float AN = 0;                        // number of distance classes (raw data)
  std::array<float, kClasses> XL{};    // upper limit of each class, ascending
  // Outputs.
  float RA = 0;                        // observed mean distance
  float RE = 0;                        // expected mean distance
  float SR = 0;                        // its standard error
  float ZED = 0;                       // Clark and Evans z
  float RR = 0;                        // index of aggregation R(A)/R(E)
  float TT = 0;                        // Thompson's chi-square
  std::int32_t IDF = 0;                // its degrees of freedom
  float ZED2 = 0;                      // Thompson's normal deviate
  std::array<float, kClasses> XOBS{};  // observed distances per class
  std::array<float, kClasses> XEXP{};  // expected per class (goodness-of-fit run only)
  float CHI = 0;                       // Campbell's chi-square (goodness-of-fit run only)
  std::int32_t II = 0;                 // its degrees of freedom
  float PCAMP = 0;                     // its probability

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float area = AREA, xn = XN, sum = SUM, ss = SS, an = AN;
    std::int32_t jkl = JKL;
    std::array<float, kDistances> d = D;
    std::array<float, kClasses> xl = XL;
    ::SPATTEST(filez.data(), &area, &xn, &jkl, d.data(), &sum, &ss, &an, xl.data(), &RA, &RE, &SR, &ZED, &RR, &TT,
               &IDF, &ZED2, XOBS.data(), XEXP.data(), &CHI, &II, &PCAMP, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
