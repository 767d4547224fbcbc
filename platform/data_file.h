#pragma once
// Input data files (".in"): one description of a window's file layout drives both the
// reader ("Open Data File") and the writer ("Save Input Data"), so the two cannot drift
// apart.
//
// A window declares its layout once, in reading order, and binds every item to its own
// state through small callbacks (or to plain variables):
//
//     vp::DataLayout layout;
//     layout.title([&] { return title; }, [&](const QString& t) { title = t; })
//           .integer("...number of capture sessions", n)          // qint64& n
//           .code("...% confidence limits  1=90, 2=95, 3=99", getCode, setCode)
//           .table(sessions);                                     // a vp::TableLayout
//     vp::DataReadResult r = vp::readDataFile(path, layout);
//     vp::DataWriteResult w = vp::writeDataFile(path, layout);
//
// Items:
//   title     line 1, read whole (line end removed) and written unchanged.
//   integer / code / real
//             one value per line: the writer writes the value, a TAB and the comment;
//             integers and codes in plain digits, reals in the writer's real form with
//             the item's decimals (see number_format.h), or in the exact form where
//             those decimals would change the value (a value loaded with more decimals
//             than its field shows is saved as it was read, every digit). The reader takes the next number
//             (blank lines and leading blanks skipped) and skips the rest of its line.
//   line      a line the writer writes as it is and the reader skips whole (headings
//             such as "Method B table", or a value the reader must not take).
//   table     rows of TAB-separated values (TableLayout below). The reader walks a row as
//             the writer wrote it, so what is saved, opened and saved again is the same
//             file: a text cell begins after the one separator written before it.
// Modifiers apply to the item declared last: onlyIf(cond) (the item exists only while
// cond() holds, asked when the reader or writer reaches it, so a code read earlier can
// choose the block that follows), required() (a size: the file must hold the item, see
// below), notWhole(named) (a whole number or code read with a fraction is handed to
// `named`, which may throw to end the read with a message naming the item; the read
// fails in any case), skippedOnRead() (the reader skips the item's line),
// writtenAs(text) (a scalar written from a text instead of its value, blanks around it
// dropped), writtenAlignedAs(text) (the same keeping the text's leading blanks: a value
// right-aligned in a field of its own width, such as vp::wideExponentForm).
//
// Reading rules of a number: blanks, TABs, line ends and other control characters are
// skipped; the number is the following run of other characters (at most 32 for a whole
// number, 64 for a real; a longer run is a failure) and must have the syntax of
// number_read.h; a whole number (a scalar or a cell of a whole-number column) may be
// written with a point or an exponent ("12.0", "1.2E1"), while one with a fraction fails
// (the item's notWhole or TableLayout::notWhole may name it first). At the end
// of the file a number reads as 0 without failure (a code is
// then not handed to its setter: the window keeps its option), and the result counts the
// values so supplied (`missingValues`: scalars and the cells of table
// rows the layout needed; an open-ended table that reads until the end needs none, unless
// the file gave its count: `expectedRows`). A file that ends before what it must hold is
// no file that ends early but a failure (BadFormat with an empty token): before its first
// value (an empty file, blank lines, a title alone), before a size (an item marked
// required(): a scalar's value, or a table's first value, as for an open-ended table
// whose rows are a count), or before a code that values follow (the kind of data, a
// method: it may choose what follows). A code after which the layout, as the window
// stands, reads no value (a confidence level that ends the file, a population option
// with no population size after it) may be missing, as a value may.
// Line ends are LF, CR LF or a lone CR. A line holds the values the layout gives it and
// no more: a number after a scalar or after the last value of a row (where a comment
// belongs), or a value of a row that the reader would find on a later line, is a failure
// (the row holds too many or too few values: a file of another layout). Values are handed to their setters in file order, so after
// a failure everything read before it stays where it was put. A setter may throw to end
// the read at once (a window refusing a size with its own message): the exception
// reaches the caller of readDataFile and nothing after the value is read.
//
// Bounds: no table row beyond the table's `maxRows` is ever read or written, whatever
// size the file or the window gives (an open-ended table that stops at its maximum while
// the file goes on says so: `rowsCutAt`); the reader keeps at most a small buffer and one
// title line (capped at kMaxTitleBytes) in memory, so a huge or binary file costs time
// but not memory.
//
// Writing: the file is written to a temporary file in the same folder and renamed over
// the target only when everything was written, so a failed save leaves an existing
// file untouched and reports the system's reason. Lines end with CR LF. Text is UTF-8;
// the reader takes a line that is not valid UTF-8 as Latin-1 (files from older
// Windows programs). A number cell that is empty (or blank) is written as "0", so a
// saved file never holds two adjacent TABs that would shift the values of its row on
// reading; line breaks and other control characters inside a written text become blanks.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace vp {

