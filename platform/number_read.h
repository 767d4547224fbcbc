#pragma once
// Reading numbers from the texts of fields, table cells and input files.
//
// Syntax (the same everywhere; "." is always the decimal mark, whatever the locale):
//   whole number  [+|-]digits                               "12", "+5", "-007"
//   real number   [+|-]mantissa[(e|E)[+|-]digits]           "5", "5.", ".5", "-1.5E+03"
//                 where the mantissa has at least one digit: digits[.digits] or .digits
// Blanks and TABs around the text are ignored by the text conversions below (a cell
// holding " 5 " reads as 5). Everything else is not a number: "0x10", "$10", "5,3",
// "1 000", "NaN", "inf", "1e", an empty text.
//
// Range: a whole number must fit in 64 bits; a real must be finite (1e400 is not a
// number, while 1e-400 reads as 0). Values for 32-bit engine arguments go through
// narrowToInt32 / roundToInt32, which clamp and say so instead of wrapping around.
//
// Two flavours:
//   lenient  - the numeric fields: a text that is not a number reads as 0, never fails
//              (a whole-number field holding "3.5" reads as 0).
//   strict   - table cells before a run: a text that is not a number is a failure that
//              carries the message the window shows, e.g. "'abc' is not a valid integer
//              value"; a whole number outside the 32-bit range fails the same way.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <string_view>
#include <stdexcept>

namespace vp {

// The exact syntax above, without the lenient fallback. Blanks/TABs around are allowed.
std::optional<qint64> parseWholeNumber(QStringView text);
std::optional<double> parseRealNumber(QStringView text);
// The same for the bytes of a file (ASCII; any other byte is not part of a number).
std::optional<qint64> parseWholeNumber(std::string_view bytes);
std::optional<double> parseRealNumber(std::string_view bytes);

// Fields: 0 for an empty text or a text that is not a number of the kind.
qint64 lenientWholeNumber(QStringView text);
double lenientRealNumber(QStringView text);

// A value narrowed to 32 bits: `value` is clamped to the 32-bit range and `inRange`
// tells whether it had to be. NaN rounds to 0 and counts as out of range.
struct Int32Value {
  qint32 value = 0;
  bool inRange = true;
};
Int32Value narrowToInt32(qint64 v);
Int32Value roundToInt32(double v);  // nearest whole number, halves away from zero

// Strict conversions of a cell text.
template <typename T>
struct Conversion {
  bool ok = false;
  T value{};
  QString error;  // the conversion error message when !ok
  explicit operator bool() const { return ok; }
};
Conversion<qint32> strictInt32(QStringView text);   // "'%s' is not a valid integer value"
Conversion<qint64> strictInt64(QStringView text);   // same message
Conversion<double> strictReal(QStringView text);    // "'%s' is not a valid floating point value"

QString notValidIntegerMessage(const QString& text);
QString notValidRealMessage(const QString& text);

// Raised by the strict reads of a cell's text below (and so by StringGrid::cellInt /
// cellReal) when a cell does not hold a number. The message is the framework's: "'abc'
// is not a valid integer value" or "'abc' is not a valid floating point value".
class CellConversionError : public std::runtime_error {
 public:
  explicit CellConversionError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// Strict reads of a cell's text, as StringGrid::cellInt / cellReal make them: the number,
// or CellConversionError with the framework's message.
int strictCellInt(const QString& text);
double strictCellReal(const QString& text);

}  // namespace vp
