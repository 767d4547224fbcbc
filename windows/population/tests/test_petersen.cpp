// The Petersen window, driven as a user drives it: typing into the fields, clicking the
// options and "Run Program", reading the result fields and the report.
// Reference values: tools/oracles/population_engines.R.
//
// Expected estimates and limits were worked out independently in R:
//   N = (M + 1)(C + 1)/(R + 1) - 1 without replacement, M (C + 1)/(R + 1) with;
//   binomial limits from Clopper-Pearson limits of R/C (qbeta), without replacement
//   pulled in by sqrt(1 - C/N) about the centres (R - 0.5)/C and (R + R/C)/C;
//   normal limits M / (R/C +- (z sqrt(var) + 1/(2C))); Poisson limits from the table row
//   of R (R = 8 at 95 %: 3.285 to 14.921) put into the Eq. 2.2 form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QAction>
#include <QRadioButton>
#include <QTest>

#include "dialogs.h"
#include "folders.h"
#include "form_help.h"
#include "form_main.h"
#include "form_petersen.h"
#include "application.h"
#include "notice.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "window_fixture.h"
#include "window_test_support.h"
#include "window_registry.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

const QString kWarning = QStringLiteral(
    "If you have less than 7 recaptures, Petersen population estimates are unreliable and can be highly biased! "
    "(See Chapter 2)");
const QString kCheck1 = QStringLiteral("You must have at least 3 captures at Time 1!");
const QString kCheck2 = QStringLiteral("You must have at least 3 captures at Time 2!");
const QString kCheck3 = QStringLiteral(
    "You cannot have sampling WITHOUT REPLACEMENT when the number of marked recaptures (R) is greater than the "
    "number marked originally (M)!");
const QString kCheck4 = QStringLiteral(
    "The number of marked recaptures at time 2 (R) cannot be greater than the total number of captures at time 2 "
    "(C) !");
const QString kNegativeR = QStringLiteral("The number of marked recaptures (R) cannot be negative.");

class PetersenWindow : public WindowFixture<TFormPetersen> {
 protected:
  void enter(const QString& m, const QString& c, const QString& r) {
    type(w->XMNum, m);
    type(w->CNum, c);
    type(w->RNum, r);
  }
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  bool resultsAreZero() const {
    return w->XNNum->value() == 0 && w->XLLNum->value() == 0 && w->XULNum->value() == 0;
  }
};

TEST_F(PetersenWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Petersen Method,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
  EXPECT_EQ(w->FMTEdit->toolTip(), QStringLiteral("Enter a descriptive lable for this data set "));
  for (auto* f : {w->XMNum, w->CNum, w->RNum, w->XNNum, w->XLLNum, w->XULNum}) EXPECT_EQ(f->text(), "0");
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Sampling"));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroup1->button(1)->text(), QStringLiteral("Without Replacement"));
  EXPECT_EQ(w->RadioGroup2->title(), QStringLiteral("Confidence Limits"));
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  EXPECT_EQ(w->K, 1);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->StaticTextPop->text(), QStringLiteral("(Eq. 2.2)"));
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Program Output"));
  // No input file: no buttons for it.
  EXPECT_EQ(w->OpenBitBtn1, nullptr);
  EXPECT_EQ(w->SaveInputBitBtn1, nullptr);
  EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("OpenBitBtn1")), nullptr);
  EXPECT_EQ(w->SaveBitBtn1->text(), QStringLiteral("Save Output "));
}

TEST_F(PetersenWindow, TabGoesFromTheTitleThroughTheCountsAndOptionsToTheButtons) {
  // Pressed as the user presses it, from the title where the window puts the focus.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  std::vector<QString> visited;
  for (int i = 0; i < 12; ++i) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f);
    // A radio item stands for its group.
    QWidget* stop = qobject_cast<QRadioButton*>(f) ? f->parentWidget() : f;
    visited.push_back(stop->objectName());
    QTest::keyClick(f, Qt::Key_Tab);
  }
  EXPECT_EQ(visited, (std::vector<QString>{"FMTEdit", "XMNum", "CNum", "RNum", "RadioGroup1", "RadioGroup2",
                                           "RunBitBtn1", "SaveBitBtn1", "PrintBitBtn1", "HelpButton",
                                           "MainMenuBitBtn1", "FMTEdit"}));
}