inline constexpr int kMaxWholeNumberChars = 32;
inline constexpr int kMaxRealChars = 64;
inline constexpr qsizetype kMaxTitleBytes = 32 * 1024;
inline constexpr int kMaxTableColumns = 4096;

// The row count (header row included) of a table that follows a size read from a file:
// N + 1, but never more than the table's maximum + 1 (nor less than 1), so that a size
// far above the maximum cannot make the window allocate millions of rows.
int rowCountFor(qint64 n, int maxRows);

// A writer callback may throw this to abandon the save; its message is reported as the
// reason (for example a cell the window cannot convert: "Row 2, Count must be a whole
// number ('2.5' is not)."). The target file stays as it was.
class DataFileError : public std::runtime_error {
 public:
  explicit DataFileError(const QString& message);
  QString message() const;
};

// One value column of a table row, in file order.
struct TableColumn {
  enum class Kind {
    Integer,  // a whole number; read into the cell as plain digits
    Real,     // a real; read into the cell in the exact form, or fixed with `decimals`
              // where that form reads back as the value read (else the exact form:
              // a loaded value is never rounded away, see loadedRealForm)
    Text,     // `width` characters (blanks kept), after the one TAB or blank that separates
              // it from the cell before; must come last. With `endsAtTab` the text ends at
              // the first TAB (or the line end), at most `width` characters, and is written
              // cut to `width` without padding, so a comment after a TAB is never part of it
    Literal,  // written as `literal`; the reader passes over it and stores nothing
  };
  Kind kind = Kind::Integer;
  int gridColumn = 0;        // the window's table column; -1: the row number itself
  bool skipOnRead = false;   // the reader reads the value and drops it (row numbers)
  int decimals = -1;         // Real: -1 exact form, otherwise fixed form on reading
  int significant = 7;       // Real with decimals: significant digits of that fixed form
  int width = 0;             // Text: characters read; the writer pads or cuts to it
  bool endsAtTab = false;    // Text: read up to the first TAB, written unpadded (textToTab)
  QString literal;           // Literal: the text written

  static TableColumn integer(int gridColumn);
  static TableColumn real(int gridColumn, int decimals = -1);
  // A row-number column: written from `gridColumn` (or the file row number when -1),
  // read as a whole number and dropped.
  static TableColumn rowNumber(int gridColumn = 0);
  static TableColumn text(int gridColumn, int width);
  // A name that ends at the first TAB or the line end (at most `width` characters, blanks
  // kept); written cut to `width`, not padded.
  static TableColumn textToTab(int gridColumn, int width);
  static TableColumn literalText(const QString& text);
  // `count` columns of one kind in consecutive table columns from `firstGridColumn`;
  // count is taken in the range 0 to kMaxTableColumns.
  static std::vector<TableColumn> run(Kind kind, int firstGridColumn, qint64 count, int decimals = -1);
};

