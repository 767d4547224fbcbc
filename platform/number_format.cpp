#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

QString exponentText(int exp) {
  QString s = exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
  const QString n = QString::number(std::abs(exp));
  if (n.size() < 2) s += u'0';
  return s + n;
}

// d1.d2...dn E+xx with `mantissaDigits` digits (0: as many as the value has).
QString exponentForm(bool negative, const Decimal& d, int mantissaDigits) {
  QString s = negative ? QStringLiteral("-") : QString();
  const int n = std::max(mantissaDigits, static_cast<int>(d.digits.size()));
  s += QChar::fromLatin1(d.digits.empty() ? '0' : d.digits[0]);
  if (n > 1) {
    s += u'.';
    for (int i = 1; i < n; ++i)
      s += QChar::fromLatin1(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
  }
  return s + exponentText(d.exp);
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
  const Decimal exact = exactDigits(v);
  // One rounding, at the coarser of the last significant digit kept and the last decimal.
  const Decimal r = roundTo(exact, std::min(precision, exact.exp + 1 + decimals));
  if (!r.isZero() && r.exp >= precision) return exponentForm(negative, roundTo(exact, precision), precision);

  QString s = (negative && !r.isZero()) ? QStringLiteral("-") : QString();
  const int top = (r.isZero() || r.exp < 0) ? 0 : r.exp;
  for (int p = top; p >= 0; --p) {
    s += QChar::fromLatin1(r.digitAt(p));
    if (grouped && p > 0 && p % 3 == 0) s += u',';
  }
  if (decimals > 0) {
    s += u'.';
    for (int p = -1; p >= -decimals; --p) s += QChar::fromLatin1(r.digitAt(p));
  }
  return s;
}

}  // namespace

QString generalForm(double v) {
  if (!std::isfinite(v)) return special(v);
  if (v == 0) return QStringLiteral("0");
  // The fewest significant digits (at most 15) whose text reads back as v.
  char buf[64];
  const char* end = buf;
  for (int p = 1; p <= 15; ++p) {
    end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, p - 1).ptr;
    double back = 0;
    std::from_chars(buf, end, back);
    if (back == std::fabs(v)) break;
  }
  const Decimal d = fromScientific(buf, end);
  const bool negative = v < 0;
  if (d.exp < -5 || d.exp >= 15) return exponentForm(negative, d, 0);
  QString s = negative ? QStringLiteral("-") : QString();
  const int top = std::max(d.exp, 0);
  for (int p = top; p >= 0; --p) s += QChar::fromLatin1(d.digitAt(p));
  const int last = d.exp - static_cast<int>(d.digits.size()) + 1;  // power of the last digit
  if (last < 0) {
    s += u'.';
    for (int p = -1; p >= last; --p) s += QChar::fromLatin1(d.digitAt(p));
  }
  return s;
}

QString fixedForm(double v, int decimals) { return fixedOrNumber(v, decimals, false); }

QString fixedForm(double v, int decimals, int significant) {
  return fixedOrNumber(v, decimals, false, significant);
}

QString loadedRealForm(double v, int decimals) { return loadedRealForm(v, decimals, kFixedPrecision); }

QString loadedRealForm(double v, int decimals, int significant) {
  const QString fixed = fixedForm(v, decimals, significant);
  if (v == 0.0 || !std::isfinite(v)) return fixed;
  for (QChar c : fixed)
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return fixed;
  return generalForm(v);
}

QString resultForm(double v, const QString& text) {
  if (v == 0.0 || !std::isfinite(v)) return text;
  for (QChar c : text)
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return text;
  char buf[32];
  const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6).ptr;
  double rounded = 0;
  std::from_chars(buf, end, rounded);
  return generalForm(rounded);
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
  const Decimal d = roundTo(exactDigits(v), kDigits);
  QString s = (std::signbit(v) && !d.isZero()) ? QStringLiteral("-") : QString();
  s += QChar::fromLatin1(d.digitAt(d.exp));
  s += u'.';
  for (int p = d.exp - 1; p > d.exp - kDigits; --p) s += QChar::fromLatin1(d.digitAt(p));
  s += d.exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
  s += QString::number(std::abs(d.exp)).rightJustified(4, u'0');
  return s.rightJustified(kWidth, u' ');
}

}  // namespace vp
