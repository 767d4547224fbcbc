// The exit guard of the window base on a bare window of two fields, a table and a
// closing button: what is a leaving, the focus back after a refusal, the click that left
// eaten (or, where the focus goes on, carried out), one box at a time, and the excuse
// that keeps a refused value from trapping the window, once.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "dialogs.h"
#include "exit_guard.h"
#include "fields.h"
#include "string_grid.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

const QString kFirst = QStringLiteral("First must be at most 10.");
const QString kSecond = QStringLiteral("Second must be at most 10.");
const QString kTable = QStringLiteral("The table must not be left.");

class ExitGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    first = new vp::TextField(QStringLiteral("0"), window.get());
    second = new vp::TextField(QStringLiteral("0"), window.get());
    table = new vp::StringGrid(window.get());
    table->setRowCount(3);
    table->setColCount(3);
    pressed = new QPushButton(QStringLiteral("Act"), window.get());
    closer = new QPushButton(QStringLiteral("Close"), window.get());
    for (QWidget* w : std::initializer_list<QWidget*>{first, second, table, pressed, closer}) column->addWidget(w);
    QObject::connect(pressed, &QPushButton::clicked, [this] { ++clicks; });
    guard = std::make_unique<vw::ExitGuard>(window.get(), [this](vp::StringGrid*) {
      if (tableLeaves) return true;
      vp::showError(window.get(), kTable);
      return false;
    });
    guard->setCloser(closer);
    guard->addCheck(first, [this] { return atMost10(first, kFirst); });
    guard->addCheck(second, [this] { return atMost10(second, kSecond); });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    guard.reset();
    window.reset();
    flushDeletes();
  }
  // A count field added to the window, whose fraction is refused with a plain box and 0.
  vp::NumberField* zeroingCount() {
    auto* count = new vp::NumberField(vp::NumberField::Decimal, 0, window.get());
    window->layout()->addWidget(count);
    count->show();
    guard->addCheck(count, vw::ValueRule::whole(), kSecond, vw::OnRefusal::Zero);
    return count;
  }
  bool atMost10(vp::TextField* field, const QString& message) {
    if (field->text().toInt() <= 10) return true;
    vp::showError(window.get(), message);
    return false;
  }

  vp::AnsweringDialogs dialogs;
  std::unique_ptr<QWidget> window;
  vp::TextField* first = nullptr;
  vp::TextField* second = nullptr;
  vp::StringGrid* table = nullptr;
  QPushButton* pressed = nullptr;
  QPushButton* closer = nullptr;
  std::unique_ptr<vw::ExitGuard> guard;
  bool tableLeaves = false;
  int clicks = 0;
};

TEST_F(ExitGuardTest, ARefusedFieldTakesTheFocusBackAndIsExcusedOnce) {
  type(first, QStringLiteral("12"));
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kFirst});
  EXPECT_TRUE(first->hasFocus());
  // Told once: leaving again with the same text goes on.
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
  // A changed text is checked again.
  type(first, QStringLiteral("13"));
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  EXPECT_TRUE(first->hasFocus());
}

// Both fields refuse their values: leaving the first for the second raises the first's
// box, and the focus going back from the second raises no second box.
TEST_F(ExitGuardTest, TwoExitsInARowRaiseOneBox) {
  second->setText(QStringLiteral("20"));
  type(first, QStringLiteral("12"));
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kFirst});
  EXPECT_TRUE(first->hasFocus());
}

TEST_F(ExitGuardTest, TheClickThatLeftARefusedValueDoesNothingTheNextActs) {
  type(first, QStringLiteral("12"));
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kFirst});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(first->hasFocus());
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

// The excuse serves one leaving: the refused text left a third time raises the box again,
// by a key and by a click alike.
TEST_F(ExitGuardTest, TheExcuseServesOneLeavingThenTheValueIsCheckedAgain) {
  type(first, QStringLiteral("12"));
  QTest::keyClick(first, Qt::Key_Tab);
  QTest::keyClick(first, Qt::Key_Tab);
  ASSERT_TRUE(second->hasFocus());
  ASSERT_EQ(dialogs.messageTexts().size(), 1);
  first->setFocus(Qt::TabFocusReason);
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_EQ(dialogs.messageTexts(), QStringList({kFirst, kFirst}));
  EXPECT_TRUE(first->hasFocus());
  // Its box excused the next click, which acts; the click after it is checked again.
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  first->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(dialogs.messageTexts(), QStringList({kFirst, kFirst, kFirst}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_FALSE(pressed->isDown());
}

TEST_F(ExitGuardTest, TheCloserAndAFocusLostToNothingAreNoLeaving) {
  type(first, QStringLiteral("12"));
  closer->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  EXPECT_FALSE(guard->leavingFor(nullptr));
  EXPECT_FALSE(guard->leavingFor(closer));
  EXPECT_TRUE(guard->leavingFor(second));
}

TEST_F(ExitGuardTest, ARefusedTableKeepsTheFocusUntilItChangesOrPasses) {
  clickCell(table, 1, 1);
  dialogs.asked.clear();
  second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kTable});
  EXPECT_TRUE(table->hasFocus() || table->isAncestorOf(QApplication::focusWidget()));
  // Excused once; a change of its cells ends the excuse.
  guard->excuse(table);
  guard->tableChanged(table);
  second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  tableLeaves = true;
  second->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
}

