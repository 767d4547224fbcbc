// The aerial survey window, driven as a user drives it: typing into the fields, choosing
// the method and sampling, pasting and typing counts into the table shown, "Run
// Program", the result fields, the report and the input files.
// Reference values: tools/oracles/aerial_line_windows.R.
//
// Expected results were worked by hand from the estimators (and checked in R):
//   method 1  density = mean count / unit area; total = area x density; variance of the
//             total TN^2 s^2 / n, times (1 - n / TN) without replacement;
//   method 2  density = sum of counts / sum of areas over the draws; variance
//             F (s_y^2 - 2 R s_yz + R^2 s_z^2), F = TN^2 / n with and (TN - n) TN / n
//             without replacement (s_yz held in 32 bits);
//   method 3  density = mean of count / area over the draws; variance AREA^2 s_d^2 / n;
// limits total -+ t(n - 1) SE (t 3.182 for 3, 4.303 for 2, 5.841 at 99 % for 3 degrees
// of freedom), the lower limit at least 0; % sampled = area of the units taken / AREA.
// tools/oracles/aerial_line_windows.R computed the same values in R.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "application.h"
#include "dialogs.h"
#include "engine_failure.h"
#include "folders.h"
#include "form_aerial.h"
#include "form_help.h"
#include "form_main.h"
#include "notice.h"
#include "report_output.h"
#include "rtf_reader.h"
#include "shell_test_support.h"
#include "window_fixture.h"
#include "window_registry.h"
#include "window_test_support.h"

// Messages in failures as text.

using vs::testing::Profile;
using namespace vw::testing;
using Messages = std::vector<std::pair<vp::MessageKind, QString>>;

namespace {

const QString kCheck1 = QStringLiteral("Total sample size must be between 2 and 500.");
const QString kCheck2 = QStringLiteral("Area of census zone must be greater than 0.");
const QString kCheck3 = QStringLiteral("Number of transects must be greater than 0.");
const QString kCheck4 = QStringLiteral("Area of each transect must be greater than 0.");
const QString kCheck5 = QStringLiteral("You must enter data in the table.");
const QString kNegative = QStringLiteral("The numbers in the table cannot be negative.");
const QString kSizeExit = QStringLiteral("Sample size must be between 2 and 500.");
const QString kClick =
    QStringLiteral("You must enter the Total Sample Size (2-500) in the box above before entering data.");
const QString kPositive = QStringLiteral("Numbers must be positive.");

Messages errors(std::initializer_list<QString> texts) {
  Messages out;
  for (const QString& t : texts) out.emplace_back(vp::MessageKind::Error, t);
  return out;
}

// Records what the window sends to the engine.
class AerialProbe : public TFormAerial {
 public:
  std::optional<vb::FLYCOUNT> sent;

 protected:
  vw::Check validateInput(const vb::FLYCOUNT& call) override {
    sent = call;
    return TFormAerial::validateInput(call);
  }
};

// A survey as the user enters it. Items of the option groups: method 0..2, sampling 0
// with and 1 without replacement. `rows` is pasted into the table shown, from its first
// cell; a field given as nullptr is left alone.
struct Survey {
  int method, sampling;
  const char *area, *size, *tn, *ar2;
  const char* rows;
};

// Types a field and leaves it, as Tab does; a field not given or hidden is left alone.
void enterShown(vp::NumberField* field, const char* text) {
  if (!text || !field->isVisible()) return;
  type(field, QString::fromLatin1(text));
  QTest::keyClick(field, Qt::Key_Tab);
}

// The survey chosen, typed and pasted as a user enters it.
void fillSurvey(AerialProbe* w, const Survey& s) {
  clickOption(w->RadioGroup1->button(s.method));
  if (w->RadioGroup3->isVisible()) clickOption(w->RadioGroup3->button(s.sampling));
  enterShown(w->AreaNum, s.area);
  enterShown(w->JLIMITNum, s.size);
  enterShown(w->TNNum, s.tn);
  enterShown(w->AR2Num, s.ar2);
  if (s.rows) paste(w->tableInUse().table, 1, 1, QString::fromLatin1(s.rows));
}

class AerialWindow : public WindowFixture<AerialProbe> {
 protected:
  void enter(vp::NumberField* field, const char* text) { enterShown(field, text); }
  void fill(const Survey& s) { fillSurvey(w, s); }
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->RNum, w->YNum, w->VARYNum, w->SEYNum, w->XCLNum, w->UCLNum, w->CLNum, w->CLPNum, w->Z88Num})
      out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (auto* f : {w->RNum, w->YNum, w->VARYNum, w->SEYNum, w->XCLNum, w->UCLNum, w->CLNum, w->CLPNum, w->Z88Num})
      if (f->value() != 0) return false;
    return true;
  }
  QStringList column(vw::DataTable* t, int col, int rows) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << t->cells(col, r);
    return out;
  }
};

