/*
 * Walks widgets and layouts depth first, appending tab stops to one list, then links neighbouring
 * stops.
 */
#include "tab_order.h"

#include <QLayout>
#include <QWidget>

namespace vw {

void addTabStops(QWidget* w, std::vector<QWidget*>& out) {
  // TabFocus is one bit of StrongFocus and WheelFocus, so those match too; the return keeps a
  // stop's inner widgets out.
  if (w->focusPolicy() & Qt::TabFocus) {
    out.push_back(w);
    return;
  }
  for (QObject* child : w->children())
    if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow()) addTabStops(c, out);
}

std::vector<QWidget*> tabStops(QWidget* w) {
  std::vector<QWidget*> out;
  addTabStops(w, out);
  return out;
}

void addTabStops(QLayout* layout, std::vector<QWidget*>& out) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget())
      addTabStops(w, out);
    else if (QLayout* l = item->layout())
      addTabStops(l, out);
  }
}

std::vector<QWidget*> tabStops(QLayout* layout) {
  std::vector<QWidget*> out;
  addTabStops(layout, out);
  return out;
}

void orderTabs(const std::vector<QWidget*>& stops) {
  // Stops a, b, c give (a, b), then (b, c); fewer than two link nothing.
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace vw
