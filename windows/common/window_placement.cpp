#include "window_placement.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vw {

namespace {

// The decoration the window system told for `window`, or none.
QMargins told(const QWidget* window) {
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return handle && handle->isVisible() ? handle->frameMargins() : QMargins();
}

}  // namespace

QMargins WindowPlacement::decoration(const QWidget* window) {
  if (const QMargins own = told(window); !own.isNull()) return own;
  if (const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr)
    if (const QMargins from = told(parent); !from.isNull()) return from;
  return kAssumedDecoration;
}

QRect WindowPlacement::within(const QRect& client, const QRect& area, const QMargins& decoration) {
  const QRect room = area - decoration;
  QRect r(client.topLeft(), client.size().boundedTo(room.size()).expandedTo(QSize(0, 0)));
  // Right and bottom first, so that a window larger than the area keeps its title bar.
  if (r.right() > room.right()) r.moveRight(room.right());
  if (r.bottom() > room.bottom()) r.moveBottom(room.bottom());
  if (r.left() < room.left()) r.moveLeft(room.left());
  if (r.top() < room.top()) r.moveTop(room.top());
  return r;
}

QRect WindowPlacement::opening(QSize size, const QRect& area, const QMargins& decoration, QPoint centre) {
  const QRect room = area - decoration;
  size = size.boundedTo(room.size());
  // Centred with its decoration, as the window system shows it.
  const QSize outer = size.grownBy(decoration);
  const QPoint outerTopLeft(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
  const QRect client(outerTopLeft + QPoint(decoration.left(), decoration.top()), size);
  return within(client, area, decoration);
}

int WindowPlacement::captionWidth(const QWidget* window) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);  // as most window managers draw it
  return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarButtons;
}

}  // namespace vw
