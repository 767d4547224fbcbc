#include "data_file.h"

#include "loaded_form.h"
#include "number_format.h"
#include "number_read.h"
#include "string_grid.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

namespace vp {

// ---------------------------------------------------------------------------------------
// Layout description

struct DataLayout::Item {
  enum class Kind { Title, Integer, Real, Line, Table };
  Kind kind = Kind::Line;
  QString comment;
  int decimals = 0;
  std::function<QString()> getText;
  std::function<void(const QString&)> setText;
  std::function<qint64()> getInt;
  std::function<void(qint64)> setInt;
  std::function<double()> getReal;
  std::function<void(double)> setReal;
  TableLayout table;
  std::function<bool()> condition;
  std::function<QString()> writtenAs;
  bool keepLeadingBlanks = false;  // writtenAs keeps the blanks before its text
  bool skipOnRead = false;
  bool isCode = false;  // a code: missing at the end of the file, its setter is not called
  bool required = false;  // the file must hold it (a size): ending before it fails the read
  std::function<void(const QString&)> notWhole;  // a whole number read with a fraction

  bool present() const { return !condition || condition(); }
};

DataFileError::DataFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString DataFileError::message() const { return QString::fromUtf8(what()); }

TableColumn TableColumn::integer(int gridColumn) {
  TableColumn c;
  c.kind = Kind::Integer;
  c.gridColumn = gridColumn;
  return c;
}

TableColumn TableColumn::real(int gridColumn, int decimals) {
  TableColumn c;
  c.kind = Kind::Real;
  c.gridColumn = gridColumn;
  c.decimals = decimals;
  return c;
}

TableColumn TableColumn::rowNumber(int gridColumn) {
  TableColumn c = integer(gridColumn);
  c.skipOnRead = true;
  return c;
}

TableColumn TableColumn::text(int gridColumn, int width) {
  TableColumn c;
  c.kind = Kind::Text;
  c.gridColumn = gridColumn;
  c.width = std::max(width, 0);
  return c;
}

TableColumn TableColumn::textToTab(int gridColumn, int width) {
  TableColumn c = text(gridColumn, width);
  c.endsAtTab = true;
  return c;
}

TableColumn TableColumn::literalText(const QString& text) {
  TableColumn c;
  c.kind = Kind::Literal;
  c.gridColumn = -1;
  c.literal = text;
  return c;
}

std::vector<TableColumn> TableColumn::run(Kind kind, int firstGridColumn, qint64 count, int decimals) {
  std::vector<TableColumn> cols;
  const int n = static_cast<int>(std::clamp<qint64>(count, 0, kMaxTableColumns));
  for (int i = 0; i < n; ++i) {
    TableColumn c;
    c.kind = kind;
    c.gridColumn = firstGridColumn + i;
    c.decimals = decimals;
    cols.push_back(c);
  }
  return cols;
}

int rowCountFor(qint64 n, int maxRows) {
  return static_cast<int>(std::clamp<qint64>(n, 0, std::max(maxRows, 0))) + 1;
}

void TableLayout::setColumns(std::vector<TableColumn> fixed) {
  columns = [fixed = std::move(fixed)] { return fixed; };
}

void TableLayout::setRows(qint64 fixedCount) {
  rows = [fixedCount] { return fixedCount; };
}

DataLayout::DataLayout() = default;
DataLayout::~DataLayout() = default;
DataLayout::DataLayout(DataLayout&&) noexcept = default;
DataLayout& DataLayout::operator=(DataLayout&&) noexcept = default;

const std::vector<DataLayout::Item>& DataLayout::items() const { return items_; }

DataLayout::Item& DataLayout::last() {
  if (items_.empty()) items_.emplace_back();  // a modifier before any item: harmless
  return items_.back();
}

DataLayout& DataLayout::title(std::function<QString()> get, std::function<void(const QString&)> set) {
  Item it;
  it.kind = Item::Kind::Title;
  it.getText = std::move(get);
  it.setText = std::move(set);
  items_.push_back(std::move(it));
  return *this;
}

DataLayout& DataLayout::title(QString& text) {
  return title([&text] { return text; }, [&text](const QString& t) { text = t; });
}

DataLayout& DataLayout::integer(const QString& comment, std::function<qint64()> get,
                                std::function<void(qint64)> set) {
  Item it;
  it.kind = Item::Kind::Integer;
  it.comment = comment;
  it.getInt = std::move(get);
  it.setInt = std::move(set);
  items_.push_back(std::move(it));
  return *this;
}

DataLayout& DataLayout::integer(const QString& comment, qint64& value) {
  return integer(comment, [&value] { return value; }, [&value](qint64 v) { value = v; });
}

DataLayout& DataLayout::code(const QString& comment, std::function<qint64()> get,
                             std::function<void(qint64)> set) {
  integer(comment, std::move(get), std::move(set));
  items_.back().isCode = true;
  return *this;
}

DataLayout& DataLayout::code(const QString& comment, qint64& value) {
  return code(comment, [&value] { return value; }, [&value](qint64 v) { value = v; });
}

DataLayout& DataLayout::real(const QString& comment, int decimals, std::function<double()> get,
                             std::function<void(double)> set) {
  Item it;
  it.kind = Item::Kind::Real;
  it.comment = comment;
  it.decimals = decimals;
  it.getReal = std::move(get);
  it.setReal = std::move(set);
  items_.push_back(std::move(it));
  return *this;
}

DataLayout& DataLayout::real(const QString& comment, int decimals, double& value) {
  return real(comment, decimals, [&value] { return value; }, [&value](double v) { value = v; });
}

DataLayout& DataLayout::line(const QString& text) {
  return line([text] { return text; });
}

DataLayout& DataLayout::line(std::function<QString()> text) {
  Item it;
  it.kind = Item::Kind::Line;
  it.getText = std::move(text);
  it.skipOnRead = true;
  items_.push_back(std::move(it));
  return *this;
}

DataLayout& DataLayout::table(TableLayout table) {
  Item it;
  it.kind = Item::Kind::Table;
  it.table = std::move(table);
  items_.push_back(std::move(it));
  return *this;
}

DataLayout& DataLayout::onlyIf(std::function<bool()> condition) {
  last().condition = std::move(condition);
  return *this;
}

DataLayout& DataLayout::required() {
  last().required = true;
  return *this;
}

DataLayout& DataLayout::notWhole(std::function<void(const QString& text)> named) {
  last().notWhole = std::move(named);
  return *this;
}

DataLayout& DataLayout::skippedOnRead() {
  last().skipOnRead = true;
  return *this;
}

DataLayout& DataLayout::writtenAs(std::function<QString()> text) {
  last().writtenAs = std::move(text);
  last().keepLeadingBlanks = false;
  return *this;
}

DataLayout& DataLayout::writtenAlignedAs(std::function<QString()> text) {
  last().writtenAs = std::move(text);
  last().keepLeadingBlanks = true;
  return *this;
}

QString missingValuesMessage(qint64 count) {
  return QStringLiteral("The data file ended before %1 of its values. Missing numbers were set to 0 and missing "
                        "option codes left as they were: check the data before running the program.")
      .arg(count);
}

QString rowsCutMessage(qint64 maxRows) {
  return QStringLiteral("The file holds more rows than the table takes: only the first %1 rows were read.")
      .arg(maxRows);
}

QString incorrectFormatMessage(const QString& dataFolder) {
  return QStringLiteral(
             "Incorrect data input format! \r\rSee SAMPLE data input files for correct format of "
             "ASCII input files. Sample data files were installed in folder: \r\r") +
         dataFolder;
}

// ---------------------------------------------------------------------------------------
// Reader

namespace {

constexpr qint64 kBufferSize = 64 * 1024;

// Control characters (TAB too where `keepTab` is false) become blanks, so that a written
// text never breaks the file's lines or adds a value separator.
QString clean(QString s, bool keepTab) {
  for (QChar& c : s)
    if ((c.unicode() < 0x20 && !(keepTab && c == u'\t')) || c.unicode() == 0x7f) c = u' ';
  return s;
}

bool isSeparator(int c) { return c <= 0x20 || c == 0x7f; }

QString decodeLine(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8(bytes);
  if (utf8.hasError()) s = QString::fromLatin1(bytes);
  return s;
}

// Bytes of a file, a buffer at a time, with the line count of the position.
class ByteReader {
 public:
  explicit ByteReader(QIODevice& in) : in_(in) {}

