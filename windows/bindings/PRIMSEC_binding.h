#pragma once
// Typed call of PRIMSEC, the multistage sampling engine of both multistage windows
// (shape: MRTWO_binding.h). The measurements are a column-major array addressed
// X(unit, subsample) from 1: the window's table column i (primary unit i) is the FIRST
// index. Note its population code: 1 infinite, 2 finite.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "PRIMSEC.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct PRIMSEC {
  static constexpr const char* kLibraryFile = "PRIMSEC.DLL";
  static constexpr std::int32_t kMaxUnits = 80;
  static constexpr std::int32_t kMaxSubsamples = 80;
  using Table = ColumnMajor<float, kMaxUnits, kMaxSubsamples>;  // (unit, subsample)

  // Inputs (the engine only reads them).
  std::int32_t design = 0;   // 1 primary units of equal size, 2 of unequal size
  std::int32_t n = 0;        // primary units sampled (held to 0..80 for the call)
  std::int32_t pop = 0;      // 1 infinite population of units, 2 finite
  std::int32_t N = 0;        // possible primary units (finite)
  std::int32_t m = 0;        // equal size: subsamples per unit (held to 0..80 for the call)
  float M = 0;               // equal size: possible subsamples per unit
  Table X{};                 // measurements, X(unit, subsample)
  std::int32_t lcl = 0;      // confidence code
  std::int32_t elem = 0;     // unequal size: 1 total number of elements given, 2 not given
  float M0 = 0;              // unequal size: total number of elements
  std::int32_t method = 0;   // unequal size: Cochran's method 1..4
  std::array<float, kMaxUnits> mTaken{};     // unequal size: subsamples taken per unit
  std::array<float, kMaxUnits> mPossible{};  // unequal size: possible subsamples per unit
  std::array<float, kMaxUnits> z{};          // unequal size: probability of selection (method 4)
  // Outputs of equal size (0 after an unequal-size run).
  double mean = 0;           // mean of the data
  double se = 0;             // its standard error
  double lower = 0;          // confidence limits
  double upper = 0;
  float pp1 = 0;             // relative variation among primary units, per cent
  float pp2 = 0;             // relative variation among subsamples, per cent
  double s1sq = 0;           // variance among primary units (Eq. 8.41)
  double s2sq = 0;           // variance among subsamples within units (Eq. 8.42)
  std::int32_t itot = 0;     // samples counted
  double zm = 0;             // optimal subsamples per unit (Eq. 8.43), unrounded
  // Outputs of unequal size (0 after an equal-size run).
  float am3 = 0;             // total number of elements (given or estimated; 0 when unknown)
  double ybarElem = 0;       // mean per element
  double varMean = 0;        // variance of the mean
  double se2 = 0;            // standard error of the mean
  double lower2 = 0;         // confidence limits
  double upper2 = 0;

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath path = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t units = std::clamp<std::int32_t>(n, 0, kMaxUnits);
    const std::int32_t subsamples = std::clamp<std::int32_t>(m, 0, kMaxSubsamples);
    ::PRIMSEC(path.data(), &design, &units, &pop, &N, &subsamples, &M, X.data(), &lcl, &elem, &M0, &method,
              mTaken.data(), mPossible.data(), z.data(), &mean, &se, &lower, &upper, &pp1, &pp2, &s1sq, &s2sq, &itot,
              &zm, &am3, &ybarElem, &varMean, &se2, &lower2, &upper2, fmt.data(), path.length(), fmt.length());
  }
};

}  // namespace vb
