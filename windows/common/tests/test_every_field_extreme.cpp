// Expected values: none (no result is compared with a value; only what a result may look like).
// Extreme values and edge data in every window: each window made from the window table by
// its chapter's registration, its sample file loaded and run, then
// - each number field that takes typing, in turn, given each value of a small table (0, -1,
//   -0, the largest and smallest doubles, a value beyond 32 bits, a value of 40 digits, the
//   ends of the 32-bit ranges) and run again;
// - each sample file, loaded afresh, changed into edge data sets and run: each size at the
//   least of its range and one above (one row, two pairs), every value of a column equal to
//   its first, and those together, and each column of numbers with a 0 in its first row,
//   with 0 in every row (an unused resource, an empty class, no deaths, no survivors), with
//   a single 1 in its last row (one quadrat) and with its first row only, as a file would
//   set them;
// every box answered through the dialog seam (a question of the run with Yes, to go on as
// far as the window lets a user go). After each run every result is a finite number in its
// form or blank with a note, nothing is negative that cannot be, no test has fewer than 1
// degree of freedom and no probability lies outside 0 to 1 (shown_results.h): a value the
// window cannot take is refused with a message, a result that cannot be estimated is blank
// with its reason. The faults known and not yet mended are listed (kKnownFaults, kKnownEdges).
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTest>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data_table.h"
#include "dialogs.h"
#include "fields.h"
#include "folders.h"
#include "procedure_window.h"
#include "registered_windows.h"
#include "report_output.h"
#include "shown_results.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "window_registry.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

const QString kFortyDigits = QStringLiteral("1234567890123456789012345678901234567890");

// The values typed: a whole-number field gets those a whole number can be (and the ends of
// the 32-bit range), a decimal field every one (and the ends of the 32-bit real range that
// engines compute in: the largest, and the smallest the run takes).
const QStringList kWholeValues = {QStringLiteral("0"),           QStringLiteral("-1"), QStringLiteral("-0"),
                                  QStringLiteral("99999999999"), kFortyDigits,         QStringLiteral("2147483647"),
                                  QStringLiteral("-2147483648")};
const QStringList kDecimalValues = {QStringLiteral("0"),      QStringLiteral("-1"),      QStringLiteral("-0"),
                                    QStringLiteral("1e308"),  QStringLiteral("1e-308"),  QStringLiteral("99999999999"),
                                    kFortyDigits,             QStringLiteral("3.4e38"),  QStringLiteral("-3.4e38"),
                                    QStringLiteral("1.2e-38")};

// Faults known and not yet mended (none now): a window, a field, a value and what the window
// shows. Each case still runs (no crash, no hang); only its results are not checked, and
// every case listed must be reached. Mend one, drop its line.
struct KnownFault {
  const char* window;
  const char* field;
  const char* value;
  const char* shows;
};
const std::vector<KnownFault> kKnownFaults = {
};

bool knownFault(const QString& window, const QString& field, const QString& value) {
  for (const KnownFault& f : kKnownFaults)
    if (window == QLatin1String(f.window) && field == QLatin1String(f.field) && value == QLatin1String(f.value))
      return true;
  return false;
}

// Edge data sets known to show what no result may (none now): a window, a sample file, the
// data set and what the window shows. Each still runs; every one listed must be reached.
struct KnownEdge {
  const char* window;
  const char* sample;
  const char* edge;
  const char* shows;
};
const std::vector<KnownEdge> kKnownEdges = {
};

bool knownEdge(const QString& window, const QString& sample, const QString& edge) {
  for (const KnownEdge& f : kKnownEdges)
    if (window == QLatin1String(f.window) && sample == QLatin1String(f.sample) && edge == QLatin1String(f.edge))
      return true;
  return false;
}

// Lower limits of quantities that may be negative, which declare no bound: a window and its
// limits.
struct Unbounded {
  const char* window;
  QStringList limits;
};
const std::vector<Unbounded> kUnbounded = {
    {"TFormBoxCox", {QStringLiteral("L1Num")}},                              // lambda
    // skewness and kurtosis; the mean, median and coefficient of variation of values that
    // may be negative
    {"TFormMeans", {QStringLiteral("G1L1Num"), QStringLiteral("G2L1Num"), QStringLiteral("YBARL1Num"),
                    QStringLiteral("YMEDL1Num"), QStringLiteral("CVL1Num")}},
    // the limits as per cent below and above the mean
    {"TFormFinney", {QStringLiteral("PLLNum"), QStringLiteral("PLLANum"), QStringLiteral("PLL2Num"),
                     QStringLiteral("XLLNum")}},  // and the mean's limits in log units
};