  int peek() {
    if (pos_ >= buf_.size() && !fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_]);
  }
  int get() {
    const int c = peek();
    if (c < 0) return c;
    ++pos_;
    if (c == '\n') ++line_;
    else if (c == '\r' && peek() != '\n') ++line_;  // a lone CR ends a line too
    return c;
  }
  bool atLineEnd() {
    const int c = peek();
    return c < 0 || c == '\n' || c == '\r';
  }
  // Moves past the next line end (or to the end of the file).
  void skipRestOfLine() {
    for (;;) {
      const int c = get();
      if (c < 0 || c == '\n') return;
      if (c == '\r') {
        if (peek() == '\n') get();
        return;
      }
    }
  }
  // The bytes up to the line end (at most `cap` kept); the line end is not consumed.
  QByteArray restOfLine(qsizetype cap) {
    QByteArray s;
    while (!atLineEnd()) {
      const int c = get();
      if (s.size() < cap) s.append(static_cast<char>(c));
    }
    return s;
  }
  void skipSeparators() {
    for (int c = peek(); c >= 0 && isSeparator(c); c = peek()) get();
  }
  // Blanks and other separators up to the line end (not past it).
  void skipSeparatorsInLine() {
    for (int c = peek(); c >= 0 && isSeparator(c) && c != '\n' && c != '\r'; c = peek()) get();
  }
  // The next run of non-separator bytes: at most cap + 1 kept (in the reader's own
  // buffer, valid until the next token), so an overlong run is recognised without
  // holding it. No separator is a line end, so the line count does not change.
  std::string_view token(qsizetype cap) {
    cap = std::min<qsizetype>(cap, kMaxTokenBytes - 1);
    qsizetype n = 0;
    for (;;) {
      if (pos_ >= buf_.size() && !fill()) break;
      const char* p = buf_.constData() + pos_;
      const char* end = buf_.constData() + buf_.size();
      const char* q = p;
      while (q < end && !isSeparator(static_cast<unsigned char>(*q))) ++q;
      const qsizetype run = q - p;
      const qsizetype keep = std::min(run, cap + 1 - n);
      if (keep > 0) {
        std::memcpy(token_ + n, p, static_cast<size_t>(keep));
        n += keep;
      }
      pos_ += run;
      if (q < end) break;  // a separator follows
    }
    return std::string_view(token_, static_cast<size_t>(n));
  }
  int line() const { return line_; }

