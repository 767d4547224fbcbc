#pragma once
// Typed call of TELEMARK, the resight (radio-telemetry) engine (the shape is described in
// MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "TELEMARK.h"
#include "engine_text.h"

namespace vb {

struct TELEMARK {
  static constexpr const char* kLibraryFile = "TELEMARK.DLL";
  static constexpr std::int32_t kMaxAnimals = 1000;

  // Inputs.
  float T = 0;                          // radio-tagged animals (the engine takes at most kMaxAnimals counts)
  double M = 0;                         // sightings of marked animals
  float U = 0;                          // sightings of unmarked animals
  std::array<float, kMaxAnimals> F{};   // times each tagged animal was sighted
  std::int32_t LCL = 0;                 // confidence code
  // Outputs (VARN, XF and XFVAR stay 0 when nothing could be estimated).
  float XNHAT = 0;  // Bowden's population estimate
  float VARN = 0;   // its variance
  float XLL = 0;    // lower confidence limit
  float XUL = 0;    // upper confidence limit
  float XF = 0;     // mean sightings per tagged animal
  float XFVAR = 0;  // variance of the sightings per tagged animal

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle ident(title);
    float t = T, u = U;
    double m = M;
    std::int32_t lcl = LCL;
    std::array<float, kMaxAnimals> f = F;
    ::TELEMARK(filez.data(), &t, &m, &u, f.data(), &lcl, &XNHAT, &VARN, &XLL, &XUL, &XF, &XFVAR, ident.data(),
               filez.length(), ident.length());
  }
};

}  // namespace vb
