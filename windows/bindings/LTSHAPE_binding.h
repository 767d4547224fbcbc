#pragma once
// Typed call of LTSHAPE, the shape-restricted line-transect engine (the shape is
// described in MRTWO_binding.h). The engine writes back into SEEMAX, RNOC, FQ, NOC, TL
// and TU; the binding passes copies of them, so the inputs stay as the window gave them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "LTSHAPE.h"
#include "engine_text.h"

namespace vb {

struct LTSHAPE {
  static constexpr const char* kLibraryFile = "LTSHAPE.DLL";
  static constexpr std::int32_t kMaxTransects = 20;   // RLONG, RNUMOB
  static constexpr std::int32_t kMaxDistances = 900;  // DIST
  static constexpr std::int32_t kMaxClasses = 20;     // FQ

  // Inputs.
  std::int32_t NGROUP = 0;  // 1 raw distances, 2 frequency distribution
  std::int32_t MEASUR = 0;  // 1 meters, 2 feet, 3 miles
  std::int32_t NTRAN = 0;   // number of transects (held to kMaxTransects)
  std::array<float, kMaxTransects> RLONG{};   // transect lengths
  std::array<float, kMaxTransects> RNUMOB{};  // animals seen on each transect
  std::array<float, kMaxDistances> DIST{};    // raw perpendicular distances, transect by transect
  float SEEMAX = 0;  // raw: largest distance; frequency: last class with a positive count
  float RNOC = 0;    // frequency: number of classes
  float GRSIZE = 0;  // frequency: class width
  std::array<float, kMaxClasses> FQ{};  // frequency: class counts, nearest class first
  std::int32_t NOC = 0;    // raw: number of classes asked for (the engine always takes 10)
  float TL = 0;            // lower percentile of the inflection point (printed)
  float TU = 0;            // upper percentile (printed)
  std::int32_t NFLAT = 0;  // shoulder width in classes
  float TAILX = 0;         // least tail height, per cent of the shoulder height
  float BOUND = 0;         // theoretical upper limit of sighting distance
  std::int32_t LCL = 0;    // confidence code
  // Outputs (a run the engine refuses leaves them as they were).
  float TRANSL = 0;        // total transect length
  std::int32_t NALL = 0;   // total number of observations
  float DEST = 0, LEST = 0, UEST = 0;  // density and its limits, per square unit of measure
  // DEST, LEST and UEST in other units: per hectare and per square kilometre (meters),
  // per acre and per square mile (feet), per acre (miles); the others 0.
  float HECTRE = 0, KMETER = 0, ACREFT = 0, ACREMI = 0, SQMI = 0;
  float LHECTRE = 0, LKMETER = 0, LACREFT = 0, LACREMI = 0, LSQMI = 0;
  float UHECTRE = 0, UKMETER = 0, UACREFT = 0, UACREMI = 0, USQMI = 0;

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t ntran = std::clamp<std::int32_t>(NTRAN, 0, kMaxTransects);
    float seemax = SEEMAX, rnoc = RNOC, tl = TL, tu = TU;
    std::array<float, kMaxClasses> fq = FQ;
    std::int32_t noc = NOC;
    ::LTSHAPE(filez.data(), &NGROUP, &MEASUR, &ntran, RLONG.data(), RNUMOB.data(), DIST.data(), &seemax, &rnoc,
              &GRSIZE, fq.data(), &noc, &tl, &tu, &NFLAT, &TAILX, &BOUND, &TRANSL, &NALL, &DEST, &LEST, &UEST,
              &HECTRE, &KMETER, &ACREFT, &ACREMI, &SQMI, &LHECTRE, &LKMETER, &LACREFT, &LACREMI, &LSQMI, &UHECTRE,
              &UKMETER, &UACREFT, &UACREMI, &USQMI, &LCL, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
