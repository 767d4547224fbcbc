#include "negbin.h"

#include "checked_math.h"
#include "real32.h"

namespace vd {

void NEGBIN(std::int32_t ncl, std::int32_t n, float xbar, float k, float* fn) {
  if (ncl < 1 || fn == nullptr) return;
  const R4 an = static_cast<double>(n);
  const double x = xbar;
  const double kk = k;
  if (ncl == 1) {  // one class holds the whole sample
    fn[0] = an.value();
    return;
  }
  // First term: n / (mean/k + 1)^k; then the recurrence
  // P(i) = (k + i - 1) / i * mean / (mean + k) * P(i - 1), each term stored in 32 bits.
  fn[0] = R4(an / cpow(x / kk + 1.0, kk)).value();
  R4 sfn = fn[0];
  for (std::int32_t i = 2; i <= ncl - 1; ++i) {
    const double im1 = static_cast<double>(i - 1);
    fn[i - 1] = R4((kk + im1 - 1.0) * static_cast<double>(fn[i - 2]) * x / (x + kk) / im1).value();
    sfn += fn[i - 1];
  }
  fn[ncl - 1] = R4(an - sfn).value();
}

}  // namespace vd
