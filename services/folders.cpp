/*
 * Keeps the default folder in an INI settings file and works out the other folders from the
 * environment, the user's documents location and the executable's place. Paths are worked out on
 * each call, not cached. SetDefaultFolder leans on GetDefaultFolder to create a missing file, then
 * parses the content, replaces one key and writes the whole file back. Both write through
 * writeSettings, which turns an error into Failure.
 */
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "failure.h"
#include "ini_file.h"
#include "whole_file.h"

namespace vs {

namespace {

const QString kSection = QStringLiteral("Folders");
const QString kKey = QStringLiteral("DefaultPath");

QString cutAtNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

QString settingsFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is treated like an unset one; otherwise the settings file would
  // move with the working directory.
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return joinPath(base, QStringLiteral("Verdalis"));
}

void writeSettings(const QString& path, const QByteArray& content) {
  if (!writeWholeFile(path, content).isEmpty())
    throw Failure(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace

QString joinPath(const QString& folder, const QString& name) {
  // An empty folder gives the bare name, as a leading "/" would turn it into a path at the root.
  if (folder.isEmpty()) return name;
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

QString folderOf(const QString& filePath) {
  QString folder = QFileInfo(filePath).absolutePath();
  // "/a/b.txt" gives "/a/", while "/b.txt" already gives "/", which must not become "//". A
  // relative path is first resolved against the working directory.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

QString SettingsFilePath() { return joinPath(settingsFolder(), QStringLiteral("Verdalis.ini")); }

QString DocumentsFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  QDir().mkpath(documents);
  return documents;
}

QString GetDefaultFolder() {
  const QString documents = DocumentsFolder();
  const QString folder = settingsFolder();
  // A failure here shows up when the file is written.
  QDir().mkpath(folder);
  const QString path = SettingsFilePath();
  if (QFileInfo::exists(path)) {
    QFile file(path);
    // An existing file that cannot be opened is left untouched and the documents folder stands in;
    // SetDefaultFolder throws in the same case.
    if (!file.open(QIODevice::ReadOnly)) return documents;
    const auto value = IniFile::parse(file.readAll()).value(kSection, kKey);
    return value ? cutAtNul(*value) : documents;
  }
  IniFile ini;
  ini.setValue(kSection, kKey, documents);
  writeSettings(path, ini.serialize());
  return documents;
}

void SetDefaultFolder(const QString& folderText) {
  const QString folder = cutAtNul(folderText);
  // The settings file holds one key a line: a line break in the value would end the key
  // there and write the rest as lines (sections, keys) of their own.
  if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')))
    throw Failure(QStringLiteral("The folder \"%1\" cannot be the default folder: its name holds a line break")
                      .arg(QDir::toNativeSeparators(folder)));
  const QString path = SettingsFilePath();
  // Called for its side effect: it writes a settings file holding the documents folder, so the
  // open below has a file to read.
  if (!QFileInfo::exists(path)) GetDefaultFolder();
  QByteArray content;
  {
    QFile file(path);
    // Never rewrite a file whose content could not be read: that would lose it.
    if (!file.open(QIODevice::ReadOnly))
      throw Failure(QStringLiteral("Unable to read %1").arg(QDir::toNativeSeparators(path)));
    content = file.readAll();
  }
  IniFile ini = IniFile::parse(content);
  ini.removeKey(kSection, kKey);
  ini.setValue(kSection, kKey, folder);
  writeSettings(path, ini.serialize());
}

QString ProgramFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  // Without an application object applicationDirPath cannot be used, so the link to the running
  // executable is resolved instead.
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString GetDataFolder() { return joinPath(ProgramFolder(), QStringLiteral("Data Files/")); }

QString GetHelpFolder() { return joinPath(ProgramFolder(), QStringLiteral("Help Files/")); }

}  // namespace vs
