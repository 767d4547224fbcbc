#include "button_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

namespace vw {

namespace {

// Room above and below the buttons, where the line of a stuck bar is drawn.
constexpr int kMargin = 3;

}  // namespace

// The bar: the view's background behind the buttons, and the line that parts it from the
// content when it is stuck to an edge.
class ButtonBar::Bar : public QWidget {
 public:
  using QWidget::QWidget;
  // 0 over its place; 1 stuck to the bottom of the view; -1 to its top.
  void setStuck(int edge) {
    if (edge == stuck_) return;
    stuck_ = edge;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (stuck_ == 0) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    const int y = stuck_ > 0 ? 0 : height() - 1;
    p.drawLine(0, y, width() - 1, y);
  }

 private:
  int stuck_ = 0;
};

// The place in the grid: as large as the buttons with their margins.
class ButtonBar::Place : public QWidget {
 public:
  explicit Place(QWidget* buttons) : buttons_(buttons) {
    setObjectName(QStringLiteral("ButtonPlace"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return buttons_->sizeHint() + QSize(0, 2 * kMargin); }
  QSize minimumSizeHint() const override { return buttons_->minimumSizeHint() + QSize(0, 2 * kMargin); }

 private:
  QWidget* buttons_;
};

ButtonBar::ButtonBar(QScrollArea* scroll) : QObject(scroll), scroll_(scroll) {
  QWidget* view = scroll->viewport();
  bar_ = new Bar(view);
  bar_->setObjectName(QStringLiteral("ButtonBar"));
  bar_->setAutoFillBackground(true);
  buttons_ = new QWidget(bar_);
  row_ = new QHBoxLayout(buttons_);
  row_->setContentsMargins(0, 0, 0, 0);
  place_ = new Place(buttons_);
  for (QObject* o : {static_cast<QObject*>(view), static_cast<QObject*>(scroll->widget()),
                     static_cast<QObject*>(place_), static_cast<QObject*>(buttons_)})
    o->installEventFilter(this);
}

QWidget* ButtonBar::place() const { return place_; }

QWidget* ButtonBar::bar() const { return bar_; }

bool ButtonBar::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::LayoutRequest:
      // The buttons changed: their place takes their new size.
      if (watched == buttons_) place_->updateGeometry();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (watched != buttons_) follow();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void ButtonBar::follow() {
  QWidget* view = scroll_->viewport();
  if (!view->isAncestorOf(place_)) return;  // not in the grid yet
  const QRect at(place_->mapTo(view, QPoint(0, 0)), place_->size());
  const int top = std::clamp(at.y(), 0, std::max(0, view->height() - at.height()));
  bar_->setStuck(at.y() > top ? 1 : at.y() < top ? -1 : 0);
  bar_->setGeometry(0, top, view->width(), at.height());
  const int width = std::min(at.width(), view->width());
  const int left = std::clamp(at.x(), 0, std::max(0, view->width() - width));
  buttons_->setGeometry(left, kMargin, width, std::max(0, at.height() - 2 * kMargin));
  bar_->raise();
}

}  // namespace vw
