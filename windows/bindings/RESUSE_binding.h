#pragma once
// Typed call of RESUSE, the niche breadth and overlap engine (shape: MRTWO_binding.h),
// for both windows: breadth (IOPT 1) and overlap (IOPT 2). The resource matrix and the
// overlap matrices are column-major arrays addressed (i, j) from 1.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "RESUSE.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct RESUSE {
  static constexpr const char* kLibraryFile = "RESUSE.DLL";
  static constexpr std::int32_t kMaxStates = 300;
  static constexpr std::int32_t kMaxSpecies = 40;
  using States = std::array<float, kMaxStates>;
  using UseMatrix = ColumnMajor<float, kMaxSpecies, kMaxStates>;  // (species, resource state)
  using Matrix = ColumnMajor<float, kMaxSpecies, kMaxSpecies>;    // (species, species)

  // Inputs.
  std::int32_t IOPT = 0;   // 2 overlap, any other value breadth
  std::int32_t NR = 0;     // resource states (held to 0..300 for the call)
  States R{};              // breadth: use of each state
  std::int32_t IRES = 0;   // 1 states equally abundant, 2 abundances in A
  States A{};              // abundance of each state
  float XPRO = 0;          // breadth: cutoff proportion of a frequently used state
  std::int32_t NS = 0;     // overlap: species (held to 0..40 for the call)
  std::int32_t IOPT2 = 0;  // overlap: 1 numbers of individuals, 2 proportions
  UseMatrix RR{};          // overlap: use of state j by species i
  std::int32_t LCL = 0;    // breadth: confidence code
  std::int32_t NNN = 0;    // breadth: individuals measured
  // Outputs: overlap.
  Matrix OP{}, PS{}, C1{}, CH{}, RO{}, HL{};  // Pianka, percentage, Morisita, simplified Morisita, Horn, Hurlbert
  // Outputs: breadth (the Hurlbert measures with IRES 2 only).
  float BA = 0, SW = 0, FT = 0;     // Levins' standardized breadth, evenness, Smith's FT
  std::int32_t J = 0;               // frequently used states
  float XLFT = 0, XUFT = 0;         // limits of FT
  float BP = 0, VARBP = 0;          // Hurlbert's B' and its standard error
  float XLCLBP = 0, XUCLBP = 0;     // limits of B'
  float BPA = 0, XLBPA = 0, XUBPA = 0;  // standardized B' and its limits

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    // The engine turns its inputs into proportions: it works on copies.
    States r = R, a = A;
    const auto rr = std::make_unique<UseMatrix>(RR);
    std::int32_t iopt = IOPT, nr = std::clamp(NR, 0, kMaxStates), ires = IRES, ns = std::clamp(NS, 0, kMaxSpecies),
                 iopt2 = IOPT2, lcl = LCL, nnn = NNN;
    float xpro = XPRO;
    ::RESUSE(filez.data(), &iopt, &nr, r.data(), &ires, a.data(), &xpro, &ns, &iopt2, rr->data(), OP.data(), PS.data(),
             C1.data(), CH.data(), RO.data(), HL.data(), &BA, &SW, &FT, &J, &BPA, &lcl, &XLFT, &XUFT, &VARBP, &XLCLBP,
             &XUCLBP, &XLBPA, &XUBPA, &nnn, &BP, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