 private:
  bool fill() {
    if (eof_) return false;
    buf_.resize(kBufferSize);
    const qint64 n = in_.read(buf_.data(), kBufferSize);
    if (n <= 0) {
      eof_ = true;
      buf_.clear();
      pos_ = 0;
      return false;
    }
    buf_.resize(n);
    pos_ = 0;
    return true;
  }

  static constexpr qsizetype kMaxTokenBytes = 128;
  QIODevice& in_;
  QByteArray buf_;
  qsizetype pos_ = 0;
  bool eof_ = false;
  int line_ = 1;
  char token_[kMaxTokenBytes];
};

// The text of a token for a message: its first 64 bytes.
QString tokenText(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(std::min<size_t>(bytes.size(), 64)));
}

struct BadFormat {
  int line;
  QString token;
};

class Reader {
 public:
  explicit Reader(QIODevice& in) : in_(in) {}

  // A whole number (of a scalar or a table cell; `needed`: a value the layout stores,
  // counted when the file has ended before it). Written with a point or an exponent it is
  // the same number ("12.0" is 12); a value with a fraction is handed to `fraction` (which
  // may end the read with its own message), and is otherwise a failure like any other text.
  qint64 wholeNumber(bool needed, const std::function<void(const QString&)>& fraction) {
    std::string_view text;
    if (!nextToken(kMaxRealChars, text)) {
      if (needed) ++missing_;
      return 0;
    }
    if (text.size() <= size_t(kMaxWholeNumberChars))
      if (auto v = parseWholeNumber(text)) return *v;
    // Digits alone are a whole number of at most kMaxWholeNumberChars characters.
    if (text.find_first_of(".eE") != std::string_view::npos)
      if (auto v = parseRealNumber(text)) {
        if (std::trunc(*v) == *v && std::fabs(*v) < 9.2e18) return static_cast<qint64>(*v);
        if (fraction && std::trunc(*v) != *v) fraction(tokenText(text));
      }
    throw BadFormat{tokenLine_, tokenText(text)};
  }
  // `token`, when given, gets the number's text as the file holds it (empty at the end
  // of the file), valid until the next value is read.
  double realNumber(bool needed = true, std::string_view* token = nullptr) {
    std::string_view text;
    if (token) *token = {};
    if (!nextToken(kMaxRealChars, text)) {
      if (needed) ++missing_;
      return 0.0;
    }
    if (auto v = parseRealNumber(text)) {
      if (token) *token = text;
      return *v;
    }
    throw BadFormat{tokenLine_, tokenText(text)};
  }
  QString textField(int width, bool endsAtTab) {
    // The text of a line is taken as it stands; read a little more than `width` bytes
    // so that multi-byte characters are not cut before decoding.
    if (in_.peek() >= 0) anyValue_ = true;
    QByteArray bytes = in_.restOfLine(qsizetype(width) * 4 + 4);
    if (endsAtTab) {
      const qsizetype tab = bytes.indexOf('\t');
      if (tab >= 0) bytes.truncate(tab);
    }
    return decodeLine(bytes).left(width);
  }
  // The one TAB (or blank) that the writer puts between two cells of a row; a text that
  // follows it begins after it.
  void skipCellSeparator() {
    const int c = in_.peek();
    if (c == '\t' || c == ' ') in_.get();
  }
  // A fixed cell text: skipped where the line holds it.
  void skipLiteral(const QByteArray& literal) {
    for (const char ch : literal) {
      if (in_.peek() != static_cast<unsigned char>(ch)) return;
      in_.get();
    }
  }
  QString wholeLine() {
    const QByteArray bytes = in_.restOfLine(kMaxTitleBytes);
    in_.skipRestOfLine();
    return decodeLine(bytes);
  }
  void skipRestOfLine() { in_.skipRestOfLine(); }
  // Only separators remain.
  bool atEnd() {
    in_.skipSeparators();
    return in_.peek() < 0;
  }
  qint64 missing() const { return missing_; }
  qint64 rowsCutAt = 0;
  // Whether a value (a number or a text of a table) has been read.
  bool anyValue() const { return anyValue_; }
  // A file that ends here holds no file of the layout: before its first value, a size or
  // a code that values follow (an empty file, blank lines, a title alone, a file cut
  // before its size). Such a file is no file that ends early, and fails.
  void refuseEndHere() {
    if (atEnd()) throw BadFormat{in_.line(), QString()};
  }

