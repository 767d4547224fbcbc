#pragma once
// An engine that fails reaches the user through the program's notice hook: with a folder
// standing where the report goes the engine cannot write it, and "Run Program" ends with
// the program's box naming the engine's library.
//
//     fill(...);
//     expectRunNamesTheFailedEngine(w, dialogs, reportPath(), "REMOVAL.DLL");
//     EXPECT_TRUE(resultsAreZero());
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>

#include "application.h"
#include "dialogs.h"
#include "notice.h"
#include "procedure_window.h"

namespace vw::testing {

// The program's engine notice hook, in place while this lives.
class EngineNoticeHook {
 public:
  EngineNoticeHook() { vs::installEngineNoticeHook(); }
  ~EngineNoticeHook() { verdalis_set_notice_hook(nullptr, nullptr); }
  EngineNoticeHook(const EngineNoticeHook&) = delete;
  EngineNoticeHook& operator=(const EngineNoticeHook&) = delete;
};

// "Run Program" on `w` with a folder at `reportPath`: the last box shown names `library`.
inline void expectRunNamesTheFailedEngine(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const QString& reportPath,
                                          const char* library) {
  const EngineNoticeHook hook;
  ASSERT_TRUE(QDir().mkpath(reportPath));
  dialogs.asked.clear();
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  const QStringList texts = dialogs.messageTexts();
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.back(),
            QStringLiteral("Unknown error occurred in file %1. \n\nRe-installing Verdalis may fix this problem.")
                .arg(QString::fromLatin1(library)));
}

}  // namespace vw::testing
