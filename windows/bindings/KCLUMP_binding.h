#pragma once
// Typed call of KCLUMP, the negative binomial engine (the shape is described in
// MRTWO_binding.h). X and F go to the engine as they are and come back as it left them:
// with a list of counts the engine counts the observed frequencies into F, which the
// window shows beside the expected ones.
#include <array>
#include <cstdint>
#include <string_view>

#include "KCLUMP.h"
#include "engine_text.h"

namespace vb {

struct KCLUMP {
  static constexpr const char* kLibraryFile = "KCLUMP.DLL";
  static constexpr std::int32_t kMaxClasses = 4000;
  // The value after the last count of a list: the engine's list ends at the first value
  // below -0.001.
  static constexpr float kEndOfList = -99.0f;
  using Classes = std::array<float, kMaxClasses>;

  // Inputs (X and F also read back).
  std::int32_t IDATA = 0;  // 1 list of counts, 2 frequency table
  Classes X{};             // list: the counts then kEndOfList; table: the class values 0, 1, 2, ...
  Classes F{};             // table: the frequencies; list: out, the frequencies counted
  std::int32_t LCL = 0;    // confidence code
  // Outputs.
  float XBAR = 0, VAR = 0, VNEW = 0;  // mean, variance, variance-to-mean ratio
  float CHI2 = 0;                     // variance-to-mean chi-square
  std::int32_t NDF = 0;
  float ALPH8 = 0;
  float MORIS = 0, XIP = 0;           // Morisita's index and its standardized form
  Classes FN{};                       // expected negative binomial frequencies
  float K = 0;                        // negative binomial k (500 when none was estimated)
  float AN = 0;                       // number of quadrats
  float CHI3 = 0;                     // goodness-of-fit chi-square
  std::int32_t NDF2 = 0;
  float ALPH9 = 0;
  std::int32_t N1 = 0, N5 = 0;        // cells with expected frequency below 1, below 5
  std::int32_t ITYPE = 0;             // method of the limits of the mean, 1..4
  float TLC = 0, TUC = 0;             // confidence limits of the mean
  std::int32_t NOWORK = 0;            // 1 when k could not be estimated

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t idata = IDATA, lcl = LCL;
    ::KCLUMP(filez.data(), &idata, X.data(), F.data(), &lcl, &XBAR, &VAR, &VNEW, &CHI2, &NDF, &ALPH8, &MORIS, &XIP,
             FN.data(), &K, &AN, &CHI3, &NDF2, &ALPH9, &N1, &N5, &ITYPE, &TLC, &TUC, &NOWORK, fmt.data(),
             filez.length(), fmt.length());
  }
};

}  // namespace vb
