#pragma once
// The row of a window's buttons ("Open Data File" ... "Main Menu"), kept in view while
// the window scrolls.
//
// The row has its place in the window's grid (`place()`), which takes the row's size, but
// the buttons lie in a bar over the scroll area's view: the bar stands over its place
// while the place is in view, and sticks to the bottom of the view while the place lies
// below it (a window taller than the screen opens with its buttons in view), to the top
// while it lies above (the results scrolled into view). Stuck, the bar covers the edge of
// the view with a line between it and what scrolls under it.
#include <QObject>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;

namespace vw {

class ButtonBar : public QObject {
 public:
  // The bar over the view of `scroll`, whose widget is the window's content.
  explicit ButtonBar(QScrollArea* scroll);

  // The row the buttons go into, in order.
  QHBoxLayout* row() const { return row_; }
  // The row's place in the content's grid.
  QWidget* place() const;
  // The bar (over its place, or stuck to an edge of the view).
  QWidget* bar() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Bar;
  class Place;

  void follow();

  QScrollArea* scroll_;
  Bar* bar_;
  QWidget* buttons_;
  QHBoxLayout* row_;
  Place* place_;
};

}  // namespace vw
