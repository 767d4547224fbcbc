#include "number_format.h"
#include "number_read.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace vp {
namespace {

constexpr int kFixedPrecision = 7;  // significant digits of the fixed and number forms

// A decimal value: 0.d1d2d3... is not used; the value is d1.d2d3... x 10^exp.
struct Decimal {
  std::string digits;  // no leading zero; empty means zero
  int exp = 0;
  bool isZero() const { return digits.empty(); }
  // The digit that stands for 10^power.
  char digitAt(int power) const {
    const int i = exp - power;
    return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(i)] : '0';
  }
};

// Digits of a positive finite value's scientific text as written by to_chars.
Decimal fromScientific(const char* first, const char* last) {
  Decimal d;
  const char* e = std::find(first, last, 'e');
  d.digits.reserve(static_cast<size_t>(e - first));
  for (const char* p = first; p < e; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  int exp = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), last, exp);
  d.exp = exp;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exp = 0;
  return d;
}

// Every digit of |v| (a double has at most 767 significant decimal digits).
Decimal exactDigits(double v) {
  if (v == 0) return {};
  char buf[800];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 766);
  return fromScientific(buf, r.ptr);
}

// The forms below keep at most 30 significant digits and decide the rounding by the
// digit after the last one kept: only the first kExactDigits digits of a value count.
constexpr int kExactDigits = 31;
constexpr int kLeadingDigits = 40;

// An upper bound of the number of significant decimal digits of |v| written out in full:
// |v| = m 2^e with m odd is an integer when e >= 0, and m 5^-e / 10^-e otherwise.
int significantDigitsBound(double v) {
  int binaryExp = 0;
  const double fraction = std::frexp(std::fabs(v), &binaryExp);
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int e = binaryExp - 53;
  while (m != 0 && (m & 1u) == 0) {
    m >>= 1;
    ++e;
  }
  int bits = 0;
  for (std::uint64_t t = m; t != 0; t >>= 1) ++bits;
  if (e >= 0) return static_cast<int>((bits + e) * 0.30103) + 2;
  return static_cast<int>(bits * 0.30103 + (-e) * 0.69898) + 2;
}

// The leading digits of |v|, the first kExactDigits of them exact: what exactDigits
// gives for every rounding made here, without writing out hundreds of digits. The value
// is written to kLeadingDigits digits, rounded at the last; a carry of that rounding stops
// at the first digit that is not a 9 and leaves only zeros behind it, so a digit other
// than 0 past the first kExactDigits shows that those are exact. A value with no more
// digits than that in full is written exactly. Anything else (a run of nines or zeros
// there, about one value in a billion) takes every digit.
Decimal leadingDigits(double v) {
  if (v == 0) return {};
  char buf[64];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kLeadingDigits - 1);
  // buf holds "d.ddd...de+xx": digit i (from 0) is at buf[i + 1] for i >= 1.
  for (int i = kExactDigits; i < kLeadingDigits; ++i)
    if (buf[i + 1] != '0') return fromScientific(buf, r.ptr);
  if (significantDigitsBound(v) <= kLeadingDigits) return fromScientific(buf, r.ptr);
  return exactDigits(v);
}

