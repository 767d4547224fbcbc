// The results of a window and their clearing (window_results.h): every field to 0, the
// result tables cleared, the note emptied, the window's own clearing last; nothing while a
// load holds them; results not estimable shown blank with their reason.
// Expected values: by hand.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "data_table.h"
#include "fields.h"
#include "result_note.h"
#include "window_results.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

class WindowResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    note = new vw::ResultNote(window.get());
    total = new vp::NumberField(vp::NumberField::Decimal, 2, window.get());
    mean = new vp::NumberField(vp::NumberField::Decimal, 1, window.get());
    table = new vw::ResultTable({.headers = {QStringLiteral("Row"), QStringLiteral("Value")}, .rows = 2,
                                 .zeroOnClear = true},
                                window.get());
    results = std::make_unique<vw::WindowResults>(note, [this] {
      ++ownCleared;
      noteAtOwn = note->reasons();
    });
    results->add(total);
    results->add(mean);
    results->add(table);
    total->setValue(12.5);
    mean->setValue(3.0);
    table->setValue(1, 1, 7.0);
    note->add(QStringLiteral("No estimate."));
  }
  void TearDown() override {
    results.reset();
    window.reset();
    flushDeletes();
  }

  std::unique_ptr<QWidget> window;
  vw::ResultNote* note = nullptr;
  vp::NumberField* total = nullptr;
  vp::NumberField* mean = nullptr;
  vw::ResultTable* table = nullptr;
  std::unique_ptr<vw::WindowResults> results;
  int ownCleared = 0;
  QString noteAtOwn = QStringLiteral("not cleared");
};

TEST_F(WindowResultsTest, ClearingZeroesFieldsAndTablesEmptiesTheNoteThenClearsTheWindowsOwn) {
  results->clear();
  EXPECT_EQ(total->text(), QStringLiteral("0.00"));
  EXPECT_EQ(mean->text(), QStringLiteral("0.0"));
  EXPECT_EQ(table->cells(1, 1), QStringLiteral("0"));
  EXPECT_EQ(note->reasons(), QString());
  EXPECT_EQ(ownCleared, 1);
  EXPECT_EQ(noteAtOwn, QString());  // the note was empty by then
}

TEST_F(WindowResultsTest, WhileHeldClearingDoesNothingAndAfterwardsItClearsAgain) {
  {
    const vw::WindowResults::Held held(*results);
    {
      const vw::WindowResults::Held inner(*results);  // a hold within a hold
    }
    results->clear();
    EXPECT_EQ(total->text(), QStringLiteral("12.50"));
    EXPECT_EQ(table->cells(1, 1), QStringLiteral("7"));
    EXPECT_EQ(note->reasons(), QStringLiteral("No estimate."));
    EXPECT_EQ(ownCleared, 0);
  }
  results->clear();
  EXPECT_EQ(total->text(), QStringLiteral("0.00"));
  EXPECT_EQ(ownCleared, 1);
}

TEST_F(WindowResultsTest, ResultsNotEstimableShowBlankWithTheirReasonOnceUntilCleared) {
  results->notEstimable({mean}, QStringLiteral("Too few values."));
  results->notEstimable(table, {{1, 1}}, QStringLiteral("Too few values."));
  EXPECT_EQ(mean->text(), QString());
  EXPECT_EQ(table->cells(1, 1), QString());
  EXPECT_EQ(total->text(), QStringLiteral("12.50"));
  EXPECT_EQ(note->reasons(), QStringLiteral("No estimate.\nToo few values."));
  results->clear();
  EXPECT_EQ(mean->text(), QStringLiteral("0.0"));
  EXPECT_EQ(note->reasons(), QString());
}

// A field and a table cell blanked for two different reasons: the note line gives both, in
// the order they came, each once.
TEST_F(WindowResultsTest, AFieldAndACellBlankedForTwoReasonsBothStandInTheNote) {
  note->clearNote();
  results->notEstimable({mean}, QStringLiteral("One value gives no variance."));
  results->notEstimable(table, {{1, 2}}, QStringLiteral("No animal died, so no death rate."));
  results->notEstimable({total}, QStringLiteral("One value gives no variance."));
  EXPECT_EQ(mean->text(), QString());
  EXPECT_EQ(total->text(), QString());
  EXPECT_EQ(table->cells(1, 2), QString());
  EXPECT_EQ(table->cells(1, 1), QStringLiteral("7"));
  const QString both = QStringLiteral("One value gives no variance.\nNo animal died, so no death rate.");
  EXPECT_EQ(note->reasons(), both);
  EXPECT_EQ(note->text(), both);
  EXPECT_TRUE(note->isVisibleTo(window.get()));
}

}  // namespace
