/*
 * Keeps the arguments of a single engine call as members with starting values, so a test changes
 * only what it cares about. raw() or grouped() fills in the survey, run() passes the members by
 * address, and lines() then reads the report written through the same object. Whatever the engine
 * writes back lands in these members, so a second run() starts from them.
 */
#pragma once
// One call of the LTSHAPE entry point with every argument the window passes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LTSHAPE.h"
#include "engine_harness.h"

namespace ltshape_test {

struct Call {
  std::int32_t NGROUP = 1, MEASUR = 1, NTRAN = 1;
  std::array<float, 20> RLONG{}, RNUMOB{};
  std::array<float, 900> DIST{};
  float SEEMAX = 0, RNOC = 0, GRSIZE = 0;
  std::array<float, 20> FQ{};
  std::int32_t NOC = 10;
  float TL = 70, TU = 100;
  std::int32_t NFLAT = 1;
  float TAILX = 10, BOUND = 0;
  float TRANSL = -1;
  std::int32_t NALL = -1;
  float DEST = -1, LEST = -1, UEST = -1;
  std::array<float, 5> conv{-1, -1, -1, -1, -1}, lconv{-1, -1, -1, -1, -1}, uconv{-1, -1, -1, -1, -1};
  std::int32_t LCL = 2;
  std::string title = "Test survey";

  vdtest::Report report;

  // Raw data: transects of the given lengths with their distances.
  void raw(const std::vector<float>& lengths, const std::vector<std::vector<float>>& distances, float bound) {
    // DIST is packed without gaps, transect after transect, and RNUMOB tells how many entries
    // belong to each: {3, 7} and {5} give RNUMOB 2, 1, DIST 3, 7, 5 and SEEMAX 7. At most 20
    // transects and 900 distances fit.
    NGROUP = 1;
    NTRAN = static_cast<std::int32_t>(lengths.size());
    std::size_t j = 0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
      RLONG[k] = lengths[k];
      RNUMOB[k] = static_cast<float>(distances[k].size());
      for (float d : distances[k]) {
        DIST[j++] = d;
        // SEEMAX only rises here, so a larger value set beforehand survives.
        if (d > SEEMAX) SEEMAX = d;
      }
    }
    BOUND = bound;
  }
  // Grouped data: transects with their counts, class counts and class width.
  void grouped(const std::vector<float>& lengths, const std::vector<float>& counts, const std::vector<float>& classes,
               float width) {
    NGROUP = 2;
    NOC = 0;
    NTRAN = static_cast<std::int32_t>(lengths.size());
    for (std::size_t k = 0; k < lengths.size(); ++k) {
      RLONG[k] = lengths[k];
      RNUMOB[k] = counts[k];
    }
    RNOC = static_cast<float>(classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) FQ[i] = classes[i];
    GRSIZE = width;
    // Four classes of width 5 give a bound of 20.
    BOUND = RNOC * width;
  }

  void run() {
    LTSHAPE(report.filez(), &NGROUP, &MEASUR, &NTRAN, RLONG.data(), RNUMOB.data(), DIST.data(), &SEEMAX, &RNOC,
            &GRSIZE, FQ.data(), &NOC, &TL, &TU, &NFLAT, &TAILX, &BOUND, &TRANSL, &NALL, &DEST, &LEST, &UEST,
            &conv[0], &conv[1], &conv[2], &conv[3], &conv[4], &lconv[0], &lconv[1], &lconv[2], &lconv[3],
            &lconv[4], &uconv[0], &uconv[1], &uconv[2], &uconv[3], &uconv[4], &LCL, title.data(),
            vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
  std::vector<std::string> lines() const { return report.lines(); }
};

}  // namespace ltshape_test