// Keeps `keep` significant digits, rounding halves away from zero on the exact digits.
Decimal roundTo(Decimal d, int keep) {
  if (d.isZero() || keep >= static_cast<int>(d.digits.size())) return d;
  if (keep < 0) return {};
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    for (; i >= 0; --i) {
      if (d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
      } else {
        ++d.digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) {  // carried out of the first digit (or nothing was kept)
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exp = 0;
  return d;
}

// A number's text built in place, made into a QString once: no growing string per digit.
class Latin1Text {
 public:
  void add(char c) {
    if (size_ < sizeof buf_) buf_[size_++] = c;
  }
  void add(const char* text) {
    while (*text) add(*text++);
  }
  QString text() const { return QString::fromLatin1(buf_, static_cast<qsizetype>(size_)); }

 private:
  char buf_[128];  // the longest form: a sign, 30 digits, 10 separators, a point, 30 decimals
  size_t size_ = 0;
};

void addExponent(Latin1Text& s, int exp) {
  s.add(exp < 0 ? "E-" : "E+");
  char digits[8];
  const auto r = std::to_chars(digits, digits + sizeof digits, std::abs(exp));
  if (r.ptr - digits < 2) s.add('0');
  for (const char* p = digits; p < r.ptr; ++p) s.add(*p);
}

// d1.d2...dn E+xx with `mantissaDigits` digits (0: as many as the value has).
QString exponentForm(bool negative, const Decimal& d, int mantissaDigits) {
  Latin1Text s;
  if (negative) s.add('-');
  const int n = std::max(mantissaDigits, static_cast<int>(d.digits.size()));
  s.add(d.digits.empty() ? '0' : d.digits[0]);
  if (n > 1) {
    s.add('.');
    for (int i = 1; i < n; ++i) s.add(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
  }
  addExponent(s, d.exp);
  return s.text();
}

QString special(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

QString fixedOrNumber(double v, int decimals, bool grouped, int precision = kFixedPrecision) {
  if (!std::isfinite(v)) return special(v);
  decimals = std::clamp(decimals, 0, 30);
  precision = std::clamp(precision, 1, 30);
  const bool negative = std::signbit(v);
  const Decimal exact = leadingDigits(v);
  // One rounding, at the coarser of the last significant digit kept and the last decimal.
  const Decimal r = roundTo(exact, std::min(precision, exact.exp + 1 + decimals));
  if (!r.isZero() && r.exp >= precision) return exponentForm(negative, roundTo(exact, precision), precision);

  Latin1Text s;
  if (negative && !r.isZero()) s.add('-');
  const int top = (r.isZero() || r.exp < 0) ? 0 : r.exp;
  for (int p = top; p >= 0; --p) {
    s.add(r.digitAt(p));
    if (grouped && p > 0 && p % 3 == 0) s.add(',');
  }
  if (decimals > 0) {
    s.add('.');
    for (int p = -1; p >= -decimals; --p) s.add(r.digitAt(p));
  }
  return s.text();
}

}  // namespace

namespace {

// The fewest significant digits (at most `cap`) whose text, rounded from v, reads back as
// v; plain from 1E-5 to below 1E15, else in the exponent form. No text shorter than the
// shortest that reads back as v can, so the search starts at that length.
QString shortestForm(double v, int cap) {
  if (!std::isfinite(v)) return special(v);
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific).ptr;
  int shortest = 0;
  for (const char* p = buf; p < end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') ++shortest;
  for (int p = std::clamp(shortest, 1, cap); p <= cap; ++p) {
    end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, p - 1).ptr;
    double back = 0;
    std::from_chars(buf, end, back);
    if (back == std::fabs(v)) break;
  }
  const Decimal d = fromScientific(buf, end);
  const bool negative = v < 0;
  if (d.exp < -5 || d.exp >= 15) return exponentForm(negative, d, 0);
  Latin1Text s;
  if (negative) s.add('-');
  const int top = std::max(d.exp, 0);
  for (int p = top; p >= 0; --p) s.add(d.digitAt(p));
  const int last = d.exp - static_cast<int>(d.digits.size()) + 1;  // power of the last digit
  if (last < 0) {
    s.add('.');
    for (int p = -1; p >= last; --p) s.add(d.digitAt(p));
  }
  return s.text();
}

}  // namespace

QString generalForm(double v) { return shortestForm(v, 15); }

// 17 significant digits read back as any double.
QString exactForm(double v) { return shortestForm(v, 17); }

QString fixedForm(double v, int decimals) { return fixedOrNumber(v, decimals, false); }

QString fixedForm(double v, int decimals, int significant) {
  return fixedOrNumber(v, decimals, false, significant);
}

QString loadedRealForm(double v, int decimals) { return loadedRealForm(v, decimals, kFixedPrecision); }

QString loadedRealForm(double v, int decimals, int significant) {
  const QString fixed = fixedForm(v, decimals, significant);
  if (v == 0.0 || !std::isfinite(v)) return fixed;
  // The column's form only where it gives the value back: a loaded value is never
  // rounded away (2.664 stays 2.664 in a column of 2 decimals, 0.004 is not 0.00).
  const auto back = parseRealNumber(fixed);
  return back && *back == v ? fixed : exactForm(v);
}

QString resultForm(double v, const QString& text) {
  if (v == 0.0 || !std::isfinite(v)) return text;
  for (QChar c : text)
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return text;
  // Rounded at 7 significant digits, then the fewest of them that give that back: in the
  // general form while it runs to no more than kMostSmallDecimals decimals, else in the
  // exponent form.
  char buf[32];
  const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 6).ptr;
  double rounded = 0;
  std::from_chars(buf, end, rounded);
  const QString general = generalForm(v < 0 ? -rounded : rounded);
  const qsizetype point = general.indexOf(u'.');
  if (general.contains(u'E') || point < 0 || general.size() - point - 1 <= kMostSmallDecimals) return general;
  end = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::scientific).ptr;
  return exponentForm(v < 0, fromScientific(buf, end), 0);
}

QString numberForm(double v, int decimals) { return fixedOrNumber(v, decimals, true); }

QString numberForm(double v, int decimals, int significant) {
  return fixedOrNumber(v, decimals, true, significant);
}

QString patternForm(double v, const QString& pattern) {
  const qsizetype point = pattern.indexOf(u'.');
  const QString whole = point < 0 ? pattern : pattern.left(point);
  const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
  const int shown = static_cast<int>(fraction.count(u'0'));
  const int decimals = std::min(30, shown + static_cast<int>(fraction.count(u'#')));
  QString s = fixedOrNumber(v, decimals, whole.contains(u','));
  if (!std::isfinite(v) || s.contains(u'E') || decimals == shown) return s;
  // Drop the optional trailing zeros, then a point with nothing after it.
  qsizetype keep = s.size() - (decimals - shown);
  while (s.size() > keep && s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

QString wideExponentForm(double v) {
  constexpr int kWidth = 23;
  constexpr int kDigits = 15;
  if (!std::isfinite(v)) return special(v).rightJustified(kWidth, u' ');
  const Decimal d = roundTo(leadingDigits(v), kDigits);
  QString s = (std::signbit(v) && !d.isZero()) ? QStringLiteral("-") : QString();
  s += QChar::fromLatin1(d.digitAt(d.exp));
  s += u'.';
  for (int p = d.exp - 1; p > d.exp - kDigits; --p) s += QChar::fromLatin1(d.digitAt(p));
  s += d.exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
  s += QString::number(std::abs(d.exp)).rightJustified(4, u'0');
  return s.rightJustified(kWidth, u' ');
}

}  // namespace vp