  // A row's values stand on one line: after its first value, a value is taken only from
  // the same line; one that the reader would find on a later line means the row holds
  // too few values, the mark of a file of another layout.
  void beginRow() { rowLine_ = -1; }
  void endRow() { rowLine_ = 0; }
  // After the values of a line (a scalar, or a row): what follows on the line is a
  // comment, never another number; a number there means the line holds more values than
  // the layout has, the mark of a file of another layout.
  void noMoreValuesOnLine() {
    in_.skipSeparatorsInLine();
    if (in_.atLineEnd()) return;
    const int line = in_.line();
    const std::string_view bytes = in_.token(kMaxRealChars);
    if (bytes.size() <= size_t(kMaxRealChars) && parseRealNumber(bytes)) throw BadFormat{line, tokenText(bytes)};
  }

 private:
  // false at the end of the file (the number reads as 0)
  bool nextToken(qsizetype cap, std::string_view& text) {
    in_.skipSeparators();
    if (in_.peek() < 0) return false;
    tokenLine_ = in_.line();
    if (rowLine_ < 0) {
      rowLine_ = tokenLine_;
    } else if (rowLine_ > 0 && tokenLine_ != rowLine_) {
      throw BadFormat{tokenLine_, tokenText(in_.token(cap))};
    }
    text = in_.token(cap);
    if (text.size() > size_t(cap)) throw BadFormat{tokenLine_, tokenText(text)};
    anyValue_ = true;
    return true;
  }

