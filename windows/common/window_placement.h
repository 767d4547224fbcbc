#pragma once
// Where a window stands on its screen, with what the window system puts around it.
//
// A window's title bar and borders (its decoration) are the window system's: an X11
// window manager tells their size only after it has shown the window. Until a window, or
// the window it opens from, knows them, the decoration is taken as Qt's own dialogs take
// it (a title bar of 40 pixels), so that a window opening on a full screen keeps its
// title bar on the screen. A window opens centred over the window it opens from (on the
// screen's available area when it has none), no larger than that area less its
// decoration, and moved where it must so that its title bar and borders lie within the
// area too.
//
// Its caption needs room as well: a window is at least as wide as its caption in the
// title bar's font, with the title bar's icon and buttons beside it, so that no window
// manager cuts the caption short.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vw {

struct WindowPlacement {
  // The decoration taken while the window system has not told it.
  static constexpr QMargins kAssumedDecoration{8, 40, 8, 8};
  // The room of a title bar's icon and buttons beside the caption.
  static constexpr int kTitleBarButtons = 160;

  // The decoration of `window`: its own where the window system has told it, else that of
  // the window it opens from, else kAssumedDecoration.
  static QMargins decoration(const QWidget* window);

  // The client rectangle (without the decoration) of a window of `size` that opens
  // centred at `centre`: no larger than `area` less `decoration`, and with its
  // decoration wholly within `area`.
  static QRect opening(QSize size, const QRect& area, const QMargins& decoration, QPoint centre);
  // `client` made smaller where it must and moved as little as it can so that, with
  // `decoration` around it, it lies within `area`.
  static QRect within(const QRect& client, const QRect& area, const QMargins& decoration);

  // The width `window` needs for its caption to show whole in its title bar.
  static int captionWidth(const QWidget* window);
};

}  // namespace vw