struct RunCase {
  const char* name;
  const char *m, *c, *r;
  int sampling;    // item of RadioGroup1: 0 with, 1 without replacement
  int confidence;  // item of RadioGroup2
  double n, lower, upper;
  double tolerance;  // of the limits (binomial limits come from an iterative search)
  bool warned;
  const char* method = nullptr;  // the report's heading of the limits, where the case is about it
};

const RunCase kRuns[] = {
    // Normal approximation (R/C > 0.1, R >= 50).
    {"normal", "200", "300", "60", 1, 1, 990.8196721, 834.721924, 1246.88855, 0.01, false},
    {"normal_with_replacement_99", "200", "300", "60", 0, 2, 986.8852459, 765.531982, 1441.50623, 0.01, false},
    // Poisson table (R/C <= 0.1, R <= 50).
    {"poisson_table", "500", "100", "8", 1, 1, 5621.333333, 3177.25513, 11807.8682, 0.01, false},
    // Binomial limits.
    {"binomial", "100", "50", "10", 1, 1, 467.2727273, 303.1625908, 950.2362640, 0.2, false},
    {"binomial_with_replacement_90", "100", "50", "10", 0, 0, 463.6363636, 316.8607350, 887.1413119, 0.2, false},
    {"few_recaptures_warned", "10", "20", "5", 1, 1, 37.5, 23.88763906, 76.66635632, 0.02, true},
    {"more_recaptures_than_marked_with_replacement", "10", "20", "12", 0, 1, 16.15384615, 12.36384411,
     27.73597448, 0.02, false},
    {"binomial_99", "30", "25", "20", 1, 2, 37.38095238, 33.24917456, 47.15036727, 0.02, false},
    // The smallest accepted count at time 1.
    {"three_marked", "3", "3", "3", 1, 1, 3.0, 3.0, 0, -1, true},
    // Normal approximation to the Poisson (R/C <= 0.1, R > 50): p = R/C,
    // h = z sqrt(p (1 - C/N)(1 - p)/(C - 1)) + 1/(2C), limits M / (p + h) and M / (p - h)
    // with z = 1.647, 1.960, 2.576 (R).
    {"normal_to_poisson", "2000", "1000", "60", 1, 1, 32835.08197, 26666.32464, 44445.39454, 0.1, false,
     "NORMAL APPROXIMATION TO POISSON"},
    {"normal_to_poisson_with_replacement_99", "2000", "1000", "60", 0, 2, 32819.67213, 25138.80814, 49453.86440,
     0.1, false, "NORMAL APPROXIMATION TO POISSON"},
    {"normal_to_poisson_90", "5000", "800", "70", 1, 0, 56418.73239, 47859.68789, 70893.88582, 0.1, false,
     "NORMAL APPROXIMATION TO POISSON"},
    // Every animal caught at time 2 marked: limits M and M / (1 - u), u the exact upper
    // limit of a proportion seen as 0 of C, 1 - (alpha/2)^(1/C) (R); the window's table and
    // formula round u to three or four figures.
    {"every_recapture_marked", "50", "10", "10", 1, 1, 50.0, 50.0, 72.30627748, 0.1, false,
     "BINOMIAL CONFIDENCE LIMITS"},
    {"every_recapture_marked_99", "40", "15", "15", 1, 2, 40.0, 40.0, 56.94583836, 0.1, false,
     "BINOMIAL CONFIDENCE LIMITS"},
    {"every_recapture_marked_many_90", "45", "30", "30", 0, 0, 45.0, 45.0, 49.72561697, 0.1, false,
     "BINOMIAL CONFIDENCE LIMITS"},
    // Binomial limits of R/C where the lower one takes the large-sample F value
    // (1.5766 at 95 % for C from 126 and R from 34; 1.5176 at 90 % and 2.169 at 99 % for
    // R from 25): lower p = R / (R + (C - R + 1) F), upper p from
    // qf(1 - alpha/2, 2R + 2, 2(C - R)); without replacement both are pulled in as above.
    {"binomial_large_sample_f", "200", "150", "40", 1, 1, 739.2682927, 593.9157393, 1029.1801318, 0.2, false,
     "BINOMIAL CONFIDENCE LIMITS"},
    {"binomial_large_sample_f_with_replacement_90", "300", "250", "30", 0, 0, 2429.032258, 1884.070468, 3653.896,
     0.2, false, "BINOMIAL CONFIDENCE LIMITS"},
    {"binomial_large_sample_f_99", "300", "250", "30", 1, 2, 2436.129032, 1675.639543, 4837.670197, 0.3, false,
     "BINOMIAL CONFIDENCE LIMITS"},
    // Both binomial limits from F quantiles (C <= 125), 90 %.
    {"binomial_90", "60", "40", "12", 1, 0, 191.3846154, 140.9802118, 308.2176281, 0.2, false,
     "BINOMIAL CONFIDENCE LIMITS"},
};

