/*
 * Turns the text of fields, cells and file lines into numbers, and builds the messages shown when
 * that fails. Two templates, wholeNumber and realNumber, hold the syntax once for both UTF-16 and
 * byte views; the public parse functions only choose the view type. The lenient readers replace a
 * failed parse with 0, the strict ones turn it into a message, and the cell readers into a thrown
 * CellConversionError. Nothing is kept between calls.
 */
#include "number_read.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace vp {
namespace {

// The texts are read through their code units: UTF-16 of a QString, or the bytes of a
// file line (where a byte above 127 is never a digit, a sign or a mark).
inline char16_t unit(QStringView t, qsizetype i) { return t[i].unicode(); }
// The cast through unsigned char keeps byte 0xE9 at 233; where char is signed, a direct conversion
// would give 0xFFE9.
inline char16_t unit(std::string_view t, size_t i) { return static_cast<unsigned char>(t[i]); }
inline QStringView slice(QStringView t, size_t b, size_t n) { return t.mid(qsizetype(b), qsizetype(n)); }
inline std::string_view slice(std::string_view t, size_t b, size_t n) { return t.substr(b, n); }

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Returns a view into the caller's text, not a copy, so it is valid only as long as that text. A
// blank text gives an empty view, since e stops at b.
template <typename View>
View trimmed(View t) {
  size_t b = 0, e = static_cast<size_t>(t.size());
  while (b < e && isBlank(unit(t, b))) ++b;
  while (e > b && isBlank(unit(t, e - 1))) --e;
  return slice(t, b, e - b);
}

template <typename View>
std::optional<qint64> wholeNumber(View text) {
  const View t = trimmed(text);
  const size_t n = static_cast<size_t>(t.size());
  size_t i = 0;
  bool negative = false;
  if (i < n && (unit(t, i) == u'+' || unit(t, i) == u'-')) negative = unit(t, i++) == u'-';
  if (i >= n) return std::nullopt;
  // Accumulate as a negative number so that the most negative 64-bit value fits.
  constexpr qint64 lowest = std::numeric_limits<qint64>::min();
  qint64 acc = 0;
  for (; i < n; ++i) {
    if (!isDigit(unit(t, i))) return std::nullopt;
    const int d = unit(t, i) - u'0';
    // Tested before multiplying, as signed overflow is undefined. Division truncates toward zero:
    // with acc at -922337203685477580, a digit 8 passes and lands exactly on the lowest value,
    // while 9 makes the limit -922337203685477579 and fails.
    if (acc < (lowest + d) / 10) return std::nullopt;
    acc = acc * 10 - d;
  }
  if (!negative) {
    // The lowest value has no positive counterpart in 64 bits, so "9223372036854775808" without a
    // minus is refused here.
    if (acc == lowest) return std::nullopt;
    acc = -acc;
  }
  return acc;
}

// The ASCII copy of a number's text that std::from_chars reads: on the stack for the
// texts of files and fields, on the heap only for longer ones.
class AsciiCopy {
 public:
  // The capacity must cover every later push_back, because the stack path does not check bounds;
  // realNumber passes the text length and pushes at most one character per unit read. A null data_
  // selects the heap string.
  explicit AsciiCopy(size_t capacity) {
    if (capacity > sizeof small_) {
      large_.reserve(capacity);
      data_ = nullptr;
    }
  }
  void push_back(char c) {
    if (data_) data_[size_++] = c;
    else large_.push_back(c);
  }
  const char* begin() const { return data_ ? data_ : large_.data(); }
  const char* end() const { return begin() + (data_ ? size_ : large_.size()); }

