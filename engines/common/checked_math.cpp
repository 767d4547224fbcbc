#include "checked_math.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "notice.h"

namespace vd {
namespace {

enum Fn { kSqrt, kLog, kLog10, kAsin, kAcos, kPow, kCount };
bool g_noticed[kCount] = {};

void domainNotice(Fn fn, const char* name, double x) {
  if (g_noticed[fn]) return;
  g_noticed[fn] = true;
  char text[160];
  std::snprintf(text, sizeof text, "Argument out of range in function %s: %.9g.\r\rThe computation goes on; results that depend on it are shown as NaN or Inf.", name, x);
  notice(NoticeKind::Information, "Numerical problem", text);
}

}  // namespace

void resetDomainNotices() {
  for (bool& b : g_noticed) b = false;
}

double csqrt(double x) {
  if (x < 0) domainNotice(kSqrt, "SQRT", x);
  return std::sqrt(x);
}

double clog(double x) {
  if (x <= 0) domainNotice(kLog, "LOG", x);
  return std::log(x);
}

double clog10(double x) {
  if (x <= 0) domainNotice(kLog10, "LOG10", x);
  return std::log10(x);
}

double casin(double x) {
  if (x < -1.0 || x > 1.0) domainNotice(kAsin, "ASIN", x);
  return std::asin(x);
}

double cacos(double x) {
  if (x < -1.0 || x > 1.0) domainNotice(kAcos, "ACOS", x);
  return std::acos(x);
}

double cpow(double base, double exponent) {
  if (base < 0 && exponent != std::trunc(exponent)) domainNotice(kPow, "POWER", base);
  return std::pow(base, exponent);
}

}  // namespace vd
