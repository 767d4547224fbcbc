// Expected values: none (where a window stands and what a key does; no result computed).
// The help window of procedure windows on the test screen (1280 x 900): "Help" opens it
// beside the window, covering none of its controls where the screen has room, wholly on
// the screen; its topic is read only, so keys meant for a field never change it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <string>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "dialogs.h"
#include "form_help.h"
#include "procedure_window.h"
#include "registered_windows.h"
#include "shell_test_support.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

class HelpBeside : public RegisteredWindows {
 protected:
  void TearDown() override {
    vs::FormHelp()->hide();
    RegisteredWindows::TearDown();
  }
  // "Help" clicked in a fresh window of `className`: the help window, shown.
  vs::TFormHelp* help(const char* className) {
    if (!make(QString::fromLatin1(className))) return nullptr;
    vs::TFormHelp* h = vs::FormHelp();
    h->hide();
    QTest::mouseClick(w->HelpButton, Qt::LeftButton);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(h));
    return h;
  }

  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
};

// Petersen opens in the middle of the screen, with room for the help beside its controls;
// Adaptive Sampling nearly as wide as the screen, without: the help then stands over its
// right part.
TEST_F(HelpBeside, StandsBesideTheControlsOnTheScreen) {
  struct Case {
    const char* className;
    bool room;
  };
  for (const Case& c : {Case{"TFormPetersen", true}, Case{"TFormAdapt", false}}) {
    SCOPED_TRACE(c.className);
    vs::TFormHelp* h = help(c.className);
    ASSERT_TRUE(h);
    const QRect screen = w->screen()->availableGeometry(), placed = h->frameGeometry();
    const QRect controls = vs::controlsArea(w), window = w->frameGeometry();
    const std::string where = "help " + std::to_string(placed.left()) + ".." + std::to_string(placed.right()) +
                              ", controls " + std::to_string(controls.left()) + ".." + std::to_string(controls.right());
    EXPECT_TRUE(screen.contains(placed)) << where;
    EXPECT_EQ(placed.intersects(controls), !c.room) << where;
    if (!c.room) {
      EXPECT_GT(placed.left(), window.center().x()) << where;
    }
    EXPECT_GT(controls.width(), window.width() * 3 / 4) << where;  // the controls, not one of them
    EXPECT_TRUE(dialogs.asked.empty());
  }
}

// Hayne: a click into the topic, Ctrl+A and a key, Delete, a paste: the topic stays.
TEST_F(HelpBeside, TheTopicIsReadOnly) {
  vs::TFormHelp* h = help("TFormHayne");
  ASSERT_TRUE(h);
  QTextEdit* text = h->richEdit();
  const QString topic = text->toPlainText();
  ASSERT_TRUE(topic.startsWith(QStringLiteral("Hayne"))) << topic.left(40).toStdString();
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(text, QStringLiteral("12"));
  QTest::keyClick(text, Qt::Key_Delete);
  QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(text->toPlainText(), topic);
  // What is selected can still be copied.
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), text->textCursor().selection().toPlainText());
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Hayne")));
}

}  // namespace