TEST_F(AerialWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Aerial Survey Methods,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
  for (auto* f : {w->AreaNum, w->JLIMITNum, w->TNNum, w->AR2Num}) EXPECT_EQ(f->text(), "0");
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Jolly Method"));
  EXPECT_EQ(w->RadioGroup1->itemText(2), QStringLiteral("#3:  Probability proportional to size"));
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->RadioGroup3->title(), QStringLiteral("Sampling"));
  EXPECT_TRUE(w->RadioGroup3->button(1)->isChecked());
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  EXPECT_EQ(std::tuple(w->N, w->N2, w->LCL), std::tuple(1, 2, 2));
  EXPECT_EQ(w->CLLabel->text(), QStringLiteral("95% Confidence Limits for Total Population"));
  const auto* form = w->findChild<QFormLayout*>();
  ASSERT_TRUE(form);
  for (auto* f : {w->AreaNum, w->JLIMITNum, w->TNNum, w->AR2Num}) EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(w->AR2Num))->text(), QStringLiteral("Area of each transect (all =)"));
  EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(w->TNNum))->text(),
            QStringLiteral("Total number of possible transects"));
  EXPECT_TRUE(w->AdvStringGrid2->isVisible());
  EXPECT_FALSE(w->AdvStringGrid3->isVisible());
  EXPECT_FALSE(w->AdvStringGrid4->isVisible());
  for (vw::DataTable* t : {w->AdvStringGrid2, w->AdvStringGrid3, w->AdvStringGrid4}) {
    EXPECT_EQ(t->cells(0, 0), QStringLiteral("Transect"));
    EXPECT_EQ(t->cells(1, 0), QStringLiteral("No. of Animals Counted"));
    EXPECT_EQ(t->maxRows(), 500);
    EXPECT_EQ(t->cells(0, 500), QStringLiteral("500"));
    EXPECT_EQ(t->cells(t->colCount() - 1, 500), QStringLiteral("0"));
  }
  EXPECT_TRUE(w->OpenBitBtn1);
  EXPECT_TRUE(w->SaveInputBitBtn1);
}

TEST_F(AerialWindow, MethodAndSamplingChooseTheControlsAndTheTable) {
  struct Case {
    int method, sampling;
    vw::DataTable* table;
    QStringList headers;
    bool samplingShown, tnShown, ar2Shown;
  };
  const QString counts = QStringLiteral("No. of Animals Counted"), area = QStringLiteral("Area of Transect"),
                times = QStringLiteral("No. Times Transect Selected"), transect = QStringLiteral("Transect");
  const Case cases[] = {
      {0, 0, w->AdvStringGrid3, {transect, counts, times}, true, true, true},
      {0, 1, w->AdvStringGrid2, {transect, counts}, true, true, true},
      {1, 0, w->AdvStringGrid4, {transect, counts, area, times}, true, true, false},
      {1, 1, w->AdvStringGrid3, {transect, counts, area}, true, true, false},
      {2, 1, w->AdvStringGrid4, {transect, counts, area, times}, false, false, false},
      {2, 0, w->AdvStringGrid4, {transect, counts, area, times}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << "," << c.sampling);
    clickOption(w->RadioGroup1->button(0));  // the sampling group is shown to be clicked
    clickOption(w->RadioGroup3->button(c.sampling));
    clickOption(w->RadioGroup1->button(c.method));
    EXPECT_EQ(w->N, c.method + 1);
    EXPECT_EQ(w->N2, c.sampling + 1);
    for (vw::DataTable* t : {w->AdvStringGrid2, w->AdvStringGrid3, w->AdvStringGrid4})
      EXPECT_EQ(t->isVisible(), t == c.table) << t->objectName().toStdString();
    QStringList headers;
    for (int col = 0; col < c.table->colCount(); ++col) headers << c.table->cells(col, 0);
    EXPECT_EQ(headers, c.headers);
    EXPECT_EQ(w->RadioGroup3->isVisible(), c.samplingShown);
    EXPECT_EQ(w->TNNum->isVisible(), c.tnShown);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelTN"))->isVisible(), c.tnShown);
    EXPECT_EQ(w->AR2Num->isVisible(), c.ar2Shown);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelAR2"))->isVisible(), c.ar2Shown);
  }
}

