/*
 * Shows the result heading and switches it to a wait text and back, with WaitingPanel making the
 * switch around a blocking call.
 */
#include "result_panel.h"

#include <QApplication>

namespace vp {

ResultPanel::ResultPanel(QWidget* parent) : QLabel(restingText(), parent) {
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  // One band across the result area, however tall the window.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setColour(skyBlue());
}

void ResultPanel::setColour(const QColor& c) {
  colour_ = c;
  QPalette p = palette();
  p.setColor(QPalette::Window, c);
  setPalette(p);
}

void ResultPanel::beginWait(const QString& text) {
  setText(text);
  setColour(waitColour());
  repaint();
}

void ResultPanel::endWait() {
  setText(restingText());
  // The panel's own palette holds the wait colour by now, so the face colour is taken from the
  // window.
  const QWidget* face = window() ? window() : this;
  setColour(face->palette().color(QPalette::Window));
  repaint();
}

WaitingPanel::WaitingPanel(ResultPanel* panel, const QString& text) : panel_(panel) {
  // With a null panel or an empty text panel_ stays null, and done does nothing.
  if (panel_ && !text.isEmpty()) panel_->beginWait(text);
  else panel_ = nullptr;
}

void WaitingPanel::done() {
  if (panel_) panel_->endWait();
  panel_ = nullptr;
}

}  // namespace vp
