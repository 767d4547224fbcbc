// A menu bar as text: a menu's title on a line of its own, each of its entries on a line
// below it after one TAB per level ("-" for a separator), a submenu's entries one level
// deeper. The start-up yardstick is built from Verdalis's outline and prints its own, so
// that the two can be compared.
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>

namespace start_time {

inline void outlineOf(const QMenu* menu, int level, QStringList& lines) {
  for (const QAction* a : menu->actions()) {
    const QString indent(level, u'\t');
    if (a->isSeparator()) {
      lines << indent + u'-';
    } else {
      lines << indent + a->text();
      if (a->menu()) outlineOf(a->menu(), level + 1, lines);
    }
  }
}

inline QString menuOutline(const QMenuBar* bar) {
  QStringList lines;
  for (const QAction* a : bar->actions()) {
    lines << a->text();
    if (a->menu()) outlineOf(a->menu(), 1, lines);
  }
  return lines.join(u'\n') + u'\n';
}

}  // namespace start_time