QStringList unboundedOf(const QString& window) {
  for (const Unbounded& u : kUnbounded)
    if (window == QLatin1String(u.window)) return u.limits;
  return {};
}

// The columns of numbers of a data table shown, at most this many (a table of many samples
// repeats itself).
constexpr int kMostColumns = 6;

class EveryFieldExtreme : public RegisteredWindows {
 protected:
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }

  // Runs the window, then tells whether the engine ran (it wrote the report).
  bool runs() {
    QFile::remove(vs::ReportPathIn(vs::GetDefaultFolder()));
    run();
    return QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder()));
  }
  // What the results show that no result may (shown_results.h): each as "name: what".
  QStringList nonsenseShown(bool ran = true, bool residues = true) const {
    return faultsShown(*w, {.ran = ran, .residues = residues, .unbounded = unboundedOf(w->objectName())});
  }

  // The data tables shown and, for each, its columns of numbers.
  std::vector<std::pair<QPointer<vw::DataTable>, std::vector<int>>> dataColumns() const {
    std::vector<std::pair<QPointer<vw::DataTable>, std::vector<int>>> out;
    for (vw::DataTable* t : w->findChildren<vw::DataTable*>()) {
      if (!shownIn(t, w)) continue;
      std::vector<int> cols;
      for (int c = t->fixedCols(); c < t->colCount() && static_cast<int>(cols.size()) < kMostColumns; ++c)
        if (t->kind(c) != vw::Column::Text && !t->isColumnHidden(c) && shownNumber(t->cells(c, 1))) cols.push_back(c);
      if (!cols.empty()) out.emplace_back(t, cols);
    }
    return out;
  }
  // Every row of column `col` as `text(row)` gives it, as a file sets cells.
  static void setColumn(vw::DataTable* t, int col, const std::function<QString(int)>& text) {
    for (int r = 1; r <= t->dataRows(); ++r) t->setCells(col, r, text(r));
  }
  void allEqual() {
    for (const auto& [t, cols] : dataColumns())
      for (int c : cols) {
        const QString first = t->cells(c, 1);
        setColumn(t, c, [&](int) { return first; });
      }
  }
  // The size fields shown, by name.
  QStringList sizeFields() const {
    QStringList out;
    for (const vw::SizeFields::Declared& s : w->sizeFields())
      if (!s.field->isReadOnly() && s.field->isEnabled() && shownIn(s.field, w)) out << s.field->objectName();
    return out;
  }
  void setSize(const QString& name, int above) {
    for (const vw::SizeFields::Declared& s : w->sizeFields()) {
      if (s.field->objectName() != name) continue;
      type(s.field, QString::number(s.lo + above));
      QTest::keyClick(s.field, Qt::Key_Tab);
    }
  }

  // The edge data sets of the window as loaded: a name and the change that makes it.
  std::vector<std::pair<QString, std::function<void()>>> edges() {
    std::vector<std::pair<QString, std::function<void()>>> out;
    for (const QString& size : sizeFields()) {
      for (int above : {0, 1})
        out.emplace_back(QStringLiteral("%1 least+%2").arg(size).arg(above), [this, size, above] { setSize(size, above); });
      out.emplace_back(size + QStringLiteral(" least, all equal"), [this, size] {
        setSize(size, 0);
        allEqual();
      });
    }
    out.emplace_back(QStringLiteral("all equal"), [this] { allEqual(); });
    int table = 0;
    for (const auto& [t, cols] : dataColumns()) {
      for (int c : cols) {
        const QString where = QStringLiteral("table %1 column %2").arg(table).arg(c);
        out.emplace_back(where + QStringLiteral(" first 0"), [this, table, c] {
          if (vw::DataTable* d = dataColumns().at(static_cast<std::size_t>(table)).first) d->setCells(c, 1, QStringLiteral("0"));
        });
        out.emplace_back(where + QStringLiteral(" all 0"), [this, table, c] {
          if (vw::DataTable* d = dataColumns().at(static_cast<std::size_t>(table)).first)
            setColumn(d, c, [](int) { return QStringLiteral("0"); });
        });
        // One quadrat, one animal: a single 1 in the last row shown, 0 above it.
        out.emplace_back(where + QStringLiteral(" a single 1"), [this, table, c] {
          if (vw::DataTable* d = dataColumns().at(static_cast<std::size_t>(table)).first) {
            const int last = d->dataRows();
            setColumn(d, c, [last](int r) { return r == last ? QStringLiteral("1") : QStringLiteral("0"); });
          }
        });
        // A list of one: the first row kept, the others left blank.
        out.emplace_back(where + QStringLiteral(" the first row only"), [this, table, c] {
          if (vw::DataTable* d = dataColumns().at(static_cast<std::size_t>(table)).first) {
            const QString first = d->cells(c, 1);
            setColumn(d, c, [first](int r) { return r == 1 ? first : QString(); });
          }
        });
      }
      ++table;
    }
    return out;
  }

  vs::testing::Profile profile;
  YesDialogs dialogs;
};

