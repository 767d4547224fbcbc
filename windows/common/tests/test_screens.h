#pragma once
// The screens the layout tests open windows on. The off-screen platform takes its screens
// from a configuration file, written here before the application starts (unless another
// platform was chosen): a desktop screen of 1280 x 900 (the primary one, where windows
// open unless a test puts them elsewhere), and beside it the available area of a
// 1366 x 768 laptop screen under a desktop panel of 40 pixels, 1366 x 728. The off-screen
// platform has no panels: its available area is the whole screen, so the laptop screen
// is as large as the area the panel leaves.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>

namespace vw::testing {

struct TestScreen {
  const char* name;
  QRect geometry;
};

inline constexpr TestScreen kDesktopScreen{"Desktop", QRect(0, 0, 1280, 900)};
inline constexpr TestScreen kLaptopScreen{"Laptop", QRect(1280, 0, 1366, 728)};

// Whether the screens above are configured (false on another platform than off-screen).
inline const bool kTestScreensConfigured = [] {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "offscreen") return false;
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("screens.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QStringList screens;
  for (const TestScreen& s : {kDesktopScreen, kLaptopScreen})
    screens << QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                   .arg(QString::fromLatin1(s.name))
                   .arg(s.geometry.x())
                   .arg(s.geometry.y())
                   .arg(s.geometry.width())
                   .arg(s.geometry.height());
  file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(QStringLiteral(", "))).toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
  return true;
}();

// The configured screen `s`, or nullptr.
inline QScreen* testScreen(const TestScreen& s) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == QLatin1String(s.name) && screen->geometry() == s.geometry) return screen;
  return nullptr;
}

}  // namespace vw::testing