// Rows 1..N of a table. File row r belongs to the window's table row firstGridRow + r - 1.
struct TableLayout {
  // The columns of every row; asked when the table is reached (2-D tables follow a size).
  // Only the first kMaxTableColumns are used.
  std::function<std::vector<TableColumn>()> columns;
  // N, asked when the table is reached (after the size item has been read and set).
  std::function<qint64()> rows;
  qint64 maxRows = 0;        // the table's maximum: rows beyond it are never read or written
  bool untilEnd = false;     // reader: rows until only blanks remain (at most maxRows)
  qint64 minRowsWritten = 0; // writer: these first rows are written even when N is smaller
  int firstGridRow = 1;
  QStringList rowComments;   // after the last value of the first rows
  QString commentSeparator = QStringLiteral("\t");
  bool trailingTab = false;  // writer: every value followed by a TAB
  std::function<QString(int row, int column)> cellText;                 // writer
  std::function<QString(int row, int column)> cellName;  // writer, optional: a cell as a message names it
  std::function<void(int row, int column, const QString& text)> setCellText;  // reader
  std::function<void(qint64 rowsRead)> rowsRead;  // reader, optional: rows actually read
  // Reader, optional, for an open-ended table whose row count the file gives before it
  // (a size): rows 1 to that count are needed, so a file that ends before them misses
  // their values (read as 0 and counted) as a table of that count would.
  std::function<qint64()> expectedRows;
  // Reader, optional: a value with a fraction in a whole-number column (grid row, column,
  // the value's text), which may throw to end the read with a message of its own; the
  // read fails in any case. A whole number written with a point ("12.0") is that number.
  std::function<void(int row, int column, const QString& text)> notWhole;

  void setColumns(std::vector<TableColumn> fixed);
  void setRows(qint64 fixedCount);
};

class DataLayout {
 public:
  DataLayout();
  ~DataLayout();
  DataLayout(DataLayout&&) noexcept;
  DataLayout& operator=(DataLayout&&) noexcept;

  DataLayout& title(std::function<QString()> get, std::function<void(const QString&)> set);
  DataLayout& title(QString& text);
  DataLayout& integer(const QString& comment, std::function<qint64()> get, std::function<void(qint64)> set);
  DataLayout& integer(const QString& comment, qint64& value);
  DataLayout& code(const QString& comment, std::function<qint64()> get, std::function<void(qint64)> set);
  DataLayout& code(const QString& comment, qint64& value);
  DataLayout& real(const QString& comment, int decimals, std::function<double()> get, std::function<void(double)> set);
  DataLayout& real(const QString& comment, int decimals, double& value);
  DataLayout& line(const QString& text);
  DataLayout& line(std::function<QString()> text);
  DataLayout& table(TableLayout table);

  DataLayout& onlyIf(std::function<bool()> condition);
  DataLayout& required();
  DataLayout& notWhole(std::function<void(const QString& text)> named);
  DataLayout& skippedOnRead();
  DataLayout& writtenAs(std::function<QString()> text);
  DataLayout& writtenAlignedAs(std::function<QString()> text);

  struct Item;
  const std::vector<Item>& items() const;

 private:
  Item& last();
  std::vector<Item> items_;
};

struct DataReadResult {
  enum class Status { Ok, CannotOpen, BadFormat };
  Status status = Status::Ok;
  int line = 0;      // BadFormat: the line (1-based) of the offending value
  QString token;     // BadFormat: its text (cut to 64 characters)
  QString error;     // CannotOpen: the system's reason
  // Ok: values the layout needed that the file ended before (each read as 0).
  qint64 missingValues = 0;
  // Ok: the maximum of an open-ended table whose rows went on beyond it (0: none cut).
  qint64 rowsCutAt = 0;
  bool ok() const { return status == Status::Ok; }
};

DataReadResult readDataFile(const QString& path, const DataLayout& layout);
DataReadResult readDataFile(QIODevice& in, const DataLayout& layout);

struct DataWriteResult {
  bool ok = true;
  QString error;  // the reason when !ok
};

DataWriteResult writeDataFile(const QString& path, const DataLayout& layout);
// The file's text as the writer produces it (throws DataFileError from callbacks).
QByteArray dataFileText(const DataLayout& layout);

// The message of a file that does not have the window's layout.
QString incorrectFormatMessage(const QString& dataFolder);
// The warning after a load whose file ended before `count` values it should hold.
QString missingValuesMessage(qint64 count);
// The warning after a load whose open-ended table went on beyond its `maxRows`.
QString rowsCutMessage(qint64 maxRows);

}  // namespace vp
