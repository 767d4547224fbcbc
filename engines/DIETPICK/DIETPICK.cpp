// Forage ratios (Eq. 13.21), Manly's alpha for constant (Eq. 13.32) or depleting
// (Eq. 13.35) prey populations and Murdoch's C (Eq. 13.31).
//
// Sums are 32-bit and taken in index order; every quotient is stored in 32 bits before
// it is used again.
#include "DIETPICK.h"

#include <array>
#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

// Extent of the caller's arrays as well as the cap on k: FR and A are cleared to this length
// whatever NF says.
constexpr std::int32_t kFoods = 500;
constexpr const char* kRule = "(2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY DIETPICK(const char* FILEZ, const std::int32_t* NF, const float* XN, const float* R,
                               const std::int32_t* J, const float* RR, float* FR, float* A, float* AM, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    // Clearing past k keeps values of an earlier, longer list out of the results.
    for (std::int32_t i = 0; i < kFoods; ++i) FR[i] = A[i] = 0.0f;
    *AM = 0.0f;
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'MEASURES OF DIETARY PREFERENCE',/,4X,'(Program DIETPICK,',' Version 7.1)')");

    const std::int32_t k = vd::boundedCount(*NF, kFoods);
    R4 sumEnv = 0.0, sumDiet = 0.0;
    for (std::int32_t i = 0; i < k; ++i) sumEnv += XN[i];
    for (std::int32_t i = 0; i < k; ++i) sumDiet += R[i];
    // Shares of the column totals, so amounts and proportions give the same results: 100, 200, 700
    // become 0.1, 0.2, 0.7.
    std::array<R4, kFoods> available{}, eaten{};  // p_i and o_i
    for (std::int32_t i = 0; i < k; ++i) {
      available[static_cast<std::size_t>(i)] = XN[i] / sumEnv;
      eaten[static_cast<std::size_t>(i)] = R[i] / sumDiet;
    }
    // Widened to double, so the quotients below are formed in double and rounded only when stored.
    auto p = [&](std::int32_t i) -> double { return available[static_cast<std::size_t>(i)]; };
    auto o = [&](std::int32_t i) -> double { return eaten[static_cast<std::size_t>(i)]; };
    for (std::int32_t i = 0; i < k; ++i) FR[i] = R4(o(i) / p(i)).value();

    R4 murdoch = 0.0;
    // Amounts 40, 60 and diet 30, 10 give (0.75 x 0.6) / (0.25 x 0.4) = 4.5.
    if (k == 2) murdoch = (o(0) * p(1)) / (o(1) * p(0));

    const bool depleting = *J == 2;
    if (depleting) {
      R4 logSum = 0.0;
      for (std::int32_t i = 0; i < k; ++i) logSum += std::log(static_cast<double>(RR[i]));
      // Logarithms of proportions below 1 are negative, so the signs cancel. Alive 0.5, 0.8, 0.9
      // gives -0.693 / -1.022 = 0.678 for the first; a type wholly alive has logarithm 0 and alpha
      // 0.
      for (std::int32_t i = 0; i < k; ++i) A[i] = R4(std::log(static_cast<double>(RR[i])) / logSum).value();
    } else {
      R4 ratios = 0.0;
      for (std::int32_t i = 0; i < k; ++i) ratios += o(i) / p(i);
      const R4 w = 1.0 / ratios;
      // The inner R4 rounds the ratio to 32 bits before the product, giving the value held in FR.
      // Ratios 3, 1.5, 0.571 sum to 5.071, so the first alpha is 0.592.
      for (std::int32_t i = 0; i < k; ++i) A[i] = R4(R4(o(i) / p(i)) * w).value();
    }
    const R4 am = 1.0 / static_cast<double>(k);
    *AM = am.value();

    out.write(kRule);
    // The I2 field takes the equation number, 35 or 32, matching the branch that filled A.
    out.write("(/,3X,'MEASURES OF DIETARY PREFERENCE',/,/,2X,'** ',A72,'**',/,/,2X,'SPECIES #',6X,'FORAGE RATIO',6X,'MANLY',1H','S ALPHA',/,17X,' (Eq. 13.21)',6X,'(Eq. 13.',I2,')',/,2X)",
              title, depleting ? 35 : 32);
    for (std::int32_t i = 0; i < k; ++i) out.write("(5X,I3,8X,F8.2,9X,F9.3)", i + 1, FR[i], A[i]);
    out.write(kRule);
    out.write("(/,4X,'If feeding is non-selective, Forage Ratio should ','be 1.0',/,32X,'Manly',1H','s alpha should equal ',F6.3)",
              am);
    // With any other k the index keeps its initial 0 and is not reported.
    if (k == 2) out.write("(/,3X,'MURDOCH',1H','S INDEX C = ',F8.3,'    (Eq. 13.31)')", murdoch);
    out.write("(2X)");
    out.write(kRule);
  });
}