struct RunCase {
  const char* name;
  Survey survey;
  QStringList expected;  // RNum, YNum, VARYNum, SEYNum, XCLNum, UCLNum, CLNum, CLPNum, Z88Num
  const char* reportLine;
};

const RunCase kRuns[] = {
    // Counts 12, 8, 15, 5 on 4 of 200 units of 5 sq. km in 1000 sq. km: mean 10, s^2 58/3.
    {"method1_without_replacement",
     {0, 1, "1000", "4", "200", "5", "12\r\n8\r\n15\r\n5"},
     {"2.0000", "2000", "189466.6667", "435.2777", "615", "3385", "1385", "69.25", "2.00"},
     "* Sampling Without Replacement"},
    // The first unit drawn twice: draws 12, 12, 8, 15; mean 11.75, s^2 8.25; 3 units flown.
    {"method1_with_replacement",
     {0, 0, "1000", "4", "200", "5", "12\t2\r\n8\t1\r\n15\t1"},
     {"2.3500", "2350", "82500.0000", "287.2281", "1436", "3264", "914", "38.89", "1.50"},
     "* Sampling With Replacement"},
    // Counts 10, 20, 6 on 2, 5, 1.5 sq. km of 50 units in 300 sq. km: R = 36/8.5,
    // s_y^2 52, s_z^2 43/12, s_yz 13.5, F = 47 x 50 / 3.
    {"method2_without_replacement",
     {1, 1, "300", "3", "50", nullptr, "10\t2\r\n20\t5\r\n6\t1.5"},
     {"4.2353", "1271", "1507.0358", "38.8206", "1104", "1438", "167", "13.15", "2.83"},
     "(Eq. 4.34)"},
    // The first unit drawn twice: R = 46/10.5, s_y^2 107/3, s_z^2 2.5625, s_yz 113/12,
    // F = 2500/4; the area covered counts each unit once.
    {"method2_with_replacement",
     {1, 0, "300", "4", "50", nullptr, "10\t2\t2\r\n20\t5\t1\r\n6\t1.5\t1"},
     {"4.3810", "1314", "1462.5833", "38.2437", "1193", "1436", "122", "9.26", "2.83"},
     "(Eq. 4.36)"},
    // Densities 5, 5, 4, 4: mean 4.5, s^2 1/3, variance 300^2 / 12 / 4.
    {"method3",
     {2, 0, "300", "4", nullptr, nullptr, "10\t2\t2\r\n20\t5\t1\r\n6\t1.5\t1"},
     {"4.5000", "1350", "7500.0000", "86.6025", "1074", "1626", "276", "20.41", "2.83"},
     "AERIAL CENSUS - Method 3"},
};

class AerialRuns : public AerialWindow, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AerialRuns, GiveTheEstimatesWorkedByHand) {
  const RunCase& c = GetParam();
  type(w->FMTEdit, QStringLiteral("Survey"));
  fill(c.survey);
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), c.expected);
  const QString text = report();
  EXPECT_TRUE(text.contains(QString::fromLatin1(c.reportLine))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("  Survey  ")));
}

