// Entry point of HETRESAM: expands the sample into individuals, draws 5000 resamples,
// and reports the bootstrap estimate and bias-adjusted limits of each measure.
#include "HETRESAM.h"

#include <memory>
#include <string>

#include "diversity.h"
#include "engine_frame.h"
#include "uniform_rng.h"

namespace {

using namespace hetresam;

constexpr const char* kRule = "(2X,68(1H=))";

// The measures' names as a 72-character table; the report prints their first 33 or 48.
std::string nameField(const char* name) {
  std::string s = name;
  // Blanks fill the name out so that A33 and A48 can cut it at a fixed width; the first name is
  // exactly 33 characters long and the second 47.
  s.resize(72, ' ');
  return s;
}
// The order must match that of Measures, because the report loop picks name and replicates with
// the same index.
const std::string kNames[kMeasures] = {
    nameField("> Simpson Diversity Measure (1-D)"),
    nameField("> Reciprocal of Simpson Diversity Measure (1/D)"),
    nameField("> Shannon-Wiener Diversity (H prime)"),
    nameField("> Number of Equally Common Species (N(1))"),
    nameField("> Brillouin Diversity (H)"),
};

// Level printed and normal deviate, by vd::levelIndex of the confidence code.
constexpr std::int32_t kLevel[3] = {90, 95, 99};
// Two-sided deviates in the order of kLevel: 1.96 leaves 2.5 % in each tail, which is position 125
// of 5000 when there is no bias.
constexpr float kZ[3] = {1.6449f, 1.96f, 2.5758f};

}  // namespace

// N comes in as the number of species and goes back as the number of individuals, so a caller must
// set it again before each call. BM, BLCL and BUCL each take five values.
VERDALIS_ENGINE_ENTRY HETRESAM(const char* FILEZ, float* X, std::int32_t* N, std::int32_t* LCL, std::int32_t* IX,
                               float* BM, float* BLCL, float* BUCL, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'ESTIMATION OF SPECIES DIVERSITY BY BOOTSTRAPPING ',/,3X,'  (Program HETRESAM, Version 7.1, 5000 samples)')");

    const int level = vd::levelIndex(*LCL);
    const float z = kZ[level];
    // Saved before *N is overwritten; the report prints this number as given, while nsp is the one
    // that bounds the reading of X.
    const std::int32_t speciesGiven = *N;
    const std::int32_t nsp = vd::boundedCount(speciesGiven, kMaxIndividuals);

    const Individuals sample = expandSample(X, nsp);
    *N = vd::toInt(sample.total);
    if (!sample.fits()) {
      // The individual table holds 20000: nothing is resampled.
      for (int m = 0; m < kMeasures; ++m) BM[m] = BLCL[m] = BUCL[m] = 0.0f;
      out.write(kRule);
      out.write("(3X,'** ',A72,/,/,6X,'No. of Species =',I4,'    No. of Individuals =',I11,/,/,6X,'The sample holds more than 20000 individuals, the most that can be',/,6X,'resampled. No estimates were computed.')",
                title, speciesGiven, *N);
      out.write(kRule);
      return;
    }

    vd::UniformRng rng(*IX);
    Resampler resampler(sample.species, nsp);
    // Five rows of 5000 floats take 100000 bytes, so the table goes on the heap and not on the
    // stack.
    auto y = std::make_unique<Replicates>();
    resampleAll(resampler, rng, *y);

    out.write(kRule);
    for (int m = 0; m < kMeasures; ++m) {
      // The row is sorted in place, so its values no longer line up with the draws of the other
      // measures afterwards.
      const Estimate e = estimate((*y)[static_cast<std::size_t>(m)], z);
      // Rounded to 32 bits once, so that the printed and the returned estimate are the same
      // number.
      const vd::R4 bm = e.mean;
      BM[m] = bm.value();
      BLCL[m] = e.lower;
      BUCL[m] = e.upper;
      if (m == 0) {
        out.write("(3X,'** ',A72,/,/,6X,'No. of Species =',I4,'    No. of Individuals =',I6,/,2X,68(1H-),/,/,3X,A33,' Bootstrap Estimate =',F9.3,/,6X,I2,'% Confidence Limits:',/,9X,'Lower confidence limit =',F9.3,/,9X,'Upper confidence limit =',F9.3,/,2X,68(1H-))",
                  title, speciesGiven, *N, kNames[m], bm, kLevel[level], e.lower, e.upper);
      } else {
        out.write("(5X,/,3X,A48,/,6X,'Bootstrap Estimate =',F16.3,/,6X,I2,'% Confidence Limits:',/,9X,'Lower confidence limit =',F9.3,/,9X,'Upper confidence limit =',F9.3,/,2X,68(1H-))",
                  kNames[m], bm, kLevel[level], e.lower, e.upper);
      }
    }
    out.write("(/,4X,'(Bias-adjusted confidence limits)')");
    out.write(kRule);
  });
}
