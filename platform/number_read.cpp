#include "number_read.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vp {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView t) {
  qsizetype b = 0, e = t.size();
  while (b < e && isBlank(t[b])) ++b;
  while (e > b && isBlank(t[e - 1])) --e;
  return t.mid(b, e - b);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<qint64> parseWholeNumber(QStringView text) {
  const QStringView t = trimmed(text);
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  if (i >= t.size()) return std::nullopt;
  // Accumulate as a negative number so that the most negative 64-bit value fits.
  constexpr qint64 lowest = std::numeric_limits<qint64>::min();
  qint64 acc = 0;
  for (; i < t.size(); ++i) {
    if (!isDigit(t[i])) return std::nullopt;
    const int d = t[i].unicode() - u'0';
    if (acc < (lowest + d) / 10) return std::nullopt;
    acc = acc * 10 - d;
  }
  if (!negative) {
    if (acc == lowest) return std::nullopt;
    acc = -acc;
  }
  return acc;
}

std::optional<double> parseRealNumber(QStringView text) {
  const QStringView t = trimmed(text);
  // Check the syntax by hand and remember where the parts are; the conversion itself
  // is std::from_chars, which is exact and ignores the locale.
  std::string ascii;
  ascii.reserve(static_cast<size_t>(t.size()));
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
    negative = t[i] == u'-';
    if (negative) ascii.push_back('-');
    ++i;
  }
  // Decimal order of the first nonzero mantissa digit, counted before the exponent:
  // "123" -> 2, "0.05" -> -2. Only needed to tell an underflow from an overflow.
  qint64 order = 0;
  bool nonzero = false;
  qsizetype intDigits = 0, fracDigits = 0;
  for (; i < t.size() && isDigit(t[i]); ++i, ++intDigits) {
    ascii.push_back(static_cast<char>(t[i].unicode()));
    if (nonzero) ++order;
    else if (t[i] != u'0') nonzero = true;
  }
  if (i < t.size() && t[i] == u'.') {
    ascii.push_back('.');
    ++i;
    for (; i < t.size() && isDigit(t[i]); ++i, ++fracDigits) {
      ascii.push_back(static_cast<char>(t[i].unicode()));
      if (!nonzero) {
        --order;
        if (t[i] != u'0') nonzero = true;
      }
    }
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  qint64 exponent = 0;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    bool expNegative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
      expNegative = t[i] == u'-';
      if (expNegative) ascii.push_back('-');
      ++i;
    }
    qsizetype expDigits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits) {
      ascii.push_back(static_cast<char>(t[i].unicode()));
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (t[i].unicode() - u'0');
    }
    if (expDigits == 0) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != t.size()) return std::nullopt;
  if (!nonzero) return 0.0;

  double value = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    if (order + exponent < 0) return 0.0;  // too small to tell from zero
    return std::nullopt;                   // too large for a double
  }
  if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size() || !std::isfinite(value))
    return std::nullopt;
  if (value == 0) value = 0.0;  // no negative zero
  return value;
}

qint64 lenientWholeNumber(QStringView text) { return parseWholeNumber(text).value_or(0); }

double lenientRealNumber(QStringView text) { return parseRealNumber(text).value_or(0.0); }

Int32Value narrowToInt32(qint64 v) {
  constexpr qint64 lo = std::numeric_limits<qint32>::min();
  constexpr qint64 hi = std::numeric_limits<qint32>::max();
  if (v < lo) return {static_cast<qint32>(lo), false};
  if (v > hi) return {static_cast<qint32>(hi), false};
  return {static_cast<qint32>(v), true};
}

Int32Value roundToInt32(double v) {
  if (std::isnan(v)) return {0, false};
  const double r = std::round(v);  // halves away from zero
  if (r < -2147483648.0) return {std::numeric_limits<qint32>::min(), false};
  if (r > 2147483647.0) return {std::numeric_limits<qint32>::max(), false};
  return {static_cast<qint32>(r), true};
}

QString notValidIntegerMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString notValidRealMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

Conversion<qint64> strictInt64(QStringView text) {
  if (auto v = parseWholeNumber(text)) return {true, *v, {}};
  return {false, 0, notValidIntegerMessage(text.toString())};
}

Conversion<qint32> strictInt32(QStringView text) {
  if (auto v = parseWholeNumber(text)) {
    const Int32Value n = narrowToInt32(*v);
    if (n.inRange) return {true, n.value, {}};
  }
  return {false, 0, notValidIntegerMessage(text.toString())};
}

Conversion<double> strictReal(QStringView text) {
  if (auto v = parseRealNumber(text)) return {true, *v, {}};
  return {false, 0.0, notValidRealMessage(text.toString())};
}

int strictCellInt(const QString& text) {
  const auto v = strictInt32(text);
  if (!v) throw CellConversionError(v.error);
  return v.value;
}

double strictCellReal(const QString& text) {
  const auto v = strictReal(text);
  if (!v) throw CellConversionError(v.error);
  return v.value;
}

}  // namespace vp
