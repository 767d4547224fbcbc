#pragma once
#include <QByteArray>
#include <QString>

namespace vs {
// Writes `content` as the whole of the file at `path`, created or replaced, through a
// temporary file that is renamed over it only when everything was written: a failure
// leaves an existing file as it was. Returns an empty text, or the system's reason.
QString writeWholeFile(const QString& path, const QByteArray& content);
}  // namespace vs
