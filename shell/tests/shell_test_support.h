#pragma once
// Helpers of the shell tests: a fresh user profile per test and small file helpers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <vector>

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

// The characters a PDF written by Qt draws, as its fonts' ToUnicode maps name them (Qt
// writes those maps uncompressed): "<glyph> <U>" lines, "<from> <to> <U>" ranges and
// "<from> <to> [<U> <U> ...]" lists.
inline QString pdfCharacters(const QString& path) {
  const QByteArray pdf = readAll(path);
  QString chars;
  for (qsizetype at = pdf.indexOf("beginbf"); at >= 0; at = pdf.indexOf("beginbf", at + 1)) {
    const qsizetype end = pdf.indexOf("endbf", at);
    if (end < 0) break;
    for (const QByteArray& line : pdf.mid(at, end - at).split('\n')) {
      if (!line.startsWith('<')) continue;
      std::vector<uint> codes;  // the line's hex texts, in order
      for (qsizetype open = line.indexOf('<'); open >= 0; open = line.indexOf('<', open + 1)) {
        const qsizetype close = line.indexOf('>', open);
        if (close < 0) break;
        codes.push_back(line.mid(open + 1, close - open - 1).toUInt(nullptr, 16));
      }
      if (line.contains('[')) {
        for (std::size_t i = 2; i < codes.size(); ++i) chars += QChar(static_cast<char16_t>(codes[i]));
      } else if (codes.size() == 3) {
        for (uint g = codes[0]; g <= codes[1]; ++g) chars += QChar(static_cast<char16_t>(codes[2] + g - codes[0]));
      } else if (codes.size() == 2) {
        chars += QChar(static_cast<char16_t>(codes[1]));
      }
    }
  }
  return chars;
}

}  // namespace vs::testing