TEST_F(EveryFieldExtreme, NoResultShowsNonsense) {
  int windows = 0, count = 0, skipped = 0;
  for (const vs::WindowClass& c : vs::windowClasses()) {
    const QString className = QString::fromLatin1(c.className);
    const QStringList files = vs::sampleFiles(c);
    if (files.isEmpty()) continue;
    SCOPED_TRACE(className.toStdString() + " " + files.first().toStdString());
    ASSERT_TRUE(make(className));
    ++windows;
    load(vs::GetDataFolder() + files.first());
    run();
    EXPECT_TRUE(nonsenseShown().isEmpty()) << nonsenseShown().join(" | ").toStdString();
    for (const QString& name : inputFields()) {
      // Each field from the sample's values, the others as the sample has them.
      ASSERT_TRUE(make(className));
      load(vs::GetDataFolder() + files.first());
      QPointer<vp::NumberField> field = w->findChild<vp::NumberField*>(name);
      if (!field || field->isReadOnly() || !field->isEnabled() || !field->isVisibleTo(w)) continue;
      const QStringList& values = field->kind() == vp::NumberField::Whole ? kWholeValues : kDecimalValues;
      for (const QString& value : values) {
        SCOPED_TRACE((name + " = " + value).toStdString());
        type(field, value);
        QTest::keyClick(field, Qt::Key_Tab);
        dialogs.asked.clear();
        const bool ran = runs();
        ++count;
        if (knownFault(className, name, value)) {
          ++skipped;
          continue;
        }
        // Extreme values give results as small as they are.
        const QStringList bad = nonsenseShown(ran, false);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(" | ").toStdString() << "\n  boxes: "
                                   << dialogs.messageTexts().join(" | ").toStdString();
        if (!field) break;
      }
    }
  }
  EXPECT_GT(windows, 60);
  EXPECT_GT(count, 300);
  // Every known fault is met (a window or field renamed would hide it).
  EXPECT_EQ(skipped, static_cast<int>(std::size(kKnownFaults)));
}

}  // namespace

namespace {

TEST_F(EveryFieldExtreme, EdgeDataShowNoResultThatIsNone) {
  int windows = 0, count = 0, skipped = 0;
  for (const vs::WindowClass& c : vs::windowClasses()) {
    const QString className = QString::fromLatin1(c.className);
    for (const QString& sample : vs::sampleFiles(c)) {
      SCOPED_TRACE(className.toStdString() + " " + sample.toStdString());
      ASSERT_TRUE(make(className));
      ++windows;
      load(vs::GetDataFolder() + sample);
      const auto sets = edges();
      for (std::size_t i = 0; i < sets.size(); ++i) {
        const QString edge = sets[i].first;
        SCOPED_TRACE(edge.toStdString());
        ASSERT_TRUE(make(className));
        load(vs::GetDataFolder() + sample);
        edges().at(i).second();
        dialogs.asked.clear();
        const bool ran = runs();
        ++count;
        if (knownEdge(className, sample, edge)) {
          ++skipped;
          continue;
        }
        const QStringList bad = nonsenseShown(ran);
        EXPECT_TRUE(bad.isEmpty()) << bad.mid(0, 4).join(" | ").toStdString() << (bad.size() > 4 ? " ..." : "")
                                   << "\n  boxes: " << dialogs.messageTexts().join(" | ").toStdString();
      }
    }
  }
  EXPECT_GT(windows, 80);
  EXPECT_GT(count, 500);
  EXPECT_EQ(skipped, static_cast<int>(std::size(kKnownEdges)));
}

}  // namespace
