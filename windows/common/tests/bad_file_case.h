#pragma once
// Input files a window refuses, as data: each opened with "Open Data File" shows one box
// with its message.
//
//     expectFilesRefused(w, dialogs, profile.folder("data"),
//                        {{"size_above", "Big\r\n1\r\n5001\r\n2\r\n", kSize}});
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>
#include <vector>

#include "dialogs.h"
#include "procedure_window.h"
#include "shell_test_support.h"

namespace vw::testing {

struct BadFile {
  const char* name;
  QByteArray content;
  QString message;  // the one box its opening shows
};

// Each case written into `folder` and opened in `w`, in order.
inline void expectFilesRefused(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const QString& folder,
                               const std::vector<BadFile>& cases) {
  const QString path = folder + QStringLiteral("/bad.in");
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    vs::testing::writeAll(path, c.content);
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
  }
}

}  // namespace vw::testing
