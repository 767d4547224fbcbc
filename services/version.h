#pragma once
#include <QString>

namespace vs {
// Every procedure window ends its caption with ",  " and VersionLabel(); the About box
// shows both texts.
inline QString VersionLabel() { return QStringLiteral("Version 7.4"); }
inline QString VersionDate() { return QStringLiteral("23 Nov 2019"); }
// The application title: caption of every plain message box.
inline QString ApplicationTitle() { return QStringLiteral("Verdalis Programs"); }
}  // namespace vs
