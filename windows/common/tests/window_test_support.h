#pragma once
// Driving a procedure window in a test as a user does: typing into fields and cells,
// clicking options and cells, pasting blocks, and reading what the dialog seam was asked.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "data_table.h"
#include "dialogs.h"
#include "procedure_window.h"

namespace vw::testing {

// Questions of a run are answered Yes (go on), every other box Ok.
class YesDialogs : public vp::AnsweringDialogs {
 public:
  vp::Answer message(QWidget* parent, const vp::MessageRequest& request) override {
    if (request.kind == vp::MessageKind::Question) messageAnswers.push_front(vp::Answer::Yes);
    return AnsweringDialogs::message(parent, request);
  }
};

// Windows delete themselves when they close: run the pending deletions.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Replaces the text of a field by typing (select all, type over); an empty text clears it.
inline void type(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

// Clicks a radio button on its indicator (a click beside a short item text misses it).
inline void clickOption(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Types `text` into data cell (col, row) of an input table and commits it with Enter; an
// empty text clears the cell's editor.
inline void typeCell(vp::StringGrid* table, int col, int row, const QString& text) {
  table->setFocus();
  table->setCurrentCell(col, row);
  if (text.isEmpty()) {
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  }
  for (QChar ch : text) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();  // the editor commits through the event queue
  // A refused value brings the current cell back through the queue too: let it arrive
  // before the next cell is typed into.
  QApplication::processEvents();
}

inline void clickCell(vp::StringGrid* table, int col, int row) {
  const QRect cell = table->visualRect(table->model()->index(row, col));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Ctrl+V into data cell (col, row) with `block` on the clipboard.
inline void paste(vp::StringGrid* table, int col, int row, const QString& block) {
  QGuiApplication::clipboard()->setText(block);
  table->setFocus();
  table->setCurrentCell(col, row);
  QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
}

// The message boxes asked so far, as (kind, text).
inline std::vector<std::pair<vp::MessageKind, QString>> messages(const vp::AnsweringDialogs& dialogs) {
  std::vector<std::pair<vp::MessageKind, QString>> out;
  for (const auto& m : dialogs.messages()) out.emplace_back(m.kind, m.text);
  return out;
}

// ---- layout ------------------------------------------------------------------------

// The sizes a window is checked at: its smallest, as it opens, and maximised.
enum class WindowSize { Minimum, Opened, Maximised };

inline const char* sizeName(WindowSize size) {
  switch (size) {
    case WindowSize::Minimum: return "minimum";
    case WindowSize::Opened: return "opened";
    case WindowSize::Maximised: return "maximised";
  }
  return "";
}

// Brings a shown window to `size` and lets its layout settle.
inline void resizeTo(QWidget* w, WindowSize size) {
  if (size == WindowSize::Maximised) {
    w->showMaximized();
  } else {
    w->showNormal();
    w->resize(size == WindowSize::Minimum ? w->minimumSize() : w->sizeHint());
  }
  QApplication::processEvents();
  if (w->layout()) w->layout()->activate();
}

// With VERDALIS_SCREENSHOTS set to a folder, a picture of the window goes there, as
// evidence of how it looks at each size.
inline void screenshot(QWidget* w, const QString& name) {
  const QString folder = qEnvironmentVariable("VERDALIS_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A control's natural size, as a layout takes it.
inline QSize naturalSize(const QWidget* c) { return c->sizeHint().expandedTo(c->minimumSizeHint()); }

// The controls of a window that keep their natural sizes whatever the window's size.
inline std::vector<QWidget*> naturalControls(QWidget* window) {
  std::vector<QWidget*> out;
  for (QWidget* c : window->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->window() != window) continue;
    if (qobject_cast<vp::NumberField*>(c) || qobject_cast<QPushButton*>(c) || qobject_cast<QGroupBox*>(c))
      out.push_back(c);
    else if (auto* l = qobject_cast<QLabel*>(c); l && !qobject_cast<vp::ResultPanel*>(l))
      out.push_back(c);
  }
  return out;
}

// Whether `c` lies whole inside the window's content (the grid in the scroll area, which
// scrolls where the window is smaller than its controls), or, a button, whole in the view
// (the buttons lie in a bar over the view that keeps them in view).
inline bool contentHolds(vw::ProcedureWindow* w, const QWidget* c) {
  QWidget* content = w->frameContent();
  if (content->isAncestorOf(c))
    return content->rect().contains(QRect(c->mapTo(content, QPoint(0, 0)), c->size()));
  QWidget* view = content->parentWidget();
  const QWidget* bar = w->findChild<QWidget*>(QStringLiteral("ButtonBar"));
  return bar && bar->isAncestorOf(c) && view->rect().contains(QRect(c->mapTo(view, QPoint(0, 0)), c->size()));
}

// What every window's layout keeps at any size: labels, fields, buttons and option groups
// at their natural sizes (a label never cut), every number field wide enough for its
// widest text, the "Program Output" panel one band, and nothing outside the window or
// over another control. Below the size that shows them all, the window scrolls: its content
// keeps them whole.
inline void expectNaturalLayout(vw::ProcedureWindow* w, const std::string& where) {
  SCOPED_TRACE(where);
  // The option groups of a column share its width, the natural width of the widest.
  int groupWidth = 0;
  for (auto* g : w->findChildren<QGroupBox*>()) groupWidth = std::max(groupWidth, naturalSize(g).width());
  for (QWidget* c : naturalControls(w)) {
    const QSize hint = naturalSize(c);
    const std::string name = c->objectName().isEmpty() ? c->metaObject()->className() : c->objectName().toStdString();
    if (auto* wrapped = qobject_cast<QLabel*>(c); wrapped && wrapped->wordWrap()) {
      // A label that wraps its words (the note line) is as tall as its lines at its width.
      const int lines = wrapped->heightForWidth(wrapped->width());
      EXPECT_GE(c->height(), lines) << name << " cut";
      EXPECT_LE(c->height(), 2 * lines) << name;
    } else if (qobject_cast<QLabel*>(c)) {
      // A label may stand in a row as tall as its field.
      EXPECT_GE(c->width(), hint.width()) << name << " cut";
      EXPECT_GE(c->height(), hint.height()) << name << " cut";
      EXPECT_LE(c->height(), 2 * hint.height()) << name;
    } else if (qobject_cast<QGroupBox*>(c)) {
      EXPECT_GE(c->width(), hint.width()) << name;
      EXPECT_LE(c->width(), groupWidth) << name;
      EXPECT_EQ(c->height(), hint.height()) << name;
    } else {
      EXPECT_EQ(c->width(), hint.width()) << name;
      EXPECT_EQ(c->height(), hint.height()) << name;
    }
    EXPECT_TRUE(contentHolds(w, c)) << name << " outside the window";
    if (auto* f = qobject_cast<vp::NumberField*>(c)) {
      // The text area inside the frame holds the widest text.
      const int frame = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f);
      EXPECT_GE(f->width() - 2 * frame - 4, f->fontMetrics().horizontalAdvance(f->widestText())) << name;
    }
  }
  EXPECT_EQ(w->Panel2->height(), naturalSize(w->Panel2).height()) << "the output panel is one band";
  // No control over another, the panel and the tables included.
  std::vector<QWidget*> all = naturalControls(w);
  all.push_back(w->Panel2);
  for (auto* t : w->findChildren<vp::StringGrid*>())
    if (t->isVisible()) all.push_back(t);  // a hidden table takes no room
  // The items of a group lie in it.
  std::erase_if(all, [w](QWidget* c) { return c->parentWidget() != w->frameContent(); });
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(all[i]->geometry().intersects(all[j]->geometry()))
          << all[i]->objectName().toStdString() << " over " << all[j]->objectName().toStdString();
}

}  // namespace vw::testing
