#pragma once
// Small stand-ins for procedure windows: their state is plain data and their tables are
// bounds-checked grids, so a test sees every cell the reader touches and every attempt
// to go past a table's rows.
#include "data_file.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace vp::testing {

class Grid {
 public:
  Grid(int rows, int columns, const QString& fill = QStringLiteral("0"))
      : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns), fill) {}
  QString get(int r, int c) const {
    if (!inside(r, c)) {
      ++outside_;
      return {};
    }
    return cells_[index(r, c)];
  }
  void set(int r, int c, const QString& text) {
    if (!inside(r, c)) {
      ++outside_;
      return;
    }
    cells_[index(r, c)] = text;
  }
  // Reads or writes asked for outside the grid.
  int outside() const { return outside_; }
  int rows() const { return rows_; }

 private:
  bool inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < columns_; }
  size_t index(int r, int c) const { return static_cast<size_t>(r * columns_ + c); }
  int rows_, columns_;
  std::vector<QString> cells_;
  mutable int outside_ = 0;
};

inline void bind(TableLayout& t, Grid& g) {
  t.cellText = [&g](int r, int c) { return g.get(r, c); };
  t.setCellText = [&g](int r, int c, const QString& text) { g.set(r, c, text); };
}

inline DataReadResult readText(const QByteArray& text, const DataLayout& layout) {
  QByteArray copy = text;
  QBuffer buf(&copy);
  buf.open(QIODevice::ReadOnly);
  return readDataFile(buf, layout);
}

// A multiple-census window: sessions with a leading session number the reader drops.
struct Sessions {
  QString title = QStringLiteral("Study Name");
  qint64 n = 0;
  qint64 level = 2;
  Grid grid{51, 4};
  DataLayout layout;

  Sessions() {
    TableLayout t;
    t.setColumns({TableColumn::rowNumber(0), TableColumn::integer(1), TableColumn::integer(2),
                  TableColumn::integer(3)});
    t.rows = [this] { return n; };
    t.maxRows = 50;
    t.minRowsWritten = 3;
    t.rowComments = {QStringLiteral("...column2=total number of captures"),
                     QStringLiteral("   column3=number of recaptures"),
                     QStringLiteral("   column4=no. of newly marked (less deaths)")};
    bind(t, grid);
    layout.title(title)
        .integer(QStringLiteral("...number of capture sessions"), n)
        .required()
        .code(QStringLiteral("...% confidence limits  1=90, 2=95, 3=99"), level)
        .table(std::move(t));
  }
  Sessions(const Sessions&) = delete;
};

// An open-population window: the sample count is the text of a plain edit, a catch table
// of two columns, a heading line, then a square table of recaptures whose rows and
// columns both follow the count.
struct OpenPopulation {
  QString title = QStringLiteral("Study Name");
  QString countText = QStringLiteral("0");
  qint64 level = 2;
  Grid catches{91, 3};
  Grid methodB{92, 92};
  DataLayout layout;

  qint64 count() const {
    const QString t = countText.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? v : 0;
  }

  OpenPopulation() {
    TableLayout c;
    c.setColumns({TableColumn::integer(1), TableColumn::integer(2)});
    c.rows = [this] { return count(); };
    c.maxRows = 90;
    c.rowComments = {QStringLiteral("...Total Caught and No. Released for each time period")};
    bind(c, catches);

    TableLayout b;
    b.columns = [this] {
      return TableColumn::run(TableColumn::Kind::Integer, 2, std::min<qint64>(count(), 90));
    };
    b.rows = [this] { return count(); };
    b.maxRows = 90;
    b.firstGridRow = 2;
    b.trailingTab = true;
    bind(b, methodB);

    layout.title(title)
        .integer(
            QStringLiteral("...Number of samples"), [this] { return count(); },
            [this](qint64 v) { countText = QString::number(v); })
        .writtenAs([this] { return countText; })
        .required()
        .code(QStringLiteral("...% Confidence limits 1=90, 2=95"), level)
        .table(std::move(c))
        .line(QStringLiteral("Method B table"))
        .table(std::move(b));
  }
  OpenPopulation(const OpenPopulation&) = delete;
};

// A nearest-neighbour window: area, count, and by the entry code either a column of
// distances or two sums.
struct Neighbours {
  QString title = QStringLiteral("Study Name");
  double area = 0;
  qint64 count = 0;
  qint64 entry = 1;
  double sum = 0, sumSquares = 0;
  Grid distances{2501, 2};
  DataLayout layout;

  Neighbours() {
    TableLayout d;
    d.setColumns({TableColumn::real(1, 5)});
    d.rows = [this] { return count; };
    d.maxRows = 2500;
    d.rowComments = {QStringLiteral("...array of distances to nearest neighbours")};
    bind(d, distances);
    layout.title(title)
        .real(QStringLiteral("...Area of study area"), 3, area)
        .integer(QStringLiteral("...Number of individuals in study area"), count)
        .required()
        .code(QStringLiteral("...Data entry type  1=raw data, 2=sum of dist sq."), entry)
        .table(std::move(d))
        .onlyIf([this] { return entry == 1; })
        .real(QStringLiteral("...Sum of distances"), 3, sum)
        .onlyIf([this] { return entry == 2; })
        .real(QStringLiteral("...Sum of distance squared"), 3, sumSquares)
        .onlyIf([this] { return entry == 2; });
  }
  Neighbours(const Neighbours&) = delete;
};

}  // namespace vp::testing
