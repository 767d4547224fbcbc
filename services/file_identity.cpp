/*
 * Compares two paths by the device and inode numbers that stat reports after following symbolic
 * links; a path stat cannot reach matches nothing.
 */
#include "file_identity.h"

#include <sys/stat.h>

#include <QFile>

namespace vs {

bool sameFile(const QString& a, const QString& b) {
  struct stat sa {}, sb {};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace vs
