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
//              carries the message the window shows (below: "'abc' is not a number.");
//              a whole number outside the 32-bit range fails the same way.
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

// The kind of number a text must be.
enum class NumberKind { Real, Whole };

// What the user is told of a text that is not a number of its kind, in the words of the
// program's messages: it names where the text stands (a field by its label, a cell by
// its headings) and says "number" or "whole number":
//   "Time Step of Life Table: 'abc' is not a number."
//   "Number of Samples must be a whole number ('2.5' is not)."
//   "Time Step of Life Table is empty; it needs a number."      (blanks alone too)
//   beyond32BitsMessage below                 (a whole number beyond 32 bits, whole only)
// Without `where` the text alone: "'abc' is not a number.", "'2.5' is not a whole
// number.", "A value is empty; it needs a number."
QString notANumberMessage(const QString& where, const QString& text, NumberKind kind);
// A whole number beyond the 32-bit range, named: "Number of Samples holds 99999999999,
// more than the largest whole number the program takes (2147483647)." (or "less than the
// smallest ... (-2147483648)"); without `where`, "99999999999 is more than ...".
QString beyond32BitsMessage(const QString& where, const QString& text);

// Strict conversions of a cell text; `error` names the text alone (notANumberMessage).
template <typename T>
struct Conversion {
  bool ok = false;
  T value{};
  QString error;  // the conversion error message when !ok
  explicit operator bool() const { return ok; }
};
Conversion<qint32> strictInt32(QStringView text);   // a whole number of 32 bits
Conversion<qint64> strictInt64(QStringView text);   // a whole number of 64 bits
Conversion<double> strictReal(QStringView text);    // a real

// Raised by the strict reads of a cell's text below (and so by StringGrid::cellInt /
// cellReal, which name the cell by its headings) when a cell does not hold a number of its
// kind. It keeps the text, the kind and where the text stands, so that a reader that knows
// the place better than the one that threw can name it (`at`).
class CellConversionError : public std::runtime_error {
 public:
  CellConversionError(NumberKind kind, const QString& text, const QString& where = QString());
  // The message shown (notANumberMessage).
  const QString& message() const { return message_; }
  const QString& text() const { return text_; }
  NumberKind kind() const { return kind_; }
  const QString& where() const { return where_; }
  // The same error naming `where`, unless it names a place already.
  CellConversionError at(const QString& where) const;

 private:
  NumberKind kind_;
  QString text_;
  QString where_;
  QString message_;
};

// Strict reads of a cell's text, as StringGrid::cellInt / cellReal make them: the number,
// or CellConversionError naming `where` (when given).
int strictCellInt(const QString& text, const QString& where = QString());
double strictCellReal(const QString& text, const QString& where = QString());

}  // namespace vp