// A refusal whose focus goes on (a size's range message) lets the click act: the box took
// the click's release, as a real one does, and the button is clicked after it, once, and
// not left held down; a click into a table picks its cell.
TEST_F(ExitGuardTest, ACheckWhoseFocusGoesOnLetsTheClickAct) {
  auto* told = new vp::TextField(QStringLiteral("0"), window.get());
  window->layout()->addWidget(told);
  told->show();
  guard->addCheck(told, [this, told] { return atMost10(told, kSecond); }, false);
  type(told, QStringLiteral("30"));
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kSecond});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(pressed->isDown());
  EXPECT_TRUE(pressed->hasFocus());
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  // Into a table: the box, and the cell clicked is the current one.
  type(told, QStringLiteral("31"));
  tableLeaves = true;
  clickCell(table, 2, 2);
  EXPECT_EQ(dialogs.messageTexts(), QStringList({kSecond, kSecond}));
  EXPECT_TRUE(table->hasFocus());
  EXPECT_EQ(table->currentCell(), QPoint(2, 2));
  EXPECT_EQ(clicks, 2);
}

// A zeroing refusal left by a click: its plain box, the field 0, and the click acts.
TEST_F(ExitGuardTest, AZeroingRefusalLeftByAClickLetsTheClickAct) {
  vp::NumberField* count = zeroingCount();
  type(count, QStringLiteral("10.5"));
  QTest::mouseClick(pressed, Qt::LeftButton);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kSecond});
  EXPECT_EQ(count->value(), 0.0);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(pressed->isDown());
}

// A declared rule reads a number field as the run does: a whole-number field's "7.5" is 0.
struct RuleCase {
  const char* name;
  vw::ValueRule rule;
  vp::NumberField::Kind kind;
  const char* text;
  bool passes;
};

TEST(ExitRules, EachRuleTakesItsValuesUpToItsBounds) {
  const vp::NumberField::Kind D = vp::NumberField::Decimal, W = vp::NumberField::Whole;
  bool own = false;
  const std::vector<RuleCase> cases = {
      {"positive_0", vw::ValueRule::positive(), D, "0", false},
      {"positive_half", vw::ValueRule::positive(), D, "0.5", true},
      {"positive_negative", vw::ValueRule::positive(), D, "-1", false},
      {"non_negative_0", vw::ValueRule::nonNegative(), D, "0", true},
      {"non_negative_below", vw::ValueRule::nonNegative(), D, "-0.1", false},
      {"range_low_end", vw::ValueRule::range(0.1, 100), D, "0.1", true},
      {"range_high_end", vw::ValueRule::range(0.1, 100), D, "100", true},
      {"range_above", vw::ValueRule::range(0.1, 100), D, "100.5", false},
      {"range_below", vw::ValueRule::range(0.1, 100), D, "0.09", false},
      {"range_fraction_in_a_whole_field", vw::ValueRule::range(5, 20), W, "7.5", false},
      {"range_whole_field", vw::ValueRule::range(5, 20), W, "20", true},
      {"whole_with_a_fraction", vw::ValueRule::whole(), D, "10.5", false},
      {"whole_written_with_decimals", vw::ValueRule::whole(), D, "40.0", true},
      {"the_windows_own_false", vw::ValueRule::holds([&own] { return own; }), D, "1", false},
  };
  for (const RuleCase& c : cases) {
    vp::NumberField field(c.kind, 2);
    field.setText(QString::fromLatin1(c.text));
    EXPECT_EQ(c.rule.passes(&field), c.passes) << c.name;
  }
  own = true;
  vp::NumberField field(D, 0);
  EXPECT_TRUE(vw::ValueRule::holds([&own] { return own; }).passes(&field));
}

// A refusal that zeroes the field: a plain box, the field 0, the focus goes on.
TEST_F(ExitGuardTest, AZeroingRefusalShowsAPlainBoxAndTheFocusGoesOn) {
  vp::NumberField* count = zeroingCount();
  type(count, QStringLiteral("10.5"));
  QTest::keyClick(count, Qt::Key_Tab);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].kind, vp::MessageKind::Plain);
  EXPECT_EQ(dialogs.messages()[0].text, kSecond);
  EXPECT_EQ(count->value(), 0.0);
  EXPECT_FALSE(count->hasFocus());
  // The declared error checks: the first refusal's box only, the focus back.
  guard->addCheck(second, vw::ValueRule::range(0, 10), kSecond);
  second->setText(QStringLiteral("20"));
  type(first, QStringLiteral("12"));
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_EQ(dialogs.messageTexts(), QStringList({kSecond, kFirst}));
  EXPECT_TRUE(first->hasFocus());
}

}  // namespace
