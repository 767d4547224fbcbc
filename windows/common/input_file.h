#pragma once
// Reading and writing a window's input data file (".in"): line 1 the study title, then
// values one per line followed by a TAB and a "..." comment, and table rows of
// TAB-separated values.
//
// Reading a number: blanks, TABs, line ends and other control characters before it are
// skipped; the number is the run of characters up to the next such character. An integer
// is a whole decimal number with an optional sign, a real a decimal number with a point
// and an optional exponent; anything else is a format fault (InputFormatError). At the end
// of the file a number reads as 0. `endLine()` skips the rest of the line, so a comment
// after a value is never read as data.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

class QIODevice;

namespace vw {

class InputFormatError : public std::runtime_error {
 public:
  InputFormatError() : std::runtime_error("incorrect data input format") {}
};

class DataReader {
 public:
  explicit DataReader(QByteArray content) : data_(std::move(content)) {}
  // The rest of the current line, whole (line 1: the study title), without its line end.
  QString line();
  // The next number; the reader stays on the number's line.
  std::int64_t integer();
  double real();
  // The next number, then the rest of its line is skipped (a value with its comment).
  std::int64_t integerValue() { const auto v = integer(); endLine(); return v; }
  double realValue() { const double v = real(); endLine(); return v; }
  void endLine();
  bool atEnd() const { return pos_ >= data_.size(); }

 private:
  QByteArray token(int maxLength);
  QByteArray data_;
  qsizetype pos_ = 0;
};

class DataWriter {
 public:
  // Lines end in CR LF.
  void line(const QString& text);
  // "value<TAB>comment"
  void value(std::int64_t v, const QString& comment);
  void value(double v, int decimals, const QString& comment);
  // Cells separated by TABs, then an optional TAB and comment.
  void row(const QStringList& cells, const QString& comment = QString());
  const QByteArray& content() const { return data_; }

  // A real in the file's fixed form: rounded to 7 significant digits, written with
  // `decimals` decimals; exponent form when the integer part needs more than 7 digits.
  static QString fixedForm(double v, int decimals);

 private:
  QByteArray data_;
};

}  // namespace vw
