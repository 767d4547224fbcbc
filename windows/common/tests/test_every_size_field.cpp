// Expected values: none (boxes, dialogs asked and focus; no result computed to compare).
// Every size field of every window of the window table, each window made by its chapter's
// registration, its sample file loaded: a size out of range (below and above its range)
// typed, then a click on another button ("Open Data File", or "Help" where the window has
// no input file). The field's range message shows, where it has one, and the click that
// left the field acts after it: the file dialog is asked (the help shown); the next click
// acts as well and raises no second box. The dialog seam's box takes the click's release
// as a real one does, so a click that the box left half done is caught here.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs.h"
#include "folders.h"
#include "form_help.h"
#include "option_group.h"
#include "procedure_window.h"
#include "registered_windows.h"
#include "shell_test_support.h"
#include "window_registry.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

class EverySizeField : public RegisteredWindows {
 protected:
  // A fresh window of `c` with its first sample file loaded.
  vw::ProcedureWindow* open(const vs::WindowClass& c) {
    if (!make(QString::fromLatin1(c.className))) return nullptr;
    if (*c.inputFile) {
      dialogs.fileAnswers.push_back(vs::GetDataFolder() + vs::sampleFiles(c).front());
      w->OpenBitBtn1Click();
    }
    dialogs.asked.clear();
    return w;
  }
  // Shows a size field that an option hides: the first option of the window that shows it.
  bool reveal(QWidget* field) {
    for (vp::OptionGroup* group : w->findChildren<vp::OptionGroup*>())
      for (int i = 0; i < group->count() && !field->isVisible(); ++i) clickOption(group->button(i));
    dialogs.asked.clear();
    return field->isVisible();
  }
  // What the seam was asked since the last look: a message's text, "file dialog".
  QStringList asked() {
    QStringList out;
    for (const auto& a : dialogs.asked)
      out << (a.what == vp::AnsweringDialogs::Asked::What::File ? QStringLiteral("file dialog") : a.message.text);
    dialogs.asked.clear();
    return out;
  }
  // Clicks the window's other button: what it does, as `asked` gives it ("help shown" for
  // the help window).
  QStringList clickOther() {
    vs::TFormHelp* help = vs::FormHelp();
    help->hide();
    QPushButton* button = w->OpenBitBtn1 ? w->OpenBitBtn1 : w->HelpButton;
    if (w->OpenBitBtn1) dialogs.fileAnswers.push_back(std::nullopt);  // cancelled: nothing loads
    QTest::mouseClick(button, Qt::LeftButton);
    QStringList out = asked();
    if (help->isVisible() && help->attachedTo() == w) out << QStringLiteral("help shown");
    help->hide();
    EXPECT_FALSE(button->isDown());
    return out;
  }

  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
};

TEST_F(EverySizeField, AClickAfterASizeOutOfRangeActs) {
  int sizes = 0;
  for (const vs::WindowClass& c : vs::windowClasses()) {
    if (!open(c)) continue;
    const std::size_t count = w->sizeFields().size();
    for (std::size_t i = 0; i < count; ++i) {
      const vw::SizeFields::Declared first = w->sizeFields()[i];
      const std::string name = std::string(c.className) + " " + first.field->objectName().toStdString();
      for (const int n : {first.lo - 1, first.hi + 1}) {
        const std::string where = name + " = " + std::to_string(n);
        SCOPED_TRACE(where);
        ASSERT_TRUE(open(c));
        const vw::SizeFields::Declared size = w->sizeFields()[i];
        ASSERT_TRUE(reveal(size.field)) << "no option shows the field";
        ++sizes;
        type(size.field, QString::number(n));
        const QString acted = w->OpenBitBtn1 ? QStringLiteral("file dialog") : QStringLiteral("help shown");
        QStringList expected;
        if (!size.leavingMessage.isEmpty()) expected << size.leavingMessage;
        expected << acted;
        EXPECT_EQ(clickOther(), expected);
        EXPECT_EQ(clickOther(), QStringList{acted});
      }
    }
  }
  EXPECT_GT(sizes, 120);
}

}  // namespace
