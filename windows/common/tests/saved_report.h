#pragma once
// The report of the run just made, given out as a user does: "Save Output " writes a copy
// of it byte for byte, and "Print" prints it (here to a PDF file, which must hold pages).
//
//     load(sample("Growth.in"));
//     run();
//     const QByteArray saved = expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
//     EXPECT_TRUE(saved.contains("(Program "));
//
// or, for a window's sample file opened and run first (a picture of the window left too,
// see window_test_support.h):
//
//     EXPECT_TRUE(expectSampleReportSavedAndPrinted(w, dialogs, sample("Growth.in"), profile.folder("out"),
//                                                   reportPath()).contains("(Program "));
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include "dialogs.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "window_test_support.h"

namespace vw::testing {

// "Save Output " answered with a file in `folder`: it holds the report at `reportPath` as
// it is; "Print" answered with a PDF file in `folder`: it is not empty. Returns the bytes
// saved.
inline QByteArray expectReportSavedAndPrinted(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const QString& folder,
                                              const QString& reportPath) {
  const QString saved = folder + QStringLiteral("/report.out");
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  const QByteArray bytes = vs::testing::readAll(saved);
  EXPECT_EQ(bytes, vs::testing::readAll(reportPath));
  const QString pdf = folder + QStringLiteral("/report.pdf");
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  return bytes;
}

// "Open Data File" answered with `samplePath` and "Run Program", no box either way, a
// picture of the window named after it; then the report saved and printed as above.
inline QByteArray expectSampleReportSavedAndPrinted(ProcedureWindow* w, vp::AnsweringDialogs& dialogs,
                                                    const QString& samplePath, const QString& folder,
                                                    const QString& reportPath) {
  dialogs.fileAnswers.push_back(samplePath);
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  screenshot(w, w->objectName() + QStringLiteral("-sample"));
  return expectReportSavedAndPrinted(w, dialogs, folder, reportPath);
}

}  // namespace vw::testing
