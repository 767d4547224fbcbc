/*
 * Chains opening, writing and committing a QSaveFile; the fallback text keeps a failure from
 * returning the empty string that means success.
 */
#include "whole_file.h"

#include <QSaveFile>

namespace vs {

QString writeWholeFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) return {};
  const QString reason = file.errorString();
  return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

}  // namespace vs
