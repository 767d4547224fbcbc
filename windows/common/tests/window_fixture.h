#pragma once
// A test fixture for one procedure window: a fresh user profile, the dialog seam, and the
// window shown and active (leaving a field needs focus events, which only an active
// window gets). Its helpers press the buttons as the user does:
//
//     class ZeroWindow : public vw::testing::WindowFixture<TFormZero> {};
//     TEST_F(ZeroWindow, Runs) {
//       load(sample("Zero.in"));
//       run();
//       EXPECT_EQ(w->DENNum->text(), "71");
//     }
#include <QFile>
#include <QPointer>
#include <QTest>
#include <type_traits>

#include "folders.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "window_test_support.h"

namespace vw::testing {

template <class Window>
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { open(); }
  void TearDown() override {
    if (w) w->close();
    flushDeletes();
  }

  // The window `open` makes. A fixture of a class whose constructor takes arguments (one
  // class serving several windows) makes it here.
  virtual Window* make() {
    if constexpr (std::is_default_constructible_v<Window>)
      return new Window;
    else
      return nullptr;
  }

  // A fresh window in place of the one open.
  void open() {
    if (w) w->close();
    flushDeletes();
    w = make();
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }

  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }
  // "Open Data File" answered with `path`.
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  // "Save Input Data" answered with `path` (an existing file is replaced: Yes).
  void save(const QString& path) {
    if (QFile::exists(path)) dialogs.messageAnswers.push_back(vp::Answer::Yes);
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->SaveInputBitBtn1, Qt::LeftButton);
  }
  // Types `text` into a field and leaves it with Tab.
  void enter(QLineEdit* field, const QString& text) {
    type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }

  // A file of the test's own, in the profile.
  QString dataFile(const QString& name, const QByteArray& content) {
    const QString path = profile.folder(QStringLiteral("data")) + QLatin1Char('/') + name;
    vs::testing::writeAll(path, content);
    return path;
  }
  // A sample data file installed beside the program.
  static QString sample(const QString& name) { return vs::GetDataFolder() + name; }

  QString reportPath() const { return vs::ReportPathIn(vs::GetDefaultFolder()); }
  QString report() const { return QString::fromLocal8Bit(vs::testing::readAll(reportPath())); }
  bool reportExists() const { return QFile::exists(reportPath()); }
  std::vector<std::pair<vp::MessageKind, QString>> messages() const { return vw::testing::messages(dialogs); }
  // The messages as error boxes, the form of a table of validation cases.
  static std::vector<std::pair<vp::MessageKind, QString>> errors(const QStringList& texts) {
    std::vector<std::pair<vp::MessageKind, QString>> out;
    for (const QString& t : texts) out.emplace_back(vp::MessageKind::Error, t);
    return out;
  }
  QString focusName() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  QPointer<Window> w;
};

}  // namespace vw::testing
