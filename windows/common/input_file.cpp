/*
 * Scans an in-memory byte buffer with one position that only moves forward, and builds output text
 * by appending to another buffer. Numbers are cut out as tokens and parsed strictly. A token
 * leaves its line end unread, so a caller that next wants a whole line must end the current one
 * first.
 */
#include "input_file.h"

#include "number_read.h"

#include <QStringList>
#include <cmath>

namespace vw {

namespace {
// The cast keeps bytes from 0x80 up, such as accented letters, from turning negative where char is
// signed and passing as blanks.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; }
}  // namespace

QString DataReader::line() {
  const qsizetype start = pos_;
  while (pos_ < data_.size() && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
  const QString text = QString::fromLocal8Bit(data_.mid(start, pos_ - start));
  // CR LF, a lone CR and a lone LF each end one line.
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  return text;
}

void DataReader::endLine() { line(); }

QByteArray DataReader::token(int maxLength) {
  while (pos_ < data_.size() && isSeparator(data_[pos_])) ++pos_;
  const qsizetype start = pos_;
  while (pos_ < data_.size() && !isSeparator(data_[pos_])) ++pos_;
  const QByteArray t = data_.mid(start, pos_ - start);
  if (t.size() > maxLength) throw InputFormatError();
  return t;
}

std::int64_t DataReader::integer() {
  const QByteArray t = token(32);
  if (t.isEmpty()) return 0;  // end of the file
  const auto v = vp::parseWholeNumber(QString::fromLatin1(t));
  if (!v) throw InputFormatError();
  return *v;
}

double DataReader::real() {
  const QByteArray t = token(64);
  if (t.isEmpty()) return 0.0;
  const auto v = vp::parseRealNumber(QString::fromLatin1(t));
  if (!v) throw InputFormatError();
  return *v;
}

void DataWriter::line(const QString& text) { data_ += text.toLocal8Bit() + "\r\n"; }

void DataWriter::value(std::int64_t v, const QString& comment) {
  line(QString::number(static_cast<qlonglong>(v)) + QLatin1Char('\t') + comment);
}

void DataWriter::value(double v, int decimals, const QString& comment) {
  line(fixedForm(v, decimals) + QLatin1Char('\t') + comment);
}

void DataWriter::row(const QStringList& cells, const QString& comment) {
  QString text = cells.join(QLatin1Char('\t'));
  if (!comment.isEmpty()) text += QLatin1Char('\t') + comment;
  line(text);
}

QString DataWriter::fixedForm(double v, int decimals) {
  if (!std::isfinite(v)) return QStringLiteral("0");
  // Rounding precedes the size test: 9999999.6 becomes 1e7 and is written 1.000000E+07, while
  // 1234.5678 with 2 decimals goes through 1234.568 to 1234.57.
  const double rounded = QString::number(v, 'g', 7).toDouble();
  if (std::fabs(rounded) >= 1e7) return QString::number(rounded, 'E', 6);
  return QString::number(rounded, 'f', decimals);
}

}  // namespace vw
