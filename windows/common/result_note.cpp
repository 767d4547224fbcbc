/*
 * Keeps the reasons for blank results in a list, from which the label's text is rebuilt on each
 * addition, and blanks the fields or table cells concerned.
 */
#include "result_note.h"

#include <QPalette>

#include "fields.h"
#include "string_grid.h"

namespace vw {

ResultNote::ResultNote(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("ResultNote"));
  setWordWrap(true);
  // Plain text keeps a reason containing < or & from being read as markup.
  setTextFormat(Qt::PlainText);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(192, 0, 0));
  setPalette(p);
  setVisible(false);
}

void ResultNote::add(const QString& reason) {
  // Returning before setVisible keeps an empty reason from showing a blank note.
  if (reason.isEmpty() || reasons_.contains(reason)) return;
  reasons_.push_back(reason);
  setText(reasons_.join(QLatin1Char('\n')));
  setAccessibleName(text());
  setVisible(true);
}

void ResultNote::clearNote() {
  reasons_.clear();
  clear();
  setVisible(false);
}

QString ResultNote::reasons() const { return reasons_.join(QLatin1Char('\n')); }

void showBlank(const std::vector<vp::NumberField*>& fields) {
  for (vp::NumberField* f : fields)
    if (f) f->setText(QString());
}

void showBlank(vp::StringGrid* table, const std::vector<ResultCell>& cells) {
  if (!table) return;
  for (const ResultCell& c : cells) table->setCells(c.col, c.row, QString());
}

}  // namespace vw
