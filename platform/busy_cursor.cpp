#include "busy_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace vp {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

// The posted events, those posted while they are handled included (a frame's fit posts
// a layout, the layout a repaint); an object deleted later stays until the loop deletes
// it, and input from the user waits for the loop.
void showChangesNow() { QCoreApplication::sendPostedEvents(); }

}  // namespace vp
