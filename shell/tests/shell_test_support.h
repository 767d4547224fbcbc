#pragma once
// Helpers of the shell tests: a fresh user profile per test and small file helpers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "report_output.h"

namespace vs::testing {

// A fresh user profile: HOME and XDG_CONFIG_HOME point into a temporary folder for the
// lifetime of the object; the latest run is forgotten.
class Profile {
 public:
  Profile() {
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    QDir().mkpath(home());
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
    ForgetLatestRun();
  }
  ~Profile() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    ForgetLatestRun();
  }
  QString root() const { return dir_.path(); }
  QString home() const { return dir_.path() + "/home"; }
  QString config() const { return dir_.path() + "/config"; }
  QString documents() const { return home() + "/Documents"; }
  QString settingsFile() const { return config() + "/Verdalis/Verdalis.ini"; }
  // A new folder under the profile's root.
  QString folder(const QString& name) const {
    const QString path = dir_.path() + "/" + name;
    QDir().mkpath(path);
    return path;
  }

 private:
  QTemporaryDir dir_;
  QByteArray oldHome_, oldConfig_;
};

inline QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& content) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(content);
}

// Number of pages in a PDF written by Qt.
inline int pdfPageCount(const QString& path) {
  const QByteArray pdf = readAll(path);
  int count = 0;
  for (qsizetype i = pdf.indexOf("/Type /Page"); i >= 0; i = pdf.indexOf("/Type /Page", i + 1)) {
    const qsizetype after = i + 11;
    if (after >= pdf.size() || pdf[after] != 's') ++count;
  }
  return count;
}

}  // namespace vs::testing
