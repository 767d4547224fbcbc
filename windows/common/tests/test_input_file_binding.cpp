// The input-file binding's rules of what a loaded table may hold, through a small window
// made for these tests: a table of counts (whole numbers), weights (reals) and nests
// (reals that a rule reads as whole numbers), filled from a file.
// Expected values: none (messages and the cells as loaded; no result computed to compare).
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <array>
#include <cstdint>
#include <string>

#include "data_file.h"
#include "dialogs.h"
#include "folders.h"
#include "input_file_binding.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

struct NoEngine {
  static constexpr const char* kLibraryFile = "NOENGINE.DLL";
  void call(const std::string&, const std::string&) {}
};

// How the window's file holds its table.
enum class Layout {
  RealColumns,    // every column read as a real: the table's kinds decide
  WholeInFile,    // the counts read as whole numbers by the file's layout
  OneWholeColumn  // only the counts are whole (no rule on the nests)
};

class TFormCountsTest : public vw::EngineWindow<NoEngine> {
 public:
  explicit TFormCountsTest(Layout layout)
      : EngineWindow({.className = "TFormSchnabel",  // any class of the window table
                      .title = QStringLiteral("Counts Test"),
                      .studyHint = QStringLiteral("Enter a descriptive label for the study."),
                      .studyText = QStringLiteral("Study Name"),
                      .inputFile = QStringLiteral("CountsTest.in"),
                      .waitText = QStringLiteral("Computing ... please wait")},
                     nullptr),
        layout_(layout) {
    NNum = addSizeField("NNum", QStringLiteral("Number of plots"), 1, 5, QStringLiteral("Between 1 and 5."),
                        QStringLiteral("Enter the number of plots first."));
    std::vector<vw::ColumnRule> rules;
    if (layout != Layout::OneWholeColumn)
      rules.push_back({.cols = {3}, .test = vw::ValueRule::nonNegative(), .message = QStringLiteral("No."),
                       .read = vw::ColumnRule::Read::Whole});
    Table = addTable("AdvStringGrid1",
                     {.headers = {QStringLiteral("Plot"), QStringLiteral("Count"), QStringLiteral("Weight"),
                                  QStringLiteral("<p align=\"center\">Nests<br>found</p>")},
                      .maxRows = 5,
                      .size = NNum,
                      .columns = {vw::Column::Integer, vw::Column::Real, vw::Column::Real},
                      .rules = rules});
  }
  vp::NumberField* NNum;
  vw::DataTable* Table;

 protected:
  bool readInput(NoEngine&) override { return true; }
  vw::Check validateInput(const NoEngine&) override { return vw::Check::Valid; }
  void showResults(const NoEngine&) override {}
  void inputFileLayout(vp::DataLayout& file) override {
    fileSize(file, NNum, QStringLiteral("...number of plots"));
    const vp::TableColumn counts =
        layout_ == Layout::WholeInFile ? vp::TableColumn::integer(1) : vp::TableColumn::real(1);
    file.table(fileTable(Table, {vp::TableColumn::rowNumber(-1), counts, vp::TableColumn::real(2),
                                 vp::TableColumn::real(3)}));
  }

 private:
  Layout layout_;
};

class InputFileBindingTables : public ::testing::Test {
 protected:
  void TearDown() override {
    if (w) w->close();
    flushDeletes();
  }
  void open(Layout layout) {
    if (w) w->close();
    flushDeletes();
    w = new TFormCountsTest(layout);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  void load(const QByteArray& content) {
    const QString path = profile.folder("data") + "/counts.in";
    vs::testing::writeAll(path, content);
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  QStringList cells() const {
    QStringList out{w->FMTEdit->text(), w->NNum->text()};
    for (int r = 1; r <= w->Table->dataRows(); ++r)
      for (int c = 1; c <= 3; ++c) out << w->Table->cells(c, r);
    return out;
  }

  Profile profile;
  vp::AnsweringDialogs dialogs;
  QPointer<TFormCountsTest> w;
};

// A value with a fraction in a whole-number column, the table's first one among them, is
// refused on loading naming its row (and the column where the table has several such
// columns), whether the file's layout or the table's kinds and rules make it whole; the
// window stays as it was. A whole number written with a point is that number, and a real
// column takes a fraction.
TEST_F(InputFileBindingTables, FractionInAWholeNumberColumnIsRefusedNamingItsRow) {
  struct Case {
    const char* name;
    Layout layout;
    QByteArray rows;
    QString message;  // empty: loaded
    QStringList loaded;
  };
  const QString count = QStringLiteral("Row %1 holds %2 in column \"Count\", which is not a whole number.");
  const Case cases[] = {
      {"count_by_the_tables_kind", Layout::RealColumns, "1\t4\t2.5\t1\r\n2\t5.5\t0.5\t2\r\n",
       count.arg(2).arg("5.5"), {}},
      {"count_by_the_files_layout", Layout::WholeInFile, "1\t4.5\t2.5\t1\r\n2\t5\t0.5\t2\r\n",
       count.arg(1).arg("4.5"), {}},
      {"nests_by_their_rule", Layout::RealColumns, "1\t4\t2.5\t1\r\n2\t5\t0.5\t0.25\r\n",
       QStringLiteral("Row 2 holds 0.25 in column \"Nests found\", which is not a whole number."), {}},
      {"the_only_whole_column", Layout::OneWholeColumn, "1\t4\t2.5\t1\r\n2\t-5.5\t0.5\t0.25\r\n",
       QStringLiteral("Row 2 holds -5.5, which is not a whole number."), {}},
      {"whole_numbers_with_a_point", Layout::RealColumns, "1\t4.0\t2.5\t1.\r\n2\t5\t0.5\t2E0\r\n", QString(),
       {"Loaded", "2", "4", "2.5", "1", "5", "0.5", "2"}},
      {"whole_in_the_file_with_a_point", Layout::WholeInFile, "1\t4.0\t2.5\t1\r\n2\t5\t0.5\t2\r\n", QString(),
       {"Loaded", "2", "4", "2.5", "1", "5", "0.5", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.layout);
    type(w->NNum, "3");
    QTest::keyClick(w->NNum, Qt::Key_Tab);
    w->FMTEdit->setText(QStringLiteral("Typed"));
    w->Table->setCells(1, 1, QStringLiteral("7"));
    const QStringList before = cells();
    dialogs.asked.clear();
    load("Loaded\r\n2\t...number of plots\r\n" + c.rows);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
      EXPECT_EQ(cells(), c.loaded);
      continue;
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    EXPECT_EQ(cells(), before);
  }
}

TEST(InputFileBindingMessages, FractionNamesItsRowAndColumn) {
  EXPECT_EQ(vw::InputFileBinding::fractionMessage(1, QStringLiteral("5.5")),
            QStringLiteral("Row 1 holds 5.5, which is not a whole number."));
  EXPECT_EQ(vw::InputFileBinding::fractionMessage(12, QStringLiteral("0.25"), QStringLiteral("Recaptures")),
            QStringLiteral("Row 12 holds 0.25 in column \"Recaptures\", which is not a whole number."));
}

}  // namespace