class PetersenRuns : public PetersenWindow, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PetersenRuns, ShowsEstimateAndLimits) {
  const RunCase& t = GetParam();
  enter(t.m, t.c, t.r);
  choose(w->RadioGroup1, t.sampling);
  choose(w->RadioGroup2, t.confidence);
  run();
  if (t.warned) {
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], std::make_pair(vp::MessageKind::Warning, kWarning));
  } else {
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  }
  EXPECT_NEAR(w->XNNum->value(), t.n, 0.05 + 1e-6 * t.n);
  EXPECT_EQ(w->XNNum->text(), QString::number(t.n, 'f', 1));
  if (t.tolerance > 0) {
    EXPECT_NEAR(w->XLLNum->value(), t.lower, t.tolerance + 0.05);
    EXPECT_NEAR(w->XULNum->value(), t.upper, t.tolerance + 0.05);
  }
  // Every result shows one decimal.
  for (auto* f : {w->XNNum, w->XLLNum, w->XULNum}) {
    const QString text = f->text();
    EXPECT_EQ(text.size() - text.indexOf('.') - 1, 1) << text.toStdString();
  }
  EXPECT_TRUE(QFile::exists(reportPath()));
  if (t.method) {
    EXPECT_TRUE(report().contains(QString::fromLatin1(t.method))) << t.method;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PetersenRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetersenWindow, ReportCarriesTheTitleAndTheInputs) {
  type(w->FMTEdit, QStringLiteral("Bank voles, north plot"));
  enter("200", "300", "60");
  run();
  const QString text = report();
  EXPECT_TRUE(text.contains(QStringLiteral("  ** Bank voles, north plot") + QString(50, ' ') + "\r\n"));
  EXPECT_TRUE(text.contains(QStringLiteral("ESTIMATED POPULATION SIZE =          990.82")));
  EXPECT_TRUE(text.contains(QStringLiteral("(Sampling Without Replacement - Eq. 2.2)")));
}

TEST_F(PetersenWindow, TypedTitleStopsAtSeventyTwoButALongerOneSetByCodeIsPassedCut) {
  type(w->FMTEdit, QString(80, 'x'));
  EXPECT_EQ(w->FMTEdit->text(), QString(72, 'x'));

  const QString eighty = QString(70, 'a') + QStringLiteral("BCDEFGHIJK");
  w->FMTEdit->setText(eighty);
  EXPECT_EQ(w->FMTEdit->text(), eighty);
  EXPECT_EQ(w->studyTitle(), QString(70, 'a') + QStringLiteral("BC"));
  enter("200", "300", "60");
  run();
  EXPECT_TRUE(report().contains(QStringLiteral("  ** ") + QString(70, 'a') + QStringLiteral("BC\r\n")));
  // The field keeps the whole title.
  EXPECT_EQ(w->FMTEdit->text(), eighty);
}

TEST_F(PetersenWindow, TitleReachesTheReportAsTheEightBitTextThatIsPrinted) {
  // The report is read back and printed one byte a character (Latin-1), so the title is
  // written that way too: 72 accented letters are 72 characters of the report, and a
  // character beyond Latin-1 shows as "?".
  struct Case {
    QString title;
    QByteArray line;
  };
  const Case cases[] = {
      {QString(72, QChar(0xE9)), QByteArray("  ** ") + QByteArray(72, '\xE9') + "\r\n"},
      {QStringLiteral("\u00C9tang \u2014 r\u00E9serve"),
       QByteArray("  ** \xC9tang ? r\xE9serve") + QByteArray(72 - 15, ' ') + "\r\n"},
  };
  for (const Case& c : cases) {
    w->FMTEdit->setText(c.title);
    enter("200", "300", "60");
    run();
    EXPECT_TRUE(vs::testing::readAll(reportPath()).contains(c.line)) << c.title.toStdString();
  }
}

// M, C and R typed (not left), the sampling chosen, then the title typed.
Refusal refused(const char* name, const char* m, const char* c, const char* r, int sampling, const BoxList& expected,
                const char* focus) {
  return {name,
          {},
          nullptr,
          {keyed("XMNum", m), keyed("CNum", c), keyed("RNum", r), chosen("RadioGroup1", sampling),
           keyed("FMTEdit", "title")},
          expected,
          focus};
}

