#pragma once
// A test fixture that opens one population window as a user does, with a fresh profile
// and the dialog seam answering, and the steps the tests of windows with an input file
// share: load, save, run, the report and the message boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "dialogs.h"
#include "folders.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "window_test_support.h"

// Texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vw::testing {

template <class Window>
class PopulationWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (w) w->close();
    flushDeletes();
  }
  // A fresh window made by `make` (closing the one open), shown and active, so that
  // leaving a field runs its exit handler.
  void open(const std::function<Window*()>& make) {
    if (w) w->close();
    flushDeletes();
    w = make();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  QString file(const QString& name, const QByteArray& content) {
    const QString path = profile.folder(QStringLiteral("data")) + QLatin1Char('/') + name;
    vs::testing::writeAll(path, content);
    return path;
  }
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  // The sample data file of that name shipped beside the program.
  void loadSample(const QString& name) { load(vs::GetDataFolder() + name); }
  void save(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->SaveInputBitBtn1, Qt::LeftButton);
  }
  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }
  // Types a value into a field and leaves it (Tab), as the user does.
  void enter(vp::NumberField* field, const QString& text) {
    type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  QString reportPath() const { return vs::ReportPathIn(vs::GetDefaultFolder()); }
  QString report() const { return QString::fromLocal8Bit(vs::testing::readAll(reportPath())); }
  bool reported() const { return QFile::exists(reportPath()); }
  std::vector<std::pair<vp::MessageKind, QString>> messages() const { return vw::testing::messages(dialogs); }
  QStringList texts() const { return dialogs.messageTexts(); }
  void forgetMessages() { dialogs.asked.clear(); }
  void removeReport() { QFile::remove(reportPath()); }

  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  QPointer<Window> w;
};

// An error box with `text`.
inline std::pair<vp::MessageKind, QString> error(const QString& text) { return {vp::MessageKind::Error, text}; }

}  // namespace vw::testing
