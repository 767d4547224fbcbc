/*
 * Wraps the standard square root, logarithm, arc and power functions so that an argument outside
 * the domain raises a notice before the result is formed. The wrappers share one policy and one
 * set of flags for notices already raised, both plain globals without locking. resetDomainNotices
 * clears both, so an engine has to call setDomainPolicy after it, not before.
 */
#include "checked_math.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "notice.h"

namespace vd {
namespace {

// kCount stays last: it sizes g_noticed, which the other values index.
enum Fn { kSqrt, kLog, kLog10, kAsin, kAcos, kPow, kCount };
bool g_noticed[kCount] = {};
DomainPolicy g_policy = DomainPolicy::Notify;

// The notice for an argument outside the domain; `magnitude` when the run goes on with
// the argument's absolute value.
void domainNotice(Fn fn, const char* name, double x, bool magnitude = false) {
  // Quiet returns before the flag is set, so a later change of policy can still raise the
  // function's first notice.
  if (g_policy == DomainPolicy::Quiet || g_noticed[fn]) return;
  g_noticed[fn] = true;
  char text[200];
  if (magnitude)
    std::snprintf(text, sizeof text, "Argument out of range in function %s: %.9g.\r\rThe computation goes on with the absolute value of the argument.", name, x);
  else
    std::snprintf(text, sizeof text, "Argument out of range in function %s: %.9g.\r\rThe computation goes on; results that depend on it are shown as NaN or Inf.", name, x);
  notice(NoticeKind::Information, "Numerical problem", text);
}

// A logarithm under the Magnitude rule: of |x|, with log 0 the most negative 32-bit real.
double magnitudeLog(Fn fn, const char* name, double x, double (*f)(double)) {
  domainNotice(fn, name, x, true);
  // Callers pass only x <= 0, so -x is the magnitude: -100 gives log10(100) = 2. Zero is caught
  // first, as its logarithm would be -Inf.
  return x == 0.0 ? -static_cast<double>(FLT_MAX) : f(-x);
}

double naturalLog(double x) { return std::log(x); }
double commonLog(double x) { return std::log10(x); }

}  // namespace

void setDomainPolicy(DomainPolicy policy) { g_policy = policy; }
DomainPolicy domainPolicy() { return g_policy; }

void resetDomainNotices() {
  for (bool& b : g_noticed) b = false;
  g_policy = DomainPolicy::Notify;
}

double csqrt(double x) {
  // NaN fails this comparison and passes through std::sqrt without a notice.
  if (x < 0) {
    if (g_policy == DomainPolicy::Magnitude) {
      domainNotice(kSqrt, "SQRT", x, true);
      return std::sqrt(-x);
    }
    domainNotice(kSqrt, "SQRT", x);
  }
  return std::sqrt(x);
}

double clog(double x) {
  if (x <= 0) {
    if (g_policy == DomainPolicy::Magnitude) return magnitudeLog(kLog, "LOG", x, naturalLog);
    domainNotice(kLog, "LOG", x);
  }
  return std::log(x);
}

double clog10(double x) {
  if (x <= 0) {
    if (g_policy == DomainPolicy::Magnitude) return magnitudeLog(kLog10, "LOG10", x, commonLog);
    domainNotice(kLog10, "LOG10", x);
  }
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
  if (exponent == 0.0) return 1.0;  // whatever the base, NaN included
  // A negative base is valid with a whole exponent, (-2)^3 = -8, but (-2)^0.5 is NaN and is
  // reported.
  if (base < 0 && exponent != std::trunc(exponent)) domainNotice(kPow, "POWER", base);
  return std::pow(base, exponent);
}

}  // namespace vd
