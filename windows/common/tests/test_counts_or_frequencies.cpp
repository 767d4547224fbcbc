// Quadrat counts given raw or as frequencies (counts_or_frequencies.h), through a small
// window made for these tests: the table the data-input code shows, where the raw list
// ends under each design, the last frequency written, and the file lines of both tables.
// Expected values: by hand (the rows and file lines follow from the cells typed).
#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <string>
#include <vector>

#include "counts_or_frequencies.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

struct CountEngine {
  static constexpr const char* kLibraryFile = "UNITTEST.DLL";
  void call(const std::string&, const std::string&) {}
};

constexpr int kRows = 6;

class TFormCountsTest : public vw::CountsOrFrequenciesWindow<CountEngine> {
 public:
  explicit TFormCountsTest(bool emptiedCellCounts)
      : CountsOrFrequenciesWindow({.className = "TFormIndex",
                                   .title = QStringLiteral("Counts Test"),
                                   .inputFile = QStringLiteral("Counts.in")},
                                  {.rows = kRows, .kind = vw::Column::Integer, .emptiedCellCounts = emptiedCellCounts},
                                  nullptr) {}
  using CountsOrFrequenciesWindow::lastFrequencyRow;
  using CountsOrFrequenciesWindow::lastRawRow;

 protected:
  vw::Check validateInput(const CountEngine&) override { return vw::Check::Valid; }
  void inputFileLayout(vp::DataLayout& file) override {
    fileDataCode(file);
    fileCounts(file);
  }
};

class CountsOrFrequenciesTest : public WindowFixture<TFormCountsTest> {
 protected:
  TFormCountsTest* make() override { return new TFormCountsTest(emptiedCellCounts); }
  void fill(vw::DataTable* table, const std::vector<const char*>& cells) {
    for (int r = 1; r <= static_cast<int>(cells.size()); ++r) table->setCells(1, r, QString::fromLatin1(cells[r - 1]));
  }
  void reopen(bool emptiedCounts) {
    emptiedCellCounts = emptiedCounts;
    open();
  }
  bool emptiedCellCounts = true;
};

TEST_F(CountsOrFrequenciesTest, OpensOnTheFrequenciesAndTheCodeShowsItsTable) {
  EXPECT_EQ(w->IDATA, 2);
  EXPECT_TRUE(w->RadioGroupIDATA->button(1)->isChecked());
  EXPECT_FALSE(w->AdvStringGrid1->isVisible());
  EXPECT_TRUE(w->AdvStringGrid2->isVisible());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, kRows), QStringLiteral(" "));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, kRows), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 1), QStringLiteral("0"));  // the classes from 0
  clickOption(w->RadioGroupIDATA->button(0));
  EXPECT_EQ(w->IDATA, 1);
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  EXPECT_FALSE(w->AdvStringGrid2->isVisible());
}

// The raw list runs to its last cell that holds a count: under `emptiedCellCounts` a cell
// the user emptied is one (0), and only the end-of-list blank is none; otherwise no cell of
// blanks is.
TEST_F(CountsOrFrequenciesTest, TheRawListEndsAsTheDesignSays) {
  struct Case {
    const char* name;
    std::vector<const char*> cells;
    int emptiedCounting, blanksNone;
  };
  const std::vector<Case> cases = {
      {"untouched", {}, 0, 0},
      {"one_count", {"3"}, 1, 1},
      {"emptied_after_a_count", {"3", ""}, 2, 1},
      {"two_blanks_after_a_count", {"3", " ", "  "}, 3, 1},
      {"a_gap_inside_the_list", {"3", " ", "4"}, 3, 3},
      {"the_last_row", {"1", "1", "1", "1", "1", "0"}, kRows, kRows},
  };
  for (bool emptiedCounts : {true, false}) {
    reopen(emptiedCounts);
    for (const Case& c : cases) {
      for (int r = 1; r <= kRows; ++r) w->AdvStringGrid1->setCells(1, r, QStringLiteral(" "));
      fill(w->AdvStringGrid1, c.cells);
      EXPECT_EQ(w->lastRawRow(), emptiedCounts ? c.emptiedCounting : c.blanksNone)
          << c.name << (emptiedCounts ? " (emptied cells count)" : " (blanks are none)");
    }
  }
}

TEST_F(CountsOrFrequenciesTest, TheLastFrequencyIsTheLastAbove0) {
  fill(w->AdvStringGrid2, {"0", "2", "", "0", "1", "0"});
  EXPECT_EQ(w->lastFrequencyRow(), 5);
  fill(w->AdvStringGrid2, {"0", "2", "", "0", "0", ""});
  EXPECT_EQ(w->lastFrequencyRow(), 2);
  fill(w->AdvStringGrid2, {"0", "0", "0", "0", "0", "0"});
  EXPECT_EQ(w->lastFrequencyRow(), 0);
  fill(w->AdvStringGrid2, {"0", "2.5"});
  EXPECT_THROW(w->lastFrequencyRow(), vp::CellConversionError);
}

// The raw list is written up to its last count (an emptied cell as 0) and read back over a
// longer list, whose rows below it go back to the end-of-list blank; the frequencies up to
// the last class above 0, at least one row.
TEST_F(CountsOrFrequenciesTest, EachTableIsWrittenToItsLastRowAndReadOverALongerOne) {
  clickOption(w->RadioGroupIDATA->button(0));
  fill(w->AdvStringGrid1, {"4", "", "7"});
  w->FMTEdit->setText(QStringLiteral("Study"));
  EXPECT_EQ(saved(QStringLiteral("raw.in")),
            QByteArray("Study\r\n"
                       "1\t...data input 1=raw data, 2=frequency distribution\r\n"
                       "1\t4\t...Array of quadrat number and number of  individuals in quadrat\r\n"
                       "2\t0\r\n"
                       "3\t7\r\n"));
  fill(w->AdvStringGrid1, {"1", "1", "1", "1", "1"});
  load(kept(QStringLiteral("raw.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->lastRawRow(), 3);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), QStringLiteral(" "));

  clickOption(w->RadioGroupIDATA->button(1));
  const QString frequencies = kept(QStringLiteral("frequencies.in"));
  EXPECT_EQ(saved(QStringLiteral("frequencies.in")),
            QByteArray("Study\r\n"
                       "2\t...data input 1=raw data, 2=frequency distribution\r\n"
                       "0\t0\t...Array of number of individuals in quadrat and observed frequency\r\n"));
  fill(w->AdvStringGrid2, {"5", "0", "2"});
  save(frequencies);  // over the first: the replace question answered
  dialogs.asked.clear();
  fill(w->AdvStringGrid2, {"1", "1", "1", "1", "1", "1"});
  load(frequencies);
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 3), QStringLiteral("2"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 4), QStringLiteral("0"));
  EXPECT_EQ(w->lastFrequencyRow(), 3);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