 private:
  char small_[96];
  char* data_ = small_;
  size_t size_ = 0;
  std::string large_;
};

template <typename View>
std::optional<double> realNumber(View text) {
  const View t = trimmed(text);
  const size_t n = static_cast<size_t>(t.size());
  // Check the syntax by hand and remember where the parts are; the conversion itself
  // is std::from_chars, which is exact and ignores the locale.
  AsciiCopy ascii(n);
  size_t i = 0;
  bool negative = false;
  if (i < n && (unit(t, i) == u'+' || unit(t, i) == u'-')) {
    negative = unit(t, i) == u'-';
    // A plus sign is left out of the copy, since std::from_chars does not accept one in front of a
    // number.
    if (negative) ascii.push_back('-');
    ++i;
  }
  // Decimal order of the first nonzero mantissa digit, counted before the exponent:
  // "123" -> 2, "0.05" -> -2. Only needed to tell an underflow from an overflow.
  qint64 order = 0;
  bool nonzero = false;
  size_t intDigits = 0, fracDigits = 0;
  for (; i < n && isDigit(unit(t, i)); ++i, ++intDigits) {
    ascii.push_back(static_cast<char>(unit(t, i)));
    if (nonzero) ++order;
    else if (unit(t, i) != u'0') nonzero = true;
  }
  if (i < n && unit(t, i) == u'.') {
    ascii.push_back('.');
    ++i;
    for (; i < n && isDigit(unit(t, i)); ++i, ++fracDigits) {
      ascii.push_back(static_cast<char>(unit(t, i)));
      if (!nonzero) {
        --order;
        if (unit(t, i) != u'0') nonzero = true;
      }
    }
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  qint64 exponent = 0;
  if (i < n && (unit(t, i) == u'e' || unit(t, i) == u'E')) {
    ascii.push_back('e');
    ++i;
    bool expNegative = false;
    if (i < n && (unit(t, i) == u'+' || unit(t, i) == u'-')) {
      expNegative = unit(t, i) == u'-';
      if (expNegative) ascii.push_back('-');
      ++i;
    }
    size_t expDigits = 0;
    for (; i < n && isDigit(unit(t, i)); ++i, ++expDigits) {
      ascii.push_back(static_cast<char>(unit(t, i)));
      // Stops growing once it reaches 1e9, so a long row of exponent digits cannot overflow the
      // 64-bit count.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (unit(t, i) - u'0');
    }
    if (expDigits == 0) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;
  // An all-zero mantissa is zero whatever its exponent, and returning here also turns "-0" into
  // plain 0.
  if (!nonzero) return 0.0;

  double value = 0;
  const auto r = std::from_chars(ascii.begin(), ascii.end(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // std::from_chars reports both ends of the range with one error code, so the decimal order
    // tells them apart: "0.05e-400" gives -2 - 400 = -402 and reads as 0, while "12e400" gives 401
    // and fails.
    if (order + exponent < 0) return 0.0;  // too small to tell from zero
    return std::nullopt;                   // too large for a double
  }
  if (r.ec != std::errc() || r.ptr != ascii.end() || !std::isfinite(value)) return std::nullopt;
  if (value == 0) value = 0.0;  // no negative zero
  return value;
}

}  // namespace

std::optional<qint64> parseWholeNumber(QStringView text) { return wholeNumber(text); }
std::optional<qint64> parseWholeNumber(std::string_view bytes) { return wholeNumber(bytes); }
std::optional<double> parseRealNumber(QStringView text) { return realNumber(text); }
std::optional<double> parseRealNumber(std::string_view bytes) { return realNumber(bytes); }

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
  // NaN needs its own test: both range comparisons below are false for it, and it would reach the
  // cast, which is undefined for NaN.
  if (std::isnan(v)) return {0, false};
  const double r = std::round(v);  // halves away from zero
  // The limits are tested after rounding, so 2147483647.4 still fits while 2147483647.5 becomes
  // 2147483648 and is clamped.
  if (r < -2147483648.0) return {std::numeric_limits<qint32>::min(), false};
  if (r > 2147483647.0) return {std::numeric_limits<qint32>::max(), false};
  return {static_cast<qint32>(r), true};
}

QString beyond32BitsMessage(const QString& where, const QString& text) {
  const QString t = text.trimmed();
  const QString holds = where.isEmpty() ? t + QStringLiteral(" is") : where + QStringLiteral(" holds ") + t + u',';
  // The leading minus alone picks the wording, so callers must pass a text already known to be out
  // of range.
  if (t.startsWith(u'-'))
    return QStringLiteral("%1 less than the smallest whole number the program takes (%2).")
        .arg(holds)
        .arg(std::numeric_limits<qint32>::min());
  return QStringLiteral("%1 more than the largest whole number the program takes (%2).")
      .arg(holds)
      .arg(std::numeric_limits<qint32>::max());
}

QString notANumberMessage(const QString& where, const QString& text, NumberKind kind) {
  const QString number = kind == NumberKind::Whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
  if (text.trimmed().isEmpty())
    return where.isEmpty() ? QStringLiteral("A value is empty; it needs %1.").arg(number)
                           : QStringLiteral("%1 is empty; it needs %2.").arg(where, number);
  // The text is parsed as a real so that numbers past 64 bits and forms such as "3e9" are
  // recognised too; "2.5" fails the trunc test and gets the ordinary message.
  if (kind == NumberKind::Whole) {
    // A whole number the 32-bit range does not hold is named as such, not as no number.
    if (const auto v = parseRealNumber(text); v && std::trunc(*v) == *v && !roundToInt32(*v).inRange)
      return beyond32BitsMessage(where, text);
    return where.isEmpty() ? QStringLiteral("'%1' is not a whole number.").arg(text)
                           : QStringLiteral("%1 must be a whole number ('%2' is not).").arg(where, text);
  }
  return where.isEmpty() ? QStringLiteral("'%1' is not a number.").arg(text)
                         : QStringLiteral("%1: '%2' is not a number.").arg(where, text);
}

CellConversionError::CellConversionError(NumberKind kind, const QString& text, const QString& where)
    : std::runtime_error(notANumberMessage(where, text, kind).toStdString()),
      kind_(kind),
      text_(text),
      where_(where),
      message_(notANumberMessage(where, text, kind)) {}

// Builds a new error because the message depends on the place; a place already named is kept.
CellConversionError CellConversionError::at(const QString& where) const {
  return where_.isEmpty() ? CellConversionError(kind_, text_, where) : *this;
}

Conversion<qint64> strictInt64(QStringView text) {
  if (auto v = parseWholeNumber(text)) return {true, *v, {}};
  return {false, 0, notANumberMessage(QString(), text.toString(), NumberKind::Whole)};
}

Conversion<qint32> strictInt32(QStringView text) {
  if (auto v = parseWholeNumber(text)) {
    const Int32Value n = narrowToInt32(*v);
    if (n.inRange) return {true, n.value, {}};
  }
  // Reached both for bad syntax and for a whole number outside 32 bits; notANumberMessage works
  // out which from the text.
  return {false, 0, notANumberMessage(QString(), text.toString(), NumberKind::Whole)};
}

Conversion<double> strictReal(QStringView text) {
  if (auto v = parseRealNumber(text)) return {true, *v, {}};
  return {false, 0.0, notANumberMessage(QString(), text.toString(), NumberKind::Real)};
}

int strictCellInt(const QString& text, const QString& where) {
  const auto v = strictInt32(text);
  // The error inside v names no place, so the exception composes its message afresh with `where`.
  if (!v) throw CellConversionError(NumberKind::Whole, text, where);
  return v.value;
}

double strictCellReal(const QString& text, const QString& where) {
  const auto v = strictReal(text);
  if (!v) throw CellConversionError(NumberKind::Real, text, where);
  return v.value;
}

}  // namespace vp