  ByteReader in_;
  bool anyValue_ = false;
  int tokenLine_ = 0;
  int rowLine_ = 0;  // 0: not in a row; -1: before its first value; else the row's line
  qint64 missing_ = 0;
};

// Whether the first column of the table's rows is a text (or a fixed text).
bool startsWithTextColumn(const TableLayout& t) {
  const std::vector<TableColumn> cols = t.columns ? t.columns() : std::vector<TableColumn>{};
  return !cols.empty() && (cols.front().kind == TableColumn::Kind::Text || cols.front().kind == TableColumn::Kind::Literal);
}

void readTable(Reader& r, const TableLayout& t, bool skip) {
  std::vector<TableColumn> cols = t.columns ? t.columns() : std::vector<TableColumn>{};
  if (cols.size() > static_cast<size_t>(kMaxTableColumns)) cols.resize(kMaxTableColumns);
  const qint64 maxRows = std::max<qint64>(t.maxRows, 0);
  qint64 rows = 0;
  if (!t.untilEnd) rows = std::clamp<qint64>(t.rows ? t.rows() : 0, 0, maxRows);
  // An open-ended table whose count the file gave: rows up to that count are needed.
  const qint64 expected = t.untilEnd && t.expectedRows ? std::clamp<qint64>(t.expectedRows(), 0, maxRows) : 0;

  // A cell the reader stores (an open-ended table begins a row only where the file holds
  // one, so the end of the file ends its rows and only a row cut short misses values).
  const auto needed = [](const TableColumn& c) { return !c.skipOnRead && c.gridColumn >= 0; };
  qint64 done = 0;
  for (qint64 row = 1; t.untilEnd ? row <= maxRows : row <= rows; ++row) {
    if (t.untilEnd && row > expected && r.atEnd()) break;
    if (skip) {
      r.skipRestOfLine();
      ++done;
      continue;
    }
    const int gridRow = static_cast<int>(std::min<qint64>(t.firstGridRow + row - 1, INT_MAX));
    bool firstCell = true;
    bool hasText = false;
    r.beginRow();
    for (const TableColumn& c : cols) {
      // Cells are read as the writer wrote them: after the first, each follows one separator.
      const bool afterCell = !firstCell;
      firstCell = false;
      QString text;
      switch (c.kind) {
        case TableColumn::Kind::Literal:
          if (afterCell) r.skipCellSeparator();
          r.skipLiteral(clean(c.literal, false).toUtf8());
          continue;
        case TableColumn::Kind::Text:
          if (afterCell) r.skipCellSeparator();
          text = r.textField(c.width, c.endsAtTab);
          hasText = true;
          break;
        case TableColumn::Kind::Integer: {
          std::function<void(const QString&)> fraction;
          if (needed(c) && t.notWhole)
            fraction = [&](const QString& value) { t.notWhole(gridRow, c.gridColumn, value); };
          text = QString::number(r.wholeNumber(needed(c), fraction));
          break;
        }
        case TableColumn::Kind::Real: {
          std::string_view token;
          const double v = r.realNumber(needed(c), &token);
          // Most values of a file already have the column's digits: their text is made
          // from the token's (the same text, see loaded_form.h).
          std::optional<QString> kept;
          if (c.decimals >= 0 && !token.empty()) kept = loadedFixedText(token, c.decimals, c.significant);
          if (kept) text = std::move(*kept);
          else text = c.decimals < 0 ? exactForm(v) : loadedRealForm(v, c.decimals, c.significant);
          break;
        }
      }
      if (!c.skipOnRead && c.gridColumn >= 0 && t.setCellText) t.setCellText(gridRow, c.gridColumn, text);
    }
    r.endRow();
    // A text column takes the line to its end (or its TAB), and names may hold digits.
    if (!hasText) r.noMoreValuesOnLine();
    r.skipRestOfLine();
    ++done;
  }
  // An open-ended table full to its maximum while rows remain: the rest is not read.
  if (t.untilEnd && !skip && done == maxRows && !r.atEnd() && r.rowsCutAt == 0) r.rowsCutAt = maxRows;
  if (t.rowsRead) t.rowsRead(done);
}

}  // namespace

