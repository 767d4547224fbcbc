#pragma once
// Made-up surveys of a chosen size for the regression and speed checks: raw distances
// spread like a half-normal detection curve, and frequency tables of the same shape.
// `S` is any call record with the entry's input fields (NGROUP, NTRAN, RLONG, RNUMOB,
// DIST, SEEMAX, RNOC, GRSIZE, FQ, NOC, NFLAT, BOUND).
#include <cmath>
#include <cstdint>
#include <vector>

namespace ltshape_surveys {

// Half-normal-looking distances on `ntran` transects of 100 m, n sightings in all.
template <class S>
void raw(S& s, int ntran, int n, std::int32_t nflat) {
  s.NGROUP = 1;
  s.NTRAN = ntran;
  s.NFLAT = nflat;
  for (int k = 0; k < ntran; ++k) {
    s.RLONG[k] = 100;
    s.RNUMOB[k] = static_cast<float>(n / ntran + (k < n % ntran ? 1 : 0));
  }
  for (int j = 0; j < n; ++j) {
    const double u = (j + 0.5) / n;
    const float d = static_cast<float>(20.0 * std::sqrt(-2.0 * std::log(1.0 - 0.95 * u)) / 2.45);
    s.DIST[j] = d;
    if (d > s.SEEMAX) s.SEEMAX = d;
  }
  s.BOUND = std::ceil(s.SEEMAX);
}

// A frequency table of `noc` classes of width 5 on `ntran` transects of 500 m, n
// sightings in all.
template <class S>
void grouped(S& s, int noc, int n, std::int32_t nflat, int ntran = 20) {
  s.NGROUP = 2;
  s.NOC = 0;
  s.NTRAN = ntran;
  s.NFLAT = nflat;
  std::vector<double> w(noc);
  double sum = 0;
  for (int i = 0; i < noc; ++i) sum += w[i] = std::exp(-0.5 * std::pow(3.0 * i / noc, 2));
  int given = 0;
  for (int i = 0; i < noc; ++i) {
    s.FQ[i] = static_cast<float>(i + 1 < noc ? std::floor(n * w[i] / sum) : n - given);
    given += static_cast<int>(s.FQ[i]);
  }
  for (int k = 0; k < ntran; ++k) {
    s.RLONG[k] = 500;
    s.RNUMOB[k] = static_cast<float>(n / ntran + (k < n % ntran ? 1 : 0));
  }
  s.RNOC = static_cast<float>(noc);
  s.GRSIZE = 5;
  s.BOUND = 5.0f * noc;
}

}  // namespace ltshape_surveys
