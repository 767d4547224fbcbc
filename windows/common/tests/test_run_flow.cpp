// The run's steps of the window base on a bare window (run_flow.h): what is typed, the
// refusals with their box, focus and excuse, and the engine call in its error trap.
// Expected values: by hand (the messages' texts).
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "dialogs.h"
#include "folders.h"
#include "exit_guard.h"
#include "fields.h"
#include "notice.h"
#include "report_output.h"
#include "result_panel.h"
#include "run_flow.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

const QString kRefused = QStringLiteral("Count must be at least 1.");

class RunFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    auto* caption = new QLabel(QStringLiteral("Count:"), window.get());
    count = new vp::NumberField(vp::NumberField::Whole, 0, window.get());
    caption->setBuddy(count);
    length = new vp::NumberField(vp::NumberField::Decimal, 2, window.get());
    table = new vp::StringGrid(window.get());
    table->setRowCount(3);
    table->setColCount(2);
    table->setCells(1, 0, QStringLiteral("Length"));
    panel = new vp::ResultPanel(window.get());
    for (QWidget* w : std::initializer_list<QWidget*>{caption, count, length, table, panel}) column->addWidget(w);
    exits = std::make_unique<vw::ExitGuard>(window.get(), nullptr);
    // The field's own exit check, to see that a refused run excuses its next leaving.
    exits->addCheck(count, [this] { return count->whole() >= 1 || (vp::showError(window.get(), kRefused), false); });
    run = std::make_unique<vw::RunFlow>(window.get(), *exits);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    run.reset();
    exits.reset();
    window.reset();
    flushDeletes();
  }

  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  std::unique_ptr<QWidget> window;
  vp::NumberField* count = nullptr;
  vp::NumberField* length = nullptr;
  vp::StringGrid* table = nullptr;
  vp::ResultPanel* panel = nullptr;
  std::unique_ptr<vw::ExitGuard> exits;
  std::unique_ptr<vw::RunFlow> run;
};

TEST_F(RunFlowTest, ARefusalShowsItsBoxMovesTheFocusAndExcusesTheNextLeaving) {
  // The count passes its exit check while the focus leaves it, then holds a value the
  // check refuses (the run refuses it too).
  count->setText(QStringLiteral("5"));
  length->setFocus();
  count->setText(QStringLiteral("0"));
  EXPECT_EQ(run->refuse(count, kRefused), vw::Check::Stop);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kRefused});
  EXPECT_TRUE(count->hasFocus());
  // Leaving the refused field unchanged says nothing again.
  QTest::keyClick(count, Qt::Key_Tab);
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
  EXPECT_FALSE(count->hasFocus());
  // notValid says the same and lets the warnings run.
  EXPECT_EQ(run->notValid(count, kRefused), vw::Check::NotValid);
  EXPECT_TRUE(count->hasFocus());
  // refuseAt names the cell.
  EXPECT_EQ(run->refuseAt(table, 1, 2, kRefused), vw::Check::Stop);
  EXPECT_EQ(table->currentCell(), QPoint(1, 2));
  EXPECT_EQ(dialogs.messageTexts().size(), 3);
}

TEST_F(RunFlowTest, TypedTextsAndValuesBeyondTheEnginesRangeEndTheRun) {
  EXPECT_TRUE(run->typedValuesValid(true, {table}));
  count->setText(QStringLiteral("abc"));
  EXPECT_FALSE(run->typedValuesValid(true, {table}));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Count must be a whole number ('abc' is not)."});
  EXPECT_TRUE(count->hasFocus());
  count->setText(QStringLiteral("3"));
  table->setCells(1, 2, QStringLiteral("1e39"));
  EXPECT_TRUE(run->typedValuesValid(false, {table}));  // an engine of 64-bit reals takes it
  EXPECT_FALSE(run->typedValuesValid(true, {table}));
  EXPECT_EQ(dialogs.messageTexts().back(), "Row 2, Length holds 1e39. This value is too large.");
}

TEST_F(RunFlowTest, TheEngineCallRunsInItsTrap) {
  QString reportSeen, titleSeen;
  bool shown = false;
  run->callEngine(
      QStringLiteral("TEST.DLL"), QStringLiteral("Title"), panel, QStringLiteral("Computing ..."),
      [&](const QString& report, const QString& title) {
        reportSeen = report;
        titleSeen = title;
      },
      [&] { shown = true; });
  EXPECT_TRUE(shown);
  EXPECT_EQ(reportSeen, vs::ReportPathIn(vs::GetDefaultFolder()));
  EXPECT_EQ(titleSeen, "Title");
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  // A call that throws, or a result that cannot be shown: the engine's error box, no results.
  for (int failing = 0; failing < 2; ++failing) {
    shown = false;
    dialogs.asked.clear();
    run->callEngine(
        QStringLiteral("TEST.DLL"), QStringLiteral("Title"), panel, QString(),
        [&](const QString&, const QString&) {
          if (failing == 0) throw std::runtime_error("engine");
        },
        [&] {
          if (failing == 1) throw std::runtime_error("show");
          shown = true;
        });
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Unknown error occurred in file TEST.DLL. \n\nRe-installing "
                                                  "Verdalis may fix this problem."});
  }
}

}  // namespace