DataReadResult readDataFile(QIODevice& in, const DataLayout& layout) {
  Reader r(in);
  try {
    using K = DataLayout::Item::Kind;
    const std::vector<DataLayout::Item>& items = layout.items();
    const auto reads = [](const DataLayout::Item& it) {
      return !it.skipOnRead && it.kind != K::Title && it.kind != K::Line;
    };
    // Whether the layout, as the window stands, reads a value after item i: a code that
    // values follow may choose them; one that ends the layout (a trailing confidence
    // level) chooses nothing, and a file may lack it as it lacks a value.
    const auto valuesFollow = [&](size_t i) {
      for (size_t j = i + 1; j < items.size(); ++j)
        if (reads(items[j]) && items[j].present()) return true;
      return false;
    };
    for (size_t i = 0; i < items.size(); ++i) {
      const DataLayout::Item& it = items[i];
      if (!it.present()) continue;
      // What the file must hold: its first value, every size, and every code that values
      // follow. A table that begins with a text is not looked into here: skipping the
      // blanks before it would take them from its first name.
      if (reads(it) && !(it.kind == K::Table && startsWithTextColumn(it.table)) && r.atEnd() &&
          (!r.anyValue() || it.required || (it.isCode && valuesFollow(i))))
        r.refuseEndHere();
      switch (it.kind) {
        case K::Title: {
          const QString t = r.wholeLine();
          if (it.setText) it.setText(t);
          break;
        }
        case K::Integer:
          if (!it.skipOnRead) {
            const qint64 missingBefore = r.missing();
            const qint64 v = r.wholeNumber(true, it.notWhole);
            r.noMoreValuesOnLine();
            // A code the file ended before names nothing: the window keeps its own.
            const bool missing = r.missing() != missingBefore;
            if (it.setInt && !(missing && it.isCode)) it.setInt(v);
          }
          r.skipRestOfLine();
          break;
        case K::Real:
          if (!it.skipOnRead) {
            const double v = r.realNumber();
            r.noMoreValuesOnLine();
            if (it.setReal) it.setReal(v);
          }
          r.skipRestOfLine();
          break;
        case K::Line:
          r.skipRestOfLine();
          break;
        case K::Table:
          readTable(r, it.table, it.skipOnRead);
          break;
      }
    }
  } catch (const BadFormat& bad) {
    DataReadResult res;
    res.status = DataReadResult::Status::BadFormat;
    res.line = bad.line;
    res.token = bad.token;
    return res;
  }
  DataReadResult res;
  res.missingValues = r.missing();
  res.rowsCutAt = r.rowsCutAt;
  return res;
}

DataReadResult readDataFile(const QString& path, const DataLayout& layout) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    DataReadResult res;
    res.status = DataReadResult::Status::CannotOpen;
    res.error = f.errorString();
    return res;
  }
  return readDataFile(f, layout);
}

// ---------------------------------------------------------------------------------------
// Writer

