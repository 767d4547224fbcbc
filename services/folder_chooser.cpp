/*
 * Asks the user for a folder, checks that it is a directory or creates it after a question, and
 * only then stores it as the default. Each early return leaves the stored folder unchanged.
 */
#include "folder_chooser.h"

#include <QDir>
#include <QFileInfo>

#include "dialogs.h"
#include "folders.h"

namespace vs {

FolderChoice ChooseDefaultFolder(QWidget* parent) {
  const QString current = GetDefaultFolder();
  vp::FolderRequest request;
  request.caption = QStringLiteral("Change Default Folder");
  request.initialFolder = !current.isEmpty() && QFileInfo(current).isDir() ? current : DocumentsFolder();
  const auto chosen = vp::dialogs().folder(parent, request);
  if (!chosen || chosen->trimmed().isEmpty()) return FolderChoice::Cancelled;
  // A relative entry is resolved against the folder the chooser opened at, not the process's
  // working directory: "../b" typed at "/home/u/a" becomes "/home/u/b". The checks below and the
  // stored value all use this absolute form.
  const QString folder = QDir::cleanPath(QDir(request.initialFolder).absoluteFilePath(*chosen));
  if (!QFileInfo(folder).isDir()) {
    if (QFileInfo::exists(folder)) {
      vp::showError(parent, QStringLiteral("\"%1\" is a file, not a folder.").arg(QDir::toNativeSeparators(folder)));
      return FolderChoice::Refused;
    }
    if (!vp::askYesNo(parent, QStringLiteral("The folder \"%1\" does not exist.\r\rDo you want to create it?")
                                  .arg(QDir::toNativeSeparators(folder))))
      return FolderChoice::Cancelled;
    if (!QDir().mkpath(folder)) {
      vp::showError(parent,
                    QStringLiteral("The folder \"%1\" could not be created.").arg(QDir::toNativeSeparators(folder)));
      return FolderChoice::Refused;
    }
  }
  SetDefaultFolder(folder);
  return FolderChoice::Stored;
}

}  // namespace vs