const Refusal kRefused[] = {
    refused("m_below_three", "2.9", "20", "5", 1, {{vp::MessageKind::Error, kCheck1}}, "XMNum"),
    refused("m_empty_reads_zero", "", "20", "5", 1, {{vp::MessageKind::Error, kCheck1}}, "XMNum"),
    // Text is no number: named at the run, not read as 0.
    refused("m_not_a_number_is_named", "abc", "20", "5", 1,
            {{vp::MessageKind::Error, QStringLiteral("Marked and Released  at Time 1 (M): 'abc' is not a number.")}},
            "XMNum"),
    refused("c_below_three", "10", "2", "1", 1, {{vp::MessageKind::Error, kCheck2}}, "CNum"),
    // Checked in order: the first failure only.
    refused("m_and_c_below_three", "1", "1", "9", 1, {{vp::MessageKind::Error, kCheck1}}, "XMNum"),
    refused("r_above_m_without_replacement", "10", "20", "12", 1, {{vp::MessageKind::Error, kCheck3}}, "RNum"),
    // Check 4 returns not valid: no warning while R >= 7 ...
    refused("r_above_c", "30", "20", "25", 1, {{vp::MessageKind::Error, kCheck4}}, "RNum"),
    // ... and the warning after it when R < 7; still no run.
    refused("r_above_c_and_few_recaptures", "10", "5", "6", 1,
            {{vp::MessageKind::Error, kCheck4}, {vp::MessageKind::Warning, kWarning}}, "RNum"),
    refused("r_above_c_with_replacement", "10", "5", "6", 0,
            {{vp::MessageKind::Error, kCheck4}, {vp::MessageKind::Warning, kWarning}}, "RNum"),
    // A negative R stops the run after check 4, before the warning: no negative estimate.
    refused("r_negative", "120", "150", "-5", 1, {{vp::MessageKind::Error, kNegativeR}}, "RNum"),
    refused("r_negative_with_replacement", "120", "150", "-0.5", 0, {{vp::MessageKind::Error, kNegativeR}}, "RNum"),
    // The checks before it still come first.
    refused("r_negative_and_m_below_three", "2", "150", "-5", 1, {{vp::MessageKind::Error, kCheck1}}, "XMNum"),
};

class PetersenRefused : public PetersenWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PetersenRefused, NamesTheFirstFaultMovesTheFocusAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, PetersenRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(PetersenWindow, RecapturesNotANumberAreNamedAndNothingRuns) {
  enter("10", "20", "many");
  run();
  EXPECT_EQ(messages(), (std::vector<std::pair<vp::MessageKind, QString>>{
                            {vp::MessageKind::Error, QStringLiteral("Marked Animals Caught at Time 2 (R): 'many' is "
                                                                    "not a number.")}}));
  ASSERT_TRUE(w->focusWidget());
  EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("RNum"));
  EXPECT_FALSE(QFile::exists(reportPath()));
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(PetersenWindow, CountsBeyondThe32BitRangeRunWithoutHarm) {
  // Counts too large for a 32-bit real reach the engine as infinity; the run ends normally
  // and the window goes on.
  const char* triples[][3] = {{"1e300", "20", "5"}, {"1e39", "1e39", "1e39"}, {"30", "1e300", "20"},
                              {"-1e300", "20", "5"}};
  for (const auto& t : triples) {
    enter(t[0], t[1], t[2]);
    run();
  }
  enter("200", "300", "60");
  run();
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("990.8"));
}

TEST_F(PetersenWindow, SamplingOptionDecidesWhetherMoreRecapturesThanMarkedAreAccepted) {
  enter("10", "20", "12");
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kCheck3});
  EXPECT_TRUE(resultsAreZero());
  choose(w->RadioGroup1, 0);
  EXPECT_EQ(w->K, 2);
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kCheck3});  // nothing more
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("16.2"));
}