INSTANTIATE_TEST_SUITE_P(Cases, AerialRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AerialWindow, ALowerLimitBelowZeroShowsAtZeroWithItsNote) {
  // Counts 0 and 12 on 2 draws with replacement: the total 1200 with a half-width of 15248
  // (t(1) = 12.707): the formula's lower limit, -14048, lies below 0. The engine holds it
  // at 0, in its report too; the window shows 0 with the note that says so.
  fill({0, 0, "1000", "2", "200", "5", "0\t1\r\n12\t1"});
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  const QStringList shown = results();
  EXPECT_EQ(shown.mid(0, 4), (QStringList{"1.2000", "1200", "1440000.0000", "1200.0000"}));
  EXPECT_EQ(shown.mid(4), (QStringList{"0", "16448", "15248", "1270.70", "1.00"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a "
                                                          "population cannot be negative; so does the report."));
}

TEST_F(AerialWindow, ConfidenceLevelChangesTheLimitsOnly) {
  fill({2, 0, "300", "4", nullptr, nullptr, "10\t2\t2\r\n20\t5\t1\r\n6\t1.5\t1"});
  run();
  clickOption(w->RadioGroup2->button(2));
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->CLLabel->text(), QStringLiteral("99% Confidence Limits for Total Population"));
  // Only the two limits are cleared by the choice.
  EXPECT_EQ(results(), (QStringList{"4.5000", "1350", "7500.0000", "86.6025", "0", "0", "276", "20.41", "2.83"}));
  run();
  // t = 5.841 for 3 degrees of freedom.
  EXPECT_EQ(results(), (QStringList{"4.5000", "1350", "7500.0000", "86.6025", "844", "1856", "506", "37.47", "2.83"}));
  EXPECT_TRUE(report().contains(QStringLiteral("99 %")));
  clickOption(w->RadioGroup2->button(0));
  EXPECT_EQ(w->CLLabel->text(), QStringLiteral("90% Confidence Limits for Total Population"));
  // The method and the sampling clear everything.
  run();
  clickOption(w->RadioGroup1->button(0));
  EXPECT_TRUE(resultsAreZero());
  fill({0, 1, "1000", "4", "200", "5", "12\r\n8\r\n15\r\n5"});
  run();
  clickOption(w->RadioGroup3->button(0));
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(AerialWindow, InputsChangesAndTableClicksClearTheResults) {
  fill({0, 1, "1000", "4", "200", "5", "12\r\n8\r\n15\r\n5"});
  for (vp::NumberField* f : {w->AreaNum, w->JLIMITNum, w->TNNum, w->AR2Num}) {
    run();
    ASSERT_FALSE(resultsAreZero());
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_0);
    EXPECT_TRUE(resultsAreZero()) << f->objectName().toStdString();
    QTest::keyClick(f, Qt::Key_Backspace);
  }
  run();
  ASSERT_FALSE(resultsAreZero());
  clickCell(w->AdvStringGrid2, 1, 2);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(AerialWindow, SendsEveryRowAndOnesForSamplingWithoutReplacement) {
  // A value left beyond the sample size still goes to the engine.
  fill({0, 1, "1000", "6", "200", "5", "12\r\n8\r\n15\r\n5\r\n0\r\n44"});
  enter(w->JLIMITNum, "4");
  run();
  ASSERT_TRUE(w->sent);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  EXPECT_EQ(w->sent->DY[0], 12.0);
  EXPECT_EQ(w->sent->DY[5], 44.0);
  for (std::size_t i = 0; i < 500; ++i) {
    EXPECT_EQ(w->sent->DN[i], 1.0) << i;
    EXPECT_EQ(w->sent->DZ[i], 0.0) << i;
  }
  EXPECT_EQ(std::tuple(w->sent->N, w->sent->N2, w->sent->JLIMIT, w->sent->LCL), std::tuple(1, 2, 4, 2));
  EXPECT_EQ(std::tuple(w->sent->AREA, w->sent->TN, w->sent->AR2), std::tuple(1000.0f, 200.0f, 5.0f));
  EXPECT_EQ(w->RNum->text(), QStringLiteral("2.0000"));

  // Method 2 with replacement: counts, areas and times of the three-column table.
  fill({1, 0, "300", "4", "50", nullptr, "10\t2\t2\r\n20\t5\t1\r\n6\t1.5\t1"});
  run();
  EXPECT_EQ(w->sent->DZ[2], 1.5);
  EXPECT_EQ(w->sent->DN[0], 2.0);
  EXPECT_EQ(w->sent->DN[3], 0.0);
}

TEST_F(AerialWindow, Method3IgnoresTheSamplingCode) {
  QStringList first;
  for (int sampling : {0, 1}) {
    clickOption(w->RadioGroup1->button(0));
    clickOption(w->RadioGroup3->button(sampling));
    fill({2, sampling, "300", "4", nullptr, nullptr, "10\t2\t2\r\n20\t5\t1\r\n6\t1.5\t1"});
    EXPECT_EQ(w->N2, sampling + 1);
    EXPECT_EQ(w->tableInUse().table, w->AdvStringGrid4);
    run();
    if (first.isEmpty()) first = results();
    EXPECT_EQ(results(), first);
  }
  EXPECT_EQ(first.value(0), QStringLiteral("4.5000"));
}

TEST_F(AerialWindow, FreshWindowShowsTheFiveBoxesInOrderAndCallsNothing) {
  run();
  EXPECT_EQ(vw::testing::messages(dialogs), errors({kCheck1, kCheck2, kCheck3, kCheck4, kCheck5}));
  ASSERT_TRUE(w->focusWidget());
  EXPECT_EQ(w->focusWidget(), w->AR2Num);  // the last check that names a field
  EXPECT_FALSE(QFile::exists(reportPath()));
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(AerialWindow, DataLeftInHiddenRowsDoesNotPassTheEmptyTableCheck) {
  fill({0, 1, "1000", "10", "200", "5", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n9"});
  enter(w->JLIMITNum, "4");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(vw::testing::messages(dialogs), errors({kCheck5}));
  EXPECT_FALSE(QFile::exists(reportPath()));
  // Back in view, the same value passes.
  enter(w->JLIMITNum, "8");
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->RNum->text(), QStringLiteral("0.2250"));  // 9 / 8 / 5
}

// The survey entered, then the title typed (its exit boxes are not what the case checks).
// A case whose checks name no field (`focus` "") leaves the focus on the button.
Refusal refused(const char* name, const Survey& survey, const Messages& expected, const char* focus) {
  return Refusal{
      name,     {},
      nullptr,  {done<AerialProbe>([survey](AerialProbe* w) { fillSurvey(w, survey); }), keyed("FMTEdit", "title")},
      expected, *focus ? focus : "RunBitBtn1"}
      .showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("size_one", {0, 1, "1000", "1", "200", "5", "5"}, errors({kCheck1}), "JLIMITNum"),
    refused("size_above_500", {0, 1, "1000", "501", "200", "5", "5"}, errors({kCheck1}), "JLIMITNum"),
    refused("area_zero", {0, 1, "0", "4", "200", "5", "5"}, errors({kCheck2}), "AreaNum"),
    // Text that is no number of the field's kind is named before the window's checks.
    refused("area_not_a_number", {0, 1, "wide", "4", "200", "5", "5"},
            errors({QStringLiteral("Area of whole census zone: 'wide' is not a number.")}), "AreaNum"),
    refused("transects_zero", {0, 1, "1000", "4", "0", "5", "5"}, errors({kCheck3}), "TNNum"),
    refused("transects_not_whole", {1, 1, "1000", "4", "12.5", nullptr, "5\t1"},
            errors({QStringLiteral("Total number of possible transects must be a whole number ('12.5' is not).")}),
            "TNNum"),
    refused("transect_area_zero", {0, 1, "1000", "4", "200", "-2", "5"}, errors({kCheck4}), "AR2Num"),
    refused("counts_zero", {0, 1, "1000", "4", "200", "5", "0"}, errors({kCheck5}), ""),
    refused("method1_times_zero", {0, 0, "1000", "4", "200", "5", "5\t0"}, errors({kCheck5}), ""),
    refused("method2_areas_zero", {1, 1, "1000", "4", "200", nullptr, "5\t0"}, errors({kCheck5}), ""),
    refused("method2_times_zero", {1, 0, "1000", "4", "200", nullptr, "5\t2\t0"}, errors({kCheck5}), ""),
    refused("method3_areas_zero", {2, 0, "1000", "4", nullptr, nullptr, "5\t0\t1"}, errors({kCheck5}), ""),
    refused("method3_times_zero", {2, 0, "1000", "4", nullptr, nullptr, "5\t2\t0"}, errors({kCheck5}), ""),
    // Every failed check shows its box; the focus ends on the last field named.
    refused("area_and_transects", {0, 1, "0", "4", "0", "5", "5"}, errors({kCheck2, kCheck3}), "TNNum"),
    refused("size_and_empty_table", {0, 1, "1000", "0", "200", "5", nullptr}, errors({kCheck1, kCheck5}), "JLIMITNum"),
    // A negative value pasted (typing refuses it) would give a meaningless estimate.
    refused("negative_count", {0, 1, "1000", "4", "200", "5", "5\r\n-3"}, errors({kNegative}), "AdvStringGrid2"),
    refused("negative_area", {1, 1, "1000", "4", "200", nullptr, "5\t2\r\n3\t-1"}, errors({kNegative}),
            "AdvStringGrid3"),
    refused("negative_times_and_empty", {2, 0, "1000", "4", nullptr, nullptr, "5\t2\t-1\r\n0\t0\t1"},
            errors({kCheck5, kNegative}), "AdvStringGrid4"),
    // A transect listed (its area above 0) but selected 0 times would count among the
    // densities but not in their number: the variance came out negative.
    refused("method3_a_transect_never_selected", {2, 0, "1000", "4", nullptr, nullptr, "5\t2\t1\r\n3\t1\t0"},
            errors({QStringLiteral("Transect 2 has an area but was selected 0 times: each transect listed must have "
                                   "been selected at least once.")}),
            "AdvStringGrid4"),
};

class AerialRefused : public AerialWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AerialRefused, ShowsEveryFailedCheckAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, AerialRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(AerialWindow, ChecksPassWhereTheMethodDoesNotUseTheField) {
  // Method 2 needs no transect area, method 3 neither that nor the number of transects.
  fill({1, 1, "300", "3", "50", nullptr, "10\t2\r\n20\t5\r\n6\t1.5"});
  run();
  EXPECT_EQ(w->RNum->text(), QStringLiteral("4.2353"));
  fill({2, 0, "300", "4", nullptr, nullptr, "10\t2\t2\r\n20\t5\t1\r\n6\t1.5\t1"});
  type(w->AR2Num, QString());
  run();
  EXPECT_EQ(w->RNum->text(), QStringLiteral("4.5000"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
}

TEST_F(AerialWindow, CellThatIsNotANumberStopsTheRunBeforeTheChecks) {
  fill({0, 1, "0", "4", "200", "5", "12\r\n\r\n15"});  // the second cell pasted blank
  dialogs.asked.clear();
  run();
  EXPECT_EQ(vw::testing::messages(dialogs),
            errors({QStringLiteral("Transect 2, No. of Animals Counted is empty; it needs a number.")}));
}

TEST_F(AerialWindow, SizeExitAndClicksWarnAndTheRowsFollow) {
  enter(w->JLIMITNum, "7");
  for (vw::DataTable* t : {w->AdvStringGrid2, w->AdvStringGrid3, w->AdvStringGrid4}) EXPECT_EQ(t->dataRows(), 7);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  enter(w->JLIMITNum, "600");
  EXPECT_EQ(vw::testing::messages(dialogs), errors({kSizeExit}));
  for (vw::DataTable* t : {w->AdvStringGrid2, w->AdvStringGrid3, w->AdvStringGrid4}) EXPECT_EQ(t->dataRows(), 500);
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid2, 1, 3);
  EXPECT_EQ(vw::testing::messages(dialogs), errors({kClick}));
  EXPECT_EQ(w->AdvStringGrid2->currentCell(), QPoint(1, 3));  // the click still selects
  enter(w->JLIMITNum, "2");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid2, 1, 2);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(AerialWindow, TypedCellsBelowZeroOrNotNumbersAreRefused) {
  enter(w->JLIMITNum, "4");
  typeCell(w->AdvStringGrid2, 1, 1, QStringLiteral("7.5"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), QStringLiteral("7.5"));
  typeCell(w->AdvStringGrid2, 1, 2, QStringLiteral("-1"));
  typeCell(w->AdvStringGrid2, 1, 3, QStringLiteral("x"));
  EXPECT_EQ(vw::testing::messages(dialogs),
            errors({kPositive, QStringLiteral("Transect 3, No. of Animals Counted: 'x' is not a number.")}));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 2), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 3), QStringLiteral("0"));
  // The same check in every table.
  clickOption(w->RadioGroup1->button(2));
  dialogs.asked.clear();
  typeCell(w->AdvStringGrid4, 3, 1, QStringLiteral("-2"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kPositive});
  EXPECT_EQ(w->AdvStringGrid4->cells(3, 1), QStringLiteral("0"));
}

// ---- input files -------------------------------------------------------------------------

struct FileCase {
  const char* name;
  Survey survey;
  QByteArray text;  // the file as written, by hand from the layout
  vw::DataTable* AerialProbe::*table;
};

const QByteArray kHead = "Survey\r\n1000.000\t...Area of whole census zone\r\n"
                         "3\t...Sample size (total no. transects including those counted as replacements\r\n";
const QByteArray kConfidence = "2\t...Confidence limits: 1=90, 2=95, 3=99 %\r\n";

const FileCase kFiles[] = {
    {"method1_without",
     {0, 1, "1000", "3", "200", "5", "12\r\n8.5\r\n15"},
     kHead + "1\t...Jolly Method\r\n5.000\t...Area of each transect (all=)\r\n"
             "200\t...Total number of possible transects\r\n2\t...Sampling method: 1=with replacement, 2=without\r\n" +
         kConfidence + "12\r\n8.5\r\n15\r\n",
     &AerialProbe::AdvStringGrid2},
    {"method1_with",
     {0, 0, "1000", "3", "200", "5.25", "12\t2\r\n8\t1\r\n"},
     kHead + "1\t...Jolly Method\r\n5.250\t...Area of each transect (all=)\r\n"
             "200\t...Total number of possible transects\r\n1\t...Sampling method: 1=with replacement, 2=without\r\n" +
         kConfidence + "12\t2\r\n8\t1\r\n0\t0\r\n",
     &AerialProbe::AdvStringGrid3},
    {"method2_without",
     {1, 1, "1000", "3", "60", nullptr, "10\t2.5\r\n20\t5\r\n6\t1.5"},
     kHead + "2\t...Jolly Method\r\n60\t...Total number of possible transects\r\n"
             "2\t...Sampling method: 1=with replacement, 2=without\r\n" +
         kConfidence + "10\t2.5\r\n20\t5\r\n6\t1.5\r\n",
     &AerialProbe::AdvStringGrid3},
    {"method2_with",
     {1, 0, "1000", "3", "60", nullptr, "10\t2.5\t2\r\n20\t5\t1"},
     kHead + "2\t...Jolly Method\r\n60\t...Total number of possible transects\r\n"
             "1\t...Sampling method: 1=with replacement, 2=without\r\n" +
         kConfidence + "10\t2.5\t2\r\n20\t5\t1\r\n0\t0\t0\r\n",
     &AerialProbe::AdvStringGrid4},
    {"method3",
     {2, 0, "1000", "3", nullptr, nullptr, "10\t2.5\t2\r\n20\t5\t1"},
     kHead + "3\t...Jolly Method\r\n" + kConfidence + "10\t2.5\t2\r\n20\t5\t1\r\n0\t0\t0\r\n",
     &AerialProbe::AdvStringGrid4},
};

class AerialFiles : public AerialWindow, public ::testing::WithParamInterface<FileCase> {};

TEST_P(AerialFiles, SaveOpenAndSaveAgainGiveTheSameFileAndWindow) {
  const FileCase& c = GetParam();
  type(w->FMTEdit, QStringLiteral("Survey"));
  fill(c.survey);
  run();
  const QStringList ran = results();

  // A fresh window on the other method and sampling takes the file's.
  EXPECT_EQ(saveAndReopen("first.in",
                          [&] {
                            clickOption(w->RadioGroup3->button(1 - c.survey.sampling));
                            clickOption(w->RadioGroup1->button(c.survey.method == 2 ? 1 : 2));
                          }),
            c.text);
  EXPECT_EQ(w->N, c.survey.method + 1);
  if (c.survey.method != 2) {
    EXPECT_EQ(w->N2, c.survey.sampling + 1);
  }
  vw::DataTable* table = w.data()->*c.table;
  EXPECT_EQ(w->tableInUse().table, table);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->dataRows(), 3);
  EXPECT_EQ(w->JLIMITNum->text(), QStringLiteral("3"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Survey"));
  EXPECT_EQ(saved("second.in"), c.text);
  run();
  EXPECT_EQ(results(), ran);
}

INSTANTIATE_TEST_SUITE_P(Cases, AerialFiles, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AerialWindow, ReaderShowsValuesInTheGeneralFormAndLeavesCellsTheFileDoesNotFill) {
  fill({0, 1, "1", "6", "1", "1", "1\r\n2\r\n3\r\n4\r\n5\r\n6"});
  // A number of transects with a fraction is no number of transects: refused, naming it.
  load(file("fraction.in", "Short\r\n50.5\r\n3\r\n1\r\n2.5\r\n12.6\r\n2\r\n1\r\n3.50\r\n0.1e1\r\n7\r\n"));
  EXPECT_EQ(dialogs.messageTexts(),
            QStringList{QStringLiteral("Total number of possible transects holds 12.6, which is not a whole number.")});
  dialogs.asked.clear();
  load(file("short.in", "Short\r\n50.5\r\n3\r\n1\r\n2.5\r\n13.0\r\n2\r\n1\r\n3.50\r\n0.1e1\r\n7\r\n"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AreaNum->text(), QStringLiteral("50.500"));
  EXPECT_EQ(w->AR2Num->text(), QStringLiteral("2.500"));
  EXPECT_EQ(w->TNNum->text(), QStringLiteral("13"));  // a whole number written with a decimal
  EXPECT_EQ(w->LCL, 1);
  EXPECT_EQ(w->CLLabel->text(), QStringLiteral("90% Confidence Limits for Total Population"));
  EXPECT_EQ(column(w->AdvStringGrid2, 1, 3), (QStringList{"3.5", "1", "7"}));
  // Rows 4 to 6, hidden now, keep what they held.
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 5), QStringLiteral("5"));
}

TEST_F(AerialWindow, FileValuesOutOfRangeEndTheLoadWithTheWindowsMessages) {
  struct Case {
    const char* name;
    QByteArray content;
    QString message;
  };
  const Case cases[] = {
      {"method_four", "M\r\n10\r\n3\r\n4\r\n1\r\n", QStringLiteral("The method code in the file must be 1, 2 or 3.")},
      {"sampling_three", "S\r\n10\r\n3\r\n2\r\n50\r\n3\r\n", QStringLiteral("The sampling code in the file must be 1 or 2.")},
      {"confidence_zero", "C\r\n10\r\n3\r\n3\r\n0\r\n", QStringLiteral("The confidence code must be 1, 2 or 3.")},
      {"size_above", "N\r\n10\r\n501\r\n1\r\n", kSizeExit},
  };
  // A refused file changes nothing: the window keeps the method and fields it had.
  const int method = w->N;
  const QString area = w->AreaNum->text(), transect = w->AR2Num->text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.asked.clear();
    load(file("range.in", c.content));
    EXPECT_EQ(vw::testing::messages(dialogs), errors({c.message}));
    EXPECT_EQ(w->N, method);
    EXPECT_EQ(w->AreaNum->text(), area);
  }
  dialogs.asked.clear();
  load(file("bad.in", "Bad\r\n10\r\n3\r\n1\r\n2.5\r\nmany\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  EXPECT_EQ(w->AR2Num->text(), transect);  // read before the fault, and given back
  EXPECT_EQ(w->AreaNum->text(), area);
}

struct SampleCase {
  const char* file;
  int method;
  QStringList expected;
};

// By hand (and R): Aerial.in counts 3 0 7 2 5 1 0 4 9 2 3 6 on 12 of 240 units of 10 sq. km
// in 2400 sq. km, mean 3.5, s^2 87 / 11; AerialMethod2.in R = 83/292.5; AerialMethod3.in
// densities 22/55 (twice), 9/38, 17/47.5, 11/36, 14/42.5.
const SampleCase kSamples[] = {
    {"Aerial.in", 1, {"0.3500", "840", "36065.4545", "189.9091", "422", "1258", "418", "49.76", "5.00"}},
    {"AerialMethod2.in", 2, {"0.2838", "511", "3100.3610", "55.6809", "379", "642", "132", "25.78", "16.25"}},
    {"AerialMethod3.in", 3, {"0.3383", "609", "2099.8047", "45.8236", "491", "727", "118", "19.35", "12.17"}},
};

TEST_F(AerialWindow, SampleFilesLoadAndRun) {
  for (const SampleCase& s : kSamples) {
    SCOPED_TRACE(s.file);
    const QString path = vs::GetDataFolder() + QString::fromLatin1(s.file);
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    load(path);
    EXPECT_EQ(w->N, s.method);
    run();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), s.expected);
    // Saved again, the sample is the same file.
    expectSavedAsRead(path);
  }
}

