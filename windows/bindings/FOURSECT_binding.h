#pragma once
// Typed call of FOURSECT, the point-quarter engine (shape: MRTWO_binding.h). The species
// tables come back in the order in which the labels first appear in KSP.
#include <array>
#include <cstdint>
#include <string_view>

#include "FOURSECT.h"
#include "engine_text.h"

namespace vb {

struct FOURSECT {
  static constexpr const char* kLibraryFile = "FOURSECT.DLL";
  static constexpr std::int32_t kMaxRows = foursect::kMaxRows;        // quarters, 4 per point
  static constexpr std::int32_t kMaxSpecies = foursect::kMaxSpecies;  // entries of the species tables

  // Inputs.
  std::int32_t NPQ = 0;                          // number of points
  std::int32_t LCL = 0;                          // confidence code
  std::array<std::int32_t, kMaxRows> KSP{};      // species label of each quarter, then 0
  std::array<float, kMaxRows> DISTK{};           // point-to-plant distance of each quarter, then 0
  std::int32_t NSP = 0;                          // number of species declared
  // Outputs.
  std::int32_t N = 0;                            // number of observations the engine took
  double DIS = 0, DISS = 0, DI67 = 0;            // mean distance, its standard deviation and error
  double DIZZ = 0;                               // density
  float DISS2 = 0;                               // per hectare
  double DIKK = 0;                               // per acre
  double VAR = 0, SEN = 0;                       // variance and standard error of the density
  double XLCL = 0, XUCL = 0;                     // its confidence limits
  double AISS = 0;                               // lower limit per hectare
  float BISS = 0;                                // upper limit per hectare
  double AIKK = 0;                               // lower limit per acre
  float BIKK = 0;                                // upper limit per acre
  std::array<std::int32_t, kMaxSpecies> IBNUM{}; // individuals per species
  std::array<double, kMaxSpecies> ANUM{};        // density per species
  std::array<double, kMaxSpecies> RD{};          // relative density, per cent
  std::array<std::int32_t, kMaxSpecies> KKSP{};  // the labels, in order of first appearance

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t npq = NPQ, lcl = LCL, nsp = NSP;
    ::FOURSECT(filez.data(), &N, &npq, &lcl, KSP.data(), DISTK.data(), &nsp, &DIS, &DISS, &DI67, &DIZZ, &DISS2,
               &DIKK, &VAR, &SEN, &XLCL, &XUCL, &AISS, &BISS, &AIKK, &BIKK, IBNUM.data(), ANUM.data(), RD.data(),
               KKSP.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