TEST_F(PetersenWindow, OptionChangeClearsTheResultsAndSwitchesItsLabel) {
  enter("200", "300", "60");
  run();
  ASSERT_FALSE(resultsAreZero());

  choose(w->RadioGroup1, 0);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->StaticTextPop->text(), QStringLiteral("(Eq. 2.3)"));
  EXPECT_EQ(w->K, 2);
  run();
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("986.9"));

  const char* labels[] = {"90% Confidence Limits", "95% Confidence Limits", "99% Confidence Limits"};
  for (int item : {2, 0, 1}) {
    ASSERT_FALSE(resultsAreZero());
    choose(w->RadioGroup2, item);
    EXPECT_TRUE(resultsAreZero());
    EXPECT_EQ(w->LabelCL->text(), QString::fromLatin1(labels[item]));
    EXPECT_EQ(w->LCL, item + 1);
    EXPECT_EQ(w->StaticTextPop->text(), QStringLiteral("(Eq. 2.3)"));
    run();
  }
  choose(w->RadioGroup1, 1);
  EXPECT_EQ(w->StaticTextPop->text(), QStringLiteral("(Eq. 2.2)"));
  EXPECT_EQ(w->K, 1);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(PetersenWindow, TypingIntoAnyInputClearsTheResults) {
  for (auto field : {&TFormPetersen::XMNum, &TFormPetersen::CNum, &TFormPetersen::RNum}) {
    enter("200", "300", "60");
    run();
    ASSERT_EQ(w->XNNum->text(), QStringLiteral("990.8"));
    QTest::keyClick((w.data()->*field), Qt::Key_End);
    QTest::keyClick((w.data()->*field), Qt::Key_0);
    EXPECT_TRUE(resultsAreZero()) << (w.data()->*field)->objectName().toStdString();
  }
}

TEST_F(PetersenWindow, ReportThatCannotBeWrittenShowsTheEngineErrorAndTheWindowGoesOn) {
  vs::installEngineNoticeHook();
  // The default folder is fine, but the report's name is taken by a folder.
  ASSERT_TRUE(QDir().mkpath(reportPath()));
  enter("200", "300", "60");
  run();
  const QStringList texts = dialogs.messageTexts();
  ASSERT_GE(texts.size(), 1);
  EXPECT_EQ(dialogs.messages().back().kind, vp::MessageKind::Plain);
  EXPECT_EQ(texts.back(),
            QStringLiteral("Unknown error occurred in file MRTWO.DLL. \n\nRe-installing Verdalis may fix this problem."));
  // The engine named the file it could not write first.
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("Verdalis.tmp"))) << texts[0].toStdString();
  EXPECT_TRUE(resultsAreZero());

  // Once the way is clear the same window runs.
  ASSERT_TRUE(QDir(reportPath()).removeRecursively());
  run();
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("990.8"));
  verdalis_set_notice_hook(nullptr, nullptr);
}

TEST_F(PetersenWindow, DeletedDefaultFolderIsMadeAgainAndTheRunGoesOn) {
  const QString deleted = profile.root() + QStringLiteral("/gone");
  vs::SetDefaultFolder(deleted);
  enter("200", "300", "60");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("990.8"));
  EXPECT_TRUE(QFile::exists(deleted + QStringLiteral("/Verdalis.tmp")));
  EXPECT_EQ(vs::GetDefaultFolder(), deleted);
}

TEST_F(PetersenWindow, DefaultFolderThatCannotBeMadeOffersTheChooserAndKeepsWhatWasTyped) {
  // A folder inside a file can never be made.
  vs::testing::writeAll(profile.root() + QStringLiteral("/notes"), "x");
  const QString impossible = profile.root() + QStringLiteral("/notes/reports");
  vs::SetDefaultFolder(impossible);
  type(w->FMTEdit, QStringLiteral("Voles"));
  enter("200", "300", "60");
  choose(w->RadioGroup2, 2);
  const auto typed = [this] {
    return QStringList{w->FMTEdit->text(), w->XMNum->text(), w->CNum->text(), w->RNum->text(),
                       QString::number(w->LCL), QString::number(w->K)};
  };
  const QStringList before = typed();

  // No: no run; the window and everything typed stay.
  dialogs.messageAnswers.push_back(vp::Answer::No);
  run();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].first, vp::MessageKind::Question);
  EXPECT_TRUE(messages()[0].second.contains(QStringLiteral("cannot be created"))) << messages()[0].second.toStdString();
  EXPECT_TRUE(messages()[0].second.endsWith(QStringLiteral("Do you want to choose another default folder now?")));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(typed(), before);

  // Yes: the chooser of "Change Default Folder"; the run goes on in the folder chosen.
  const QString chosen = profile.folder(QStringLiteral("field data"));
  dialogs.messageAnswers.push_back(vp::Answer::Yes);
  dialogs.folderAnswers.push_back(chosen);
  run();
  EXPECT_EQ(messages().size(), 2u);
  ASSERT_EQ(dialogs.asked.back().what, vp::AnsweringDialogs::Asked::What::Folder);
  EXPECT_EQ(dialogs.asked.back().folder.caption, QStringLiteral("Change Default Folder"));
  EXPECT_EQ(vs::GetDefaultFolder(), chosen);
  EXPECT_EQ(typed(), before);
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("990.8"));
  EXPECT_TRUE(report().contains(QStringLiteral("  ** Voles")));
  EXPECT_TRUE(QFile::exists(chosen + QStringLiteral("/Verdalis.tmp")));
}