namespace {

void writeLine(QIODevice& out, const QString& text) {
  const QByteArray bytes = text.toUtf8() + "\r\n";
  if (out.write(bytes) != bytes.size()) throw DataFileError(out.errorString());
}

QString numberCell(const QString& text) {
  const QString t = clean(text, false).trimmed();
  return t.isEmpty() ? QStringLiteral("0") : t;
}

// The same keeping the blanks before the number (a value right-aligned in its field).
QString alignedNumberCell(const QString& text) {
  QString t = clean(text, false);
  while (t.endsWith(u' ')) t.chop(1);
  return t.trimmed().isEmpty() ? QStringLiteral("0") : t;
}

// A number cell is written only if the reader will take it back as the number it reads
// there: a whole number in an integer column, a real in a real column, within the
// reader's token length. Anything else (text pasted into a table, "12 13", a whole
// number with decimals) would make the file fail on opening, or shift the row's cells:
// the cell's conversion error, naming the cell where the table says how, ends the save,
// and the old file stays.
void refuseUnreadable(const QString& cell, const TableLayout& t, const TableColumn& c, int gridRow) {
  const auto where = [&] { return t.cellName ? t.cellName(gridRow, c.gridColumn) : QString(); };
  if (c.kind == TableColumn::Kind::Integer) {
    if (cell.size() > kMaxWholeNumberChars || !parseWholeNumber(cell))
      throw CellConversionError(NumberKind::Whole, cell, where());
  } else if (cell.size() > kMaxRealChars || !parseRealNumber(cell)) {
    throw CellConversionError(NumberKind::Real, cell, where());
  }
}

// The writer's form with the item's decimals, or the exact form where those decimals
// would change the value (a value loaded with more decimals than its field shows).
QString keptWriterForm(double v, int decimals) {
  const QString fixed = writerRealForm(v, decimals);
  if (decimals < 0 || !std::isfinite(v)) return fixed;
  const auto back = parseRealNumber(fixed);
  return back && *back == v ? fixed : exactForm(v);
}

void writeTable(QIODevice& out, const TableLayout& t) {
  std::vector<TableColumn> cols = t.columns ? t.columns() : std::vector<TableColumn>{};
  if (cols.size() > static_cast<size_t>(kMaxTableColumns)) cols.resize(kMaxTableColumns);
  const qint64 n = std::clamp<qint64>(std::max<qint64>(t.rows ? t.rows() : 0, t.minRowsWritten), 0,
                                      std::max<qint64>(t.maxRows, 0));
  for (qint64 row = 1; row <= n; ++row) {
    const int gridRow = static_cast<int>(std::min<qint64>(t.firstGridRow + row - 1, INT_MAX));
    QString line;
    bool first = true;
    for (const TableColumn& c : cols) {
      QString cell;
      const auto text = [&] { return t.cellText ? t.cellText(gridRow, c.gridColumn) : QString(); };
      switch (c.kind) {
        case TableColumn::Kind::Literal:
          cell = clean(c.literal, false);
          break;
        case TableColumn::Kind::Text:
          cell = clean(text(), false).left(c.width);
          if (!c.endsAtTab) cell = cell.leftJustified(c.width, u' ');
          break;
        case TableColumn::Kind::Integer:
        case TableColumn::Kind::Real:
          if (c.gridColumn < 0) {
            cell = QString::number(row);
          } else {
            cell = numberCell(text());
            if (c.skipOnRead && cell == u"0" && text().trimmed().isEmpty()) cell = QString::number(row);
            else refuseUnreadable(cell, t, c, gridRow);
          }
          break;
      }
      if (t.trailingTab) {
        line += cell + u'\t';
      } else {
        if (!first) line += u'\t';
        line += cell;
      }
      first = false;
    }
    if (row <= t.rowComments.size()) line += t.commentSeparator + t.rowComments[row - 1];
    writeLine(out, line);
  }
}

void writeLayout(QIODevice& out, const DataLayout& layout) {
  for (const DataLayout::Item& it : layout.items()) {
    if (!it.present()) continue;
    using K = DataLayout::Item::Kind;
    switch (it.kind) {
      case K::Title:
        writeLine(out, clean(it.getText ? it.getText() : QString(), true));
        break;
      case K::Integer:
      case K::Real: {
        QString value;
        if (it.writtenAs) value = it.keepLeadingBlanks ? alignedNumberCell(it.writtenAs()) : numberCell(it.writtenAs());
        else if (it.kind == K::Integer) value = QString::number(it.getInt ? it.getInt() : 0);
        else value = keptWriterForm(it.getReal ? it.getReal() : 0.0, it.decimals);
        writeLine(out, it.comment.isEmpty() ? value : value + u'\t' + it.comment);
        break;
      }
      case K::Line:
        writeLine(out, clean(it.getText ? it.getText() : QString(), true));
        break;
      case K::Table:
        writeTable(out, it.table);
        break;
    }
  }
}

}  // namespace

QByteArray dataFileText(const DataLayout& layout) {
  QBuffer buf;
  buf.open(QIODevice::WriteOnly);
  writeLayout(buf, layout);
  return buf.data();
}

DataWriteResult writeDataFile(const QString& path, const DataLayout& layout) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {false, f.errorString()};
  try {
    writeLayout(f, layout);
  } catch (const DataFileError& e) {
    f.cancelWriting();
    return {false, e.message()};
  }
  if (!f.commit()) return {false, f.errorString()};
  return {};
}

}  // namespace vp