TEST_F(AerialWindow, HelpTopicsWorkedExampleIsWhatTheWindowGives) {
  QTextDocument topic;
  ASSERT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Aerial_Survey.rtf"))));
  const QString help = topic.toPlainText();
  load(vs::GetDataFolder() + QStringLiteral("Aerial.in"));
  run();
  for (const QString& value : results()) EXPECT_TRUE(help.contains(value)) << value.toStdString();
}

TEST_F(AerialWindow, PlusMinusSignSurvivesSaveOutputAndPrint) {
  load(vs::GetDataFolder() + QStringLiteral("Aerial.in"));
  run();
  ASSERT_TRUE(dialogs.messageTexts().isEmpty());
  vw::testing::expectSavedAndPrinted(w, dialogs, profile.folder("kept"), QString::fromUtf8("or \u00B1"),
                                     QString::fromUtf8("\u00F1"));
}

TEST_F(AerialWindow, ReportThatCannotBeWrittenShowsTheEngineError) {
  fill({0, 1, "1000", "4", "200", "5", "12\r\n8\r\n15\r\n5"});
  expectRunNamesTheFailedEngine(w, dialogs, reportPath(), "FLYCOUNT.DLL");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(AerialWindow, MainMenuCloses) {
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  flushDeletes();
  EXPECT_TRUE(w.isNull());
}

TEST_F(AerialWindow, LayoutKeepsEveryControlAtItsSizeForEveryMethod) {
  for (int method : {0, 1, 2}) {
    clickOption(w->RadioGroup1->button(method));
    for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
      resizeTo(w, size);
      screenshot(w, QStringLiteral("aerial-%1-").arg(method + 1) + QString::fromLatin1(sizeName(size)));
      expectNaturalLayout(w, std::string(sizeName(size)) + " method " + std::to_string(method + 1));
      EXPECT_GE(w->tableInUse().table->height(), w->tableInUse().table->minimumSizeHint().height());
    }
  }
}

}  // namespace