TEST_F(PetersenWindow, MainMenuCloses) {
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  flushDeletes();
  EXPECT_TRUE(w.isNull());
}

// The layout at its smallest, as it opens and maximised: the window has no table, so
// extra room stays as margin; fields, labels and results keep their sizes and places,
// the fields hold their widest values, and "Program Output" stays one band.
TEST_F(PetersenWindow, LayoutKeepsEveryControlAtItsSizeAndPlaceAtEverySize) {
  const auto geometries = [this] {
    std::vector<QRect> out;
    // The controls, not the frame's scroll area and content, which take the window's size,
    // nor the bar of the buttons, which takes its width.
    QWidget* content = w->frameContent();
    for (QWidget* c : w->findChildren<QWidget*>())
      if (c != content && !c->isAncestorOf(content) && c->objectName() != QStringLiteral("ButtonBar"))
        out.push_back(c->geometry());
    return out;
  };
  resizeTo(w, WindowSize::Opened);
  const std::vector<QRect> opened = geometries();
  const QSize openedSize = w->size();
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("petersen-") + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
    EXPECT_EQ(geometries(), opened) << sizeName(size);
    // The results follow the band directly, the band follows the buttons.
    EXPECT_LT(w->XNNum->y() - w->Panel2->geometry().bottom(), w->Panel2->height()) << sizeName(size);
    const int buttonsEnd = w->RunBitBtn1->mapTo(w, QPoint(0, w->RunBitBtn1->height())).y();
    EXPECT_LT(w->Panel2->mapTo(w, QPoint(0, 0)).y() - buttonsEnd, w->Panel2->height()) << sizeName(size);
  }
  EXPECT_GT(w->width(), openedSize.width());  // maximised did make it larger
  EXPECT_GT(w->height(), openedSize.height());
  // A population of more than a billion, with its decimal, fits whole.
  for (vp::NumberField* f : {w->XMNum, w->CNum, w->RNum, w->XNNum, w->XLLNum, w->XULNum})
    EXPECT_GE(f->width() - 8, f->fontMetrics().horizontalAdvance(QStringLiteral("-1234567890.5")))
        << f->objectName().toStdString();
}

// A stray Escape, in a field or on the window, keeps the window and what was typed.
TEST_F(PetersenWindow, EscapeKeepsTheWindowAndWhatWasTyped) {
  enter("100", "150", "30");
  QTest::keyClick(w->RNum, Qt::Key_Escape);
  QTest::keyClick(w, Qt::Key_Escape);
  flushDeletes();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->XMNum->text(), "100");
  EXPECT_EQ(w->RNum->text(), "30");
}

TEST(PetersenMenu, EntryIsEnabledAndEveryOpeningStartsFromTheDefaults) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  int openings = 0;
  EXPECT_EQ(openFromMenus<TFormPetersen>("TFormPetersen", vs::registerPopulationWindows,
                                         [&](TFormPetersen* w) {
                                           if (openings++ == 0) {
                                             type(w->FMTEdit, QStringLiteral("first"));
                                             type(w->XMNum, QStringLiteral("200"));
                                             type(w->CNum, QStringLiteral("300"));
                                             type(w->RNum, QStringLiteral("60"));
                                             clickOption(w->RadioGroup1->button(0));
                                             clickOption(w->RadioGroup2->button(2));
                                             EXPECT_EQ(w->LCL, 3);
                                             QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
                                             EXPECT_NE(w->XNNum->value(), 0);
                                           } else {
                                             EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
                                             for (auto* f : {w->XMNum, w->CNum, w->RNum, w->XNNum})
                                               EXPECT_EQ(f->text(), "0");
                                             EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
                                             EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
                                             EXPECT_EQ(w->K, 1);
                                             EXPECT_EQ(w->LCL, 2);
                                             EXPECT_EQ(w->StaticTextPop->text(), QStringLiteral("(Eq. 2.2)"));
                                             EXPECT_EQ(w->LabelCL->text(), QStringLiteral("95% Confidence Limits"));
                                           }
                                         }),
            2);
}

}  // namespace
