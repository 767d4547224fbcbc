// The multistage sampling chooser, opened from both menu entries as a user opens it: it
// asks for the size of the primary units with no choice made, opens the window of the
// choice over itself, and when that window closes clears its choice and closes too, so
// the user is back at the main window.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "form_main.h"
#include "form_multistage.h"
#include "form_twostag1.h"
#include "form_twostag2.h"
#include "shell_test_support.h"
#include "window_placement.h"
#include "window_registry.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

bool nothingChosen(const TFormMultistage* chooser) {
  return chooser->RadioGroup1->code() == 0 && !chooser->RadioGroup1->button(0)->isChecked() &&
         !chooser->RadioGroup1->button(1)->isChecked();
}

class Chooser : public ::testing::Test {
 protected:
  void SetUp() override { vs::registerPatternWindows(factories); }
  void TearDown() override {
    vs::setModalRunner(previous);
    flushDeletes();
  }
  // Every window shown modally is recorded by class and handed to `each`.
  void runModals(std::function<void(QDialog*)> each) {
    previous = vs::setModalRunner([this, each](QDialog* d) {
      opened << d->objectName();
      d->show();
      each(d);
      return 0;
    });
  }

  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  vs::WindowFactories factories;
  vs::ModalRunner previous;
  QStringList opened;
};

TEST_F(Chooser, ShowsTheQuestionWithNoChoiceMade) {
  TFormMultistage chooser(factories);
  chooser.show();
  EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Multistage Sampling"));
  // As wide as its caption needs, so the title bar shows it whole (not "Multis... pling").
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  EXPECT_GE(chooser.width(), vw::WindowPlacement::captionWidth(&chooser));
  EXPECT_EQ(chooser.RadioGroup1->title(), QStringLiteral(" Primary Sampling Units "));
  EXPECT_EQ(chooser.RadioGroup1->itemText(0), QStringLiteral("Equal Size"));
  EXPECT_EQ(chooser.RadioGroup1->itemText(1), QStringLiteral("Unequal Size"));
  EXPECT_TRUE(nothingChosen(&chooser));
  EXPECT_EQ(chooser.MainMenuBitBtn1->text(), QStringLiteral("Main Menu"));
  EXPECT_EQ(chooser.focusWidget(), chooser.RadioGroup1->button(0));
}

// From each menu entry: the chooser, then the window of the choice over it; closing that
// window closes the chooser, with its choice cleared, and frees both.
TEST_F(Chooser, EachMenuEntryOpensTheChosenWindowAndReturnsToTheMainWindow) {
  vs::TFormMain main(&factories);
  const QList<QAction*> entries = main.actionsFor(QStringLiteral("TFormMultistage"));
  ASSERT_EQ(entries.size(), 2);  // "Sampling" and "All Programs"
  int choice = 0;
  std::vector<QPointer<QDialog>> windows;
  runModals([&](QDialog* d) {
    windows.emplace_back(d);
    if (auto* chooser = qobject_cast<TFormMultistage*>(d)) {
      EXPECT_TRUE(nothingChosen(chooser));
      clickOption(chooser->RadioGroup1->button(choice));
      // Back from the procedure window: the chooser has closed itself, its choice cleared.
      EXPECT_FALSE(chooser->isVisible());
      EXPECT_TRUE(nothingChosen(chooser));
      return;
    }
    auto* w = qobject_cast<vw::ProcedureWindow*>(d);
    ASSERT_TRUE(w);
    EXPECT_TRUE(qobject_cast<TFormMultistage*>(w->parentWidget()));  // modal over the chooser
    EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
    w->FMTEdit->setText(QStringLiteral("typed in this opening"));
    QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  });
  for (QAction* entry : entries) {
    EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
    entry->trigger();
    ++choice;
  }
  flushDeletes();
  EXPECT_EQ(opened, QStringList({"TFormMultistage", "TFormTwostag1", "TFormMultistage", "TFormTwostag2"}));
  for (const QPointer<QDialog>& w : windows) EXPECT_TRUE(w.isNull());
  EXPECT_EQ(vs::currentWindow(QStringLiteral("TFormMultistage")), nullptr);
  EXPECT_EQ(vs::currentWindow(QStringLiteral("TFormTwostag2")), nullptr);
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(Chooser, MainMenuClosesItWithoutOpeningAWindow) {
  vs::TFormMain main(&factories);
  runModals([](QDialog* d) {
    auto* chooser = qobject_cast<TFormMultistage*>(d);
    ASSERT_TRUE(chooser);
    QTest::mouseClick(chooser->MainMenuBitBtn1, Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
  });
  main.actionsFor(QStringLiteral("TFormMultistage"))[0]->trigger();
  EXPECT_EQ(opened, QStringList{"TFormMultistage"});
}

TEST_F(Chooser, AWindowThatFailsToShowIsReleasedAndTheChooserCloses) {
  vs::TFormMain main(&factories);
  QPointer<QDialog> failed;
  QPointer<TFormMultistage> chooser;
  runModals([&](QDialog* d) {
    if (auto* c = qobject_cast<TFormMultistage*>(d)) {
      chooser = c;
      clickOption(c->RadioGroup1->button(1));
      EXPECT_FALSE(c->isVisible());
      EXPECT_TRUE(nothingChosen(c));
      return;
    }
    failed = d;
    throw std::runtime_error("Out of window handles");
  });
  main.actionsFor(QStringLiteral("TFormMultistage"))[1]->trigger();
  flushDeletes();
  EXPECT_EQ(opened, QStringList({"TFormMultistage", "TFormTwostag2"}));
  EXPECT_TRUE(failed.isNull());
  EXPECT_TRUE(chooser.isNull());
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Out of window handles."});
}

}  // namespace
