#pragma once
// Input files a window refuses, as data: each opened with "Open Data File" shows one box
// with its message. A load that fails changes nothing (window_snapshot.h): where the test
// asks, each case also checks that the window shows what it showed before.
//
//     expectFilesRefused(w, dialogs, profile.folder("data"),
//                        {{"size_above", "Big\r\n1\r\n5001\r\n2\r\n", kSize}});
//     expectFilesRefused(w, dialogs, profile.folder("data"), kBad, {.prepare = [this] { example(); run(); },
//                                                                   .unchanged = true});
#include <gtest/gtest.h>

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

#include "dialogs.h"
#include "option_group.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "string_grid.h"

namespace vw::testing {

struct BadFile {
  const char* name;
  QByteArray content;
  QString message;  // the one box its opening shows
};

// What the window shows, each with its object name: the text of every field (results
// too), the item of every option group and list, and the counts and texts of every table.
inline QStringList shownState(const QWidget* w) {
  QStringList out;
  for (const QLineEdit* e : w->findChildren<QLineEdit*>()) out << e->objectName() + QLatin1Char('=') + e->text();
  for (const vp::OptionGroup* g : w->findChildren<vp::OptionGroup*>())
    out << g->objectName() + QLatin1Char('=') + QString::number(g->index());
  for (const QComboBox* c : w->findChildren<QComboBox*>())
    out << c->objectName() + QLatin1Char('=') + QString::number(c->currentIndex());
  for (const vp::StringGrid* t : w->findChildren<vp::StringGrid*>()) {
    out << t->objectName() + QStringLiteral(" %1x%2").arg(t->colCount()).arg(t->rowCount());
    for (int r = 0; r < t->rowCount(); ++r) {
      QStringList row;
      for (int c = 0; c < t->colCount(); ++c) row << t->cells(c, r);
      out << t->objectName() + QLatin1Char(' ') + QString::number(r) + QLatin1Char('=') + row.join(QLatin1Char('|'));
    }
  }
  return out;
}

struct FilesRefused {
  std::function<void()> prepare = {};  // before each case: what the window holds then
  bool unchanged = false;              // each case leaves the window showing what it showed
};

// Each case written into `folder` and opened in the window `w` points to (a case's
// `prepare` may open a fresh one), in order.
template <class Window>
void expectFilesRefused(const QPointer<Window>& w, vp::AnsweringDialogs& dialogs, const QString& folder,
                        const std::vector<BadFile>& cases, const FilesRefused& how = {}) {
  const QString path = folder + QStringLiteral("/bad.in");
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    if (how.prepare) how.prepare();
    ASSERT_TRUE(w);
    vs::testing::writeAll(path, c.content);
    const QStringList before = how.unchanged ? shownState(w) : QStringList();
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    if (how.unchanged) {
      EXPECT_EQ(shownState(w), before);
    }
  }
}

}  // namespace vw::testing
