// Rarefaction (Eqs. 12.1 and 12.2). Species i is absent from a subsample of n individuals
// with probability P(i) = C(N - Ni, n) / C(N, n), and species i and j both with
// P2 = C(N - Ni - Nj, n) / C(N, n); E(S_n) = S - sum P(i) and
// var(S_n) = sum P(i) (1 - P(i)) + 2 sum over pairs (P2 - P(i) P(j)).
//
// Binomial coefficients are never formed: each probability is the exponential of a sum of
// log-factorials from a table built for this call's N, so N in the millions cannot
// overflow. A probability whose coefficient is zero (fewer than n individuals left once
// the species are taken out) is 0, so n = N - 1 leaves S - f1/N species, and n = N
// leaves all S with variance 0. The probabilities and their sums are doubles, since the
// variance is a sum of many terms that cancel (550 species of one individual each have
// none): in 32 bits it kept a few tenths of rounding. The results are rounded to 32 bits
// when stored.
#include "SUBSAMSP.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kExtent = 550;                 // species, sample sizes, results
constexpr std::int32_t kMaxIndividuals = 2600000;

constexpr const char* kRule = "(2X,68(1H=))";

// ln k! for k = 0..N.
std::vector<double> logFactorials(std::int32_t n) {
  std::vector<double> afac(static_cast<std::size_t>(n) + 1, 0.0);
  for (std::int32_t k = 1; k <= n; ++k)
    afac[static_cast<std::size_t>(k)] = afac[static_cast<std::size_t>(k - 1)] + std::log(static_cast<double>(k));
  return afac;
}

// Sorts counts[0..s-1] into descending order by exchange; equal counts are not exchanged.
void sortDescending(std::int32_t* counts, int s) {
  for (int i = 0; i < s - 1; ++i) {
    std::int32_t t = counts[i];
    for (int j = i + 1; j < s; ++j) {
      if (t < counts[j]) {
        counts[i] = counts[j];
        counts[j] = t;
        t = counts[i];
      }
    }
  }
}

// The rarefaction sums of one sample against the log-factorial table of its N.
class Rarefaction {
 public:
  Rarefaction(const std::vector<double>& afac, std::int32_t total, const std::int32_t* counts, int species)
      : afac_(afac), total_(total), counts_(counts), species_(species) {}

  struct Result {
    R4 expected, variance, sd;
  };

  Result at(std::int64_t n) {
    double sm = 0.0, var = 0.0;
    for (int i = 0; i < species_; ++i) {
      absent_[static_cast<std::size_t>(i)] = 0.0;
      possible_[static_cast<std::size_t>(i)] = false;
      const std::int64_t left = static_cast<std::int64_t>(total_) - counts_[i];
      if (!drawable(left, n)) continue;
      const double p = probability(left, n);
      absent_[static_cast<std::size_t>(i)] = p;
      possible_[static_cast<std::size_t>(i)] = true;
      sm += p;
      var += (1.0 - p) * p;
    }
    // A species that cannot be absent cannot be absent with another either: its pairs add
    // nothing, and with counts in descending order those species come first.
    for (Joint& e : joint_) e.left = -1;
    for (int i = 0; i < species_ - 1; ++i) {
      if (!possible_[static_cast<std::size_t>(i)]) continue;
      const double pi = absent_[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < species_; ++j) {
        const std::int64_t left = static_cast<std::int64_t>(total_) - counts_[i] - counts_[j];
        double p2 = 0.0;
        if (drawable(left, n)) {
          // Pairs of the same total share their joint probability.
          Joint& e = joint_[static_cast<std::size_t>(left) % joint_.size()];
          if (e.left != left) {
            e.left = left;
            e.p2 = probability(left, n);
          }
          p2 = e.p2;
        }
        var += 2.0 * (static_cast<double>(p2) - pi * static_cast<double>(absent_[static_cast<std::size_t>(j)]));
      }
    }
    Result r;
    r.sd = std::sqrt(std::fabs(var));
    r.expected = static_cast<double>(species_) - sm;
    r.variance = var;
    return r;
  }

 private:
  // True when n individuals can be drawn from `left` and every index lies in the table.
  bool drawable(std::int64_t left, std::int64_t n) const { return left <= total_ && left - n >= 0; }

  // C(left, n) / C(N, n), from the log-factorials.
  double probability(std::int64_t left, std::int64_t n) const {
    const auto at = [&](std::int64_t k) { return afac_[static_cast<std::size_t>(k)]; };
    return std::exp(at(left) - at(left - n) + at(total_ - n) - at(total_));
  }

  const std::vector<double>& afac_;
  std::int32_t total_;
  const std::int32_t* counts_;
  int species_;
  std::array<double, kExtent> absent_{};
  std::array<bool, kExtent> possible_{};
  // Joint absence probabilities of this n by the individuals left, in a direct-mapped cache.
  struct Joint {
    std::int64_t left = -1;
    double p2 = 0.0;
  };
  std::array<Joint, 4096> joint_{};
};

}  // namespace

VERDALIS_ENGINE_ENTRY SUBSAMSP(const char* FILEZ, float* ZN, float* ZNS, std::int32_t* NN, std::int32_t* INTS,
                               float* SM2, float* VAR2, float* SD2, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    for (int k = 0; k < kExtent; ++k) SM2[k] = VAR2[k] = SD2[k] = 0.0f;
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'RAREFACTION METHOD OF SPECIES RICHNESS ESTIMATION',/,4X,' (Program SUBSAMSP, Version 7.2)',/,2X)");

    const std::int32_t total = vd::nint(*ZN);
    const std::int32_t species = vd::boundedCount(vd::nint(*ZNS), kExtent);
    sortDescending(NN, species);

    out.write(kRule);
    out.write("(/,2X,'** ',A72,'**',/,2X)", title);
    out.write("(/,2X,'Total No. Indiv. in sample = ',I7,/,2X,'Total No. of Species in sample = ',I4)", total, species);
    out.write("(/,2X,'No. Indiv. in each Species in descending order',/,/,1(2X,8I9))", vd::run(NN, species));
    if (total < 1 || total > kMaxIndividuals) {
      out.write("(/,2X,'Total No. Indiv. must be from 1 to 2,600,000 - no estimates computed.',/)");
      out.write(kRule);
      return;
    }

    const std::vector<double> afac = logFactorials(total);
    Rarefaction rarefaction(afac, total, NN, species);
    out.write(kRule);
    out.write("(/,2X,'NO. OF',8X,'EXPECTED NO.',3X,'VARIANCE',5X,'STANDARD',/,2X,'INDIVIDUALS',3X,'OF SPECIES',5X,'(Eq. 12.2)',3X,'DEVIATION',/,13X,3X,'(Eq. 12.1)',5X,'          ',/,2X)");
    for (int k = 0; k < kExtent; ++k) {
      const std::int32_t n = INTS[k];
      if (n < 1) break;
      const Rarefaction::Result r = rarefaction.at(n);
      SM2[k] = r.expected.value();
      VAR2[k] = r.variance.value();
      SD2[k] = r.sd.value();
      out.write("(2X,I8,1X,3F15.4)", n, r.expected, r.variance, r.sd);
    }
    out.write(kRule);
  });
}
