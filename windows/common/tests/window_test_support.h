#pragma once
// Driving a procedure window in a test as a user does: typing into fields and cells,
// clicking options and cells, pasting blocks, and reading what the dialog seam was asked.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "data_table.h"
#include "dialogs.h"

namespace vw::testing {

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

// Types `text` into data cell (col, row) and commits it with Enter; an empty text clears
// the cell's editor.
inline void typeCell(vw::DataTable* table, int col, int row, const QString& text) {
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
}

inline void clickCell(vw::DataTable* table, int col, int row) {
  const QRect cell = table->visualRect(table->model()->index(row, col));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Ctrl+V into data cell (col, row) with `block` on the clipboard.
inline void paste(vw::DataTable* table, int col, int row, const QString& block) {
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

}  // namespace vw::testing
