// The line intercept window, driven as a user drives it: the fields, the area and
// confidence options, the line table and the width table (typed and pasted), "Run
// Program", the result fields, the report and the input files.
// Reference values: tools/oracles/aerial_line_windows.R.
//
// Expected results were worked by hand from the estimator (and checked in R, in 32-bit
// reals): each plant weighs 1 / its width; with the area known the population is
// (baseline / lines) x the summed weights and the density that over the area, otherwise
// the density is the summed weights over the total length of the lines; the standard
// error is D sqrt(((s_w / mean_w)^2 + (s_L / mean_L)^2 - 2 cov / ((n - 1) mean_w mean_L))
// / (n - 1)) from the per-line sums w and lengths L; limits D -+ t(n - 1) SE.
//
// The three lines used below: widths 0.5 and 0.25 on a line of 10, 2 on a line of 12,
// 1, 0.5 and 4 on a line of 8: per-line sums 6, 0.5, 3.25 (summed 9.75, s 2.75), lengths
// mean 10, s 2, cov -5.5 / 2, so SE = D sqrt(0.462604) = 0.680150 D; t(2) = 4.303.
// tools/oracles/aerial_line_windows.R computed the same values in R.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "application.h"
#include "dialogs.h"
#include "engine_failure.h"
#include "folders.h"
#include "form_help.h"
#include "form_line.h"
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

const QString kCheck1 = QStringLiteral("Number of transect lines must be between 2 and 500.");
const QString kCheck2 = QStringLiteral("Value for area must be greater than 0.");
const QString kCheck3 = QStringLiteral("Width must be a positive value.");
const QString kCheck4 = QStringLiteral("Number of plants intercepted must be between 0 and 500.");
const QString kCheck5 = QStringLiteral("Length of transect must be greater than 0.");
QString check6(int line, int plant) {
  return QStringLiteral("Width values for each plant intercepted must be  greater than zero. Check data for Line # ") +
         QString::number(line) + QStringLiteral(", Width # ") + QString::number(plant) + QStringLiteral(".");
}
const QString kClick = QStringLiteral("You must enter the Number of Transect Lines Counted (2-500) before entering data.");

Messages errors(std::initializer_list<QString> texts) {
  Messages out;
  for (const QString& t : texts) out.emplace_back(vp::MessageKind::Error, t);
  return out;
}

// Records what the window sends to the engine.
class LineProbe : public TFormLine {
 public:
  struct Sent {
    std::int32_t NAREA, INTERCPTS;
    float SAREA, WIDTH;
    std::vector<float> DN, DZ, widths;  // widths: lines 1..4, plants 1..4, line by line
  };
  std::optional<Sent> sent;

 protected:
  vw::Check validateInput(const vb::INTERCPT& call) override {
    Sent s{call.NAREA, call.INTERCPTS, call.SAREA, call.WIDTH, {}, {}, {}};
    for (std::size_t i = 0; i < 4; ++i) {
      s.DN.push_back(call.DN[i]);
      s.DZ.push_back(call.DZ[i]);
      for (std::size_t k = 1; k <= 4; ++k) s.widths.push_back(call.width(i + 1, k));
    }
    sent = s;
    return TFormLine::validateInput(call);
  }
};

// A study as the user enters it: area item (0 known, 1 not known), the fields (nullptr:
// left alone), the line table block and the width block (plants down, lines across),
// both pasted from their first data cell.
struct Study {
  int area;
  const char *sarea, *width, *lines;
  const char* lineRows;
  const char* widthRows;
};

const Study kThreeLines = {0, "1000", "60", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"};

// Types a field and leaves it, as Tab does; a field not given or hidden is left alone.
void enterShown(vp::NumberField* field, const char* text) {
  if (!text || !field->isVisible()) return;
  type(field, QString::fromLatin1(text));
  QTest::keyClick(field, Qt::Key_Tab);
}

// The study chosen, typed and pasted as a user enters it.
void fillStudy(LineProbe* w, const Study& s) {
  clickOption(w->RadioGroupNAREA->button(s.area));
  enterShown(w->SAREANum, s.sarea);
  enterShown(w->WIDTHNum, s.width);
  enterShown(w->INTERCPTSNum, s.lines);
  if (s.lineRows) paste(w->AdvStringGrid2, 1, 1, QString::fromLatin1(s.lineRows));
  if (s.widthRows) paste(w->AdvStringGrid1, 2, 2, QString::fromLatin1(s.widthRows));
}

class LineWindow : public WindowFixture<LineProbe> {
 protected:
  void enter(vp::NumberField* field, const char* text) { enterShown(field, text); }
  void fill(const Study& s) { fillStudy(w, s); }
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->DNum, w->XCLNum, w->UCLNum, w->SEYNum, w->CLNum, w->CLPNum, w->RNum}) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (auto* f : {w->DNum, w->XCLNum, w->UCLNum, w->SEYNum, w->CLNum, w->CLPNum, w->RNum})
      if (f->value() != 0) return false;
    return true;
  }
  int fitted(const QString& text) const { return QFontMetrics(w->AdvStringGrid1->font()).horizontalAdvance(text) + vp::StringGrid::kTextMargin; }
};

TEST_F(LineWindow, PlusMinusSignSurvivesSaveOutputAndPrint) {
  load(vs::GetDataFolder() + QStringLiteral("Line.in"));
  run();
  ASSERT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_TRUE(report().contains(QString::fromUtf8("(or as Percentage = \u00B1"))) << report().toStdString();
  expectSavedAndPrinted(w, dialogs, profile.folder("kept"), QString::fromUtf8("or \u00B1"), QString::fromUtf8("\u00F1"));
}

TEST_F(LineWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Line Intercept Sampling,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  for (auto* f : {w->SAREANum, w->WIDTHNum, w->INTERCPTSNum}) EXPECT_EQ(f->text(), "0");
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->RadioGroupNAREA->title(), QStringLiteral(" Area of Sampling "));
  EXPECT_TRUE(w->RadioGroupNAREA->button(0)->isChecked());
  EXPECT_EQ(w->RadioGroupLCL->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_TRUE(w->RadioGroupLCL->button(1)->isChecked());
  EXPECT_EQ(std::pair(w->NAREA, w->LCL), std::pair(1, 2));
  for (QWidget* c : std::initializer_list<QWidget*>{w->SAREALabel, w->SAREANum, w->RLabel, w->RNum, w->LabelEqPopSize})
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_EQ(w->SAREALabel->text(), QStringLiteral("Area of Sampling"));
  EXPECT_EQ(w->LabelEq424->text(), QStringLiteral("(from Eq. 4.24, assuming area of sampling is 0)"));
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("with 95 % confidence limits of"));
  EXPECT_EQ(w->LabelEqPopSize->text(), QStringLiteral("(Eq. 4.24)"));

  vw::DataTable* lines = w->AdvStringGrid2;
  EXPECT_EQ((QStringList{lines->cells(0, 0), lines->cells(1, 0), lines->cells(2, 0)}),
            (QStringList{"Line", "Number Plants Intercepted", "Length of Transect"}));
  EXPECT_EQ(lines->dataRows(), 500);
  EXPECT_EQ(lines->cells(0, 500), QStringLiteral("500"));
  EXPECT_EQ(lines->cells(2, 500), QStringLiteral("0"));

  vw::CrossTable* widths = w->AdvStringGrid1;
  EXPECT_EQ(std::pair(widths->fixedRows(), widths->fixedCols()), std::pair(2, 2));
  EXPECT_EQ(widths->cells(2, 0), QStringLiteral("<p align=\"left\"> Line Number</p>"));
  EXPECT_EQ(widths->mergeAnchor(501, 0), QPoint(2, 0));
  EXPECT_EQ(widths->cells(0, 2), QStringLiteral("Width  "));
  EXPECT_TRUE(widths->isRotated(0, 2));
  EXPECT_EQ(widths->mergeAnchor(0, 501), QPoint(0, 2));
  EXPECT_EQ(widths->colWidth(0), 22);
  EXPECT_EQ(std::pair(widths->dataCols(), widths->dataRows()), std::pair(500, 500));
  EXPECT_EQ(widths->cells(2, 1), QStringLiteral("1"));
  EXPECT_EQ(widths->cells(501, 1), QStringLiteral("500"));
  EXPECT_EQ(widths->cells(1, 2), QStringLiteral("1"));
  EXPECT_EQ(widths->cells(1, 501), QStringLiteral("500"));
  EXPECT_EQ(widths->value(500, 500), QStringLiteral("0"));
  // Widths fitted to the texts, a cell's margin wider.
  EXPECT_EQ(widths->colWidth(1), fitted(QStringLiteral("500")));
  EXPECT_EQ(widths->colWidth(501), fitted(QStringLiteral("500")));
  // Column 0 of both tables at the top of its cells, the others at the bottom.
  for (vp::StringGrid* t : {static_cast<vp::StringGrid*>(lines), static_cast<vp::StringGrid*>(widths)}) {
    EXPECT_EQ(t->gridModel()->alignment(0, 5), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(t->gridModel()->alignment(3, 5), Qt::AlignHCenter | Qt::AlignBottom);
  }
}

struct RunCase {
  const char* name;
  Study study;
  int confidence;
  QStringList expected;  // DNum, XCLNum, UCLNum, SEYNum, CLNum, CLPNum, RNum
  const char* reportLine;
};

const RunCase kRuns[] = {
    // Population (60 / 3) x 9.75 = 195 in an area of 1000.
    {"area_known", kThreeLines, 1, {"0.19500", "0.00000", "0.76570", "0.132629", "0.57070", "292.67", "195"},
     "Population Size =        195. plants  (Eq. 4.24)"},
    // t(2) = 9.925 at 99 %.
    {"area_known_99", kThreeLines, 2, {"0.19500", "0.00000", "1.51134", "0.132629", "1.31634", "675.05", "195"},
     "99 % Conf.Interval"},
    // Density 9.75 / 30 from the lengths alone; no population size.
    {"area_not_known",
     {1, nullptr, "60", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
     1,
     {"0.32500", "0.00000", "1.27617", "0.221049", "0.95117", "292.67", "0"},
     "For Study Area of unknown size"},
};

class LineRuns : public LineWindow, public ::testing::WithParamInterface<RunCase> {};

TEST_P(LineRuns, GiveTheEstimatesWorkedByHand) {
  const RunCase& c = GetParam();
  type(w->FMTEdit, QStringLiteral("Shrubs"));
  clickOption(w->RadioGroupLCL->button(c.confidence));
  fill(c.study);
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), c.expected);
  // Each lower limit lies below 0: shown raised to 0, with the note; the report keeps it.
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a density cannot be negative; "
                           "the report gives the formula's value."));
  const QString text = report();
  EXPECT_TRUE(text.contains(QString::fromLatin1(c.reportLine))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Total Sample Size =     6")));
  EXPECT_TRUE(text.contains(QStringLiteral("  Shrubs  ")));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineWindow, SendsZeroAreaWhenItIsNotKnownAndOnlyTheWidthsOfThePlantsCounted) {
  fill(kThreeLines);
  // A width left beyond line 2's single plant is not sent.
  w->AdvStringGrid1->setValue(2, 2, QStringLiteral("9"));
  clickOption(w->RadioGroupNAREA->button(1));
  EXPECT_EQ(w->SAREANum->text(), QStringLiteral("1000"));
  run();
  ASSERT_TRUE(w->sent);
  EXPECT_EQ(w->sent->NAREA, 2);
  EXPECT_EQ(w->sent->SAREA, 0.0f);
  EXPECT_EQ(w->sent->WIDTH, 60.0f);
  EXPECT_EQ(w->sent->INTERCPTS, 3);
  EXPECT_EQ(w->sent->DN, (std::vector<float>{2, 1, 3, 0}));
  EXPECT_EQ(w->sent->DZ, (std::vector<float>{10, 12, 8, 0}));
  EXPECT_EQ(w->sent->widths,
            (std::vector<float>{0.5f, 0.25f, 0, 0, 2, 0, 0, 0, 1, 0.5f, 4, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w->DNum->text(), QStringLiteral("0.32500"));
  EXPECT_FALSE(w->RNum->isVisible());
  EXPECT_EQ(w->RNum->value(), 0);

  clickOption(w->RadioGroupNAREA->button(0));
  run();
  EXPECT_EQ(w->sent->SAREA, 1000.0f);
  EXPECT_EQ(w->RNum->text(), QStringLiteral("195"));
}

// The study entered, then the title typed (its exit boxes are not what the case checks).
// A case whose checks name no field (`focus` "") leaves the focus on the button.
Refusal refused(const char* name, const Study& study, const Messages& expected, const char* focus) {
  return Refusal{name,     {},
                 nullptr,  {done<LineProbe>([study](LineProbe* w) { fillStudy(w, study); }), keyed("FMTEdit", "title")},
                 expected, *focus ? focus : "RunBitBtn1"}
      .showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("one_line", {0, "1000", "60", "1", "2\t10", "0.5"}, errors({kCheck1}), "INTERCPTSNum"),
    refused("lines_above_500", {0, "1000", "60", "501", "2\t10", "0.5"}, errors({kCheck1}), "INTERCPTSNum"),
    refused("area_zero", {0, "0", "60", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck2}), "SAREANum"),
    refused("baseline_zero", {0, "1000", "0", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck3}), "WIDTHNum"),
    refused("baseline_negative",
            {1, nullptr, "-5", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck3}), "WIDTHNum"),
    refused("count_above_500",
            {0, "1000", "60", "3", "2\t10\r\n501\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck4}), ""),
    refused("count_negative", {0, "1000", "60", "3", "2\t10\r\n-1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck4}), ""),
    refused("length_zero", {0, "1000", "60", "3", "2\t10\r\n1\t0\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck5}), ""),
    // A blank length counts as 0.
    refused("length_blank", {0, "1000", "60", "3", "2\t10\r\n1\t\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck5}), ""),
    refused("width_zero", {0, "1000", "60", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0\r\n0\t0\t4"},
            errors({check6(3, 2)}), ""),
    refused("width_negative_first_plant",
            {0, "1000", "60", "3", "2\t10\r\n1\t12\r\n3\t8", "0.5\t-2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({check6(2, 1)}), ""),
    // Line by line: line 1's length before line 2's count.
    refused("first_line_first",
            {0, "1000", "60", "3", "2\t0\r\n900\t12\r\n3\t8", "0.5\t2\t1\r\n0.25\t0\t0.5\r\n0\t0\t4"},
            errors({kCheck5}), ""),
    // In order: the number of lines first.
    refused("lines_before_area", {0, "0", "0", "1", nullptr, nullptr}, errors({kCheck1}), "INTERCPTSNum"),
    refused("area_before_width", {0, "0", "0", "3", nullptr, nullptr}, errors({kCheck2}), "SAREANum"),
    // Counts that are not whole numbers stop the run before the checks.
    refused("count_not_whole", {0, "0", "60", "3", "2\t10\r\n1.5\t12\r\n3\t8", nullptr},
            errors({QStringLiteral("Line 2, Number Plants Intercepted must be a whole number ('1.5' is not).")}), ""),
};

class LineRefused : public LineWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LineRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, LineRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(LineWindow, LinesWithNoPlantAndAnUnknownAreaOfZeroPass) {
  // A line without plants contributes no width; with the area not known, its field is
  // not checked.
  fill({1, nullptr, "60", "3", "0\t10\r\n2\t12\r\n3\t8", "0\t0.5\t1\r\n0\t0.25\t0.5\r\n0\t0\t4"});
  type(w->SAREANum, QString());
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_NE(w->DNum->value(), 0);
  // A blank count is read as 0 and shown so.
  paste(w->AdvStringGrid2, 1, 1, QStringLiteral("\t10"));
  run();
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), QStringLiteral("0"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(LineWindow, ALowerLimitBelowZeroShowsRaisedToZeroWithTheNote) {
  // Two lines (widths 0.5 and 0.25 on 10, 2 on 12; area 1000, baseline 60): the formula's
  // limits with t(1) = 12.707 are "-3.08868", "3.47868" (R); a density cannot be
  // negative, so the lower limit shows 0 with the note, and the report keeps its value.
  fill({0, "1000", "60", "2", "2\t10\r\n1\t12", "0.5\t2\r\n0.25\t0"});
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"0.19500", "0.00000", "3.47868", "0.258415", "3.28368", "1683.94", "195"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a density cannot be negative; "
                           "the report gives the formula's value."));
  EXPECT_TRUE(report().contains(QStringLiteral("Density =       -3.08868 to         3.47868")));
}

TEST_F(LineWindow, NumberOfLinesGivesTheRowsAndColumnsAndRefitsTheWidths) {
  enter(w->INTERCPTSNum, "4");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  EXPECT_EQ(w->AdvStringGrid1->dataCols(), 4);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 500);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->colWidth(0), 22);

  // Widths typed are fitted at once; a refused value changes nothing.
  typeCell(w->AdvStringGrid1, 3, 2, QStringLiteral("123.456"));
  EXPECT_EQ(w->AdvStringGrid1->value(1, 2), QStringLiteral("123.456"));
  EXPECT_EQ(w->AdvStringGrid1->colWidth(3), fitted(QStringLiteral("123.456")));
  EXPECT_EQ(w->AdvStringGrid1->colWidth(0), 22);

  enter(w->INTERCPTSNum, "600");
  EXPECT_EQ(vw::testing::messages(dialogs), errors({kCheck1}));
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 500);
  EXPECT_EQ(w->AdvStringGrid1->dataCols(), 500);
  EXPECT_EQ(w->AdvStringGrid1->colWidth(0), 22);
  for (vp::StringGrid* t : {static_cast<vp::StringGrid*>(w->AdvStringGrid2), static_cast<vp::StringGrid*>(w->AdvStringGrid1)}) {
    dialogs.asked.clear();
    clickCell(t, 2, 2);
    EXPECT_EQ(vw::testing::messages(dialogs), errors({kClick})) << t->objectName().toStdString();
  }
  enter(w->INTERCPTSNum, "2");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 2, 2);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(LineWindow, TypedCellsAreCheckedByTheirTable) {
  enter(w->INTERCPTSNum, "3");
  struct Case {
    int col, row;
    const char* text;
    QString message;  // empty: accepted
  };
  const Case cases[] = {
      {1, 1, "500", {}},
      {1, 2, "501", QStringLiteral("Number of plants must be between 0 and 500.")},
      {1, 2, "-1", QStringLiteral("Number of plants must be between 0 and 500.")},
      {1, 2, "2.5", QStringLiteral("Line 2, Number Plants Intercepted must be a whole number ('2.5' is not).")},
      {2, 1, "12.5", {}},
      {2, 1, "0", kCheck5},  // (typing the text a cell holds asks nothing)
      {2, 2, "x", QStringLiteral("Line 2, Length of Transect: 'x' is not a number.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.asked.clear();
    const QString before = w->AdvStringGrid2->cells(c.col, c.row);
    typeCell(w->AdvStringGrid2, c.col, c.row, QString::fromLatin1(c.text));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(dialogs.messageTexts().isEmpty());
      EXPECT_EQ(w->AdvStringGrid2->cells(c.col, c.row), QString::fromLatin1(c.text));
    } else {
      EXPECT_EQ(vw::testing::messages(dialogs), errors({c.message}));
      EXPECT_EQ(w->AdvStringGrid2->cells(c.col, c.row), before);
    }
  }
  dialogs.asked.clear();
  typeCell(w->AdvStringGrid1, 2, 2, QStringLiteral("-0.5"));
  typeCell(w->AdvStringGrid1, 2, 3, QStringLiteral("0"));  // a zero is refused by the run only
  EXPECT_EQ(vw::testing::messages(dialogs), errors({QStringLiteral("Widths must be positive values.")}));
  EXPECT_EQ(w->AdvStringGrid1->value(1, 1), QStringLiteral("0"));
}

TEST_F(LineWindow, OptionsSwitchTheLabelsAndControlsAndClear) {
  fill(kThreeLines);
  EXPECT_EQ(w->LabelEq424->text(), QStringLiteral("(from Eq. 4.24, assuming area of sampling is 1000)"));
  run();
  clickOption(w->RadioGroupNAREA->button(1));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->NAREA, 2);
  for (QWidget* c : std::initializer_list<QWidget*>{w->SAREALabel, w->SAREANum, w->RLabel, w->RNum, w->LabelEqPopSize})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_EQ(w->LabelEq424->text(), QStringLiteral("(from Eq. 4.25, in distance units squared)"));
  run();
  clickOption(w->RadioGroupNAREA->button(0));
  EXPECT_TRUE(resultsAreZero());
  for (QWidget* c : std::initializer_list<QWidget*>{w->SAREALabel, w->SAREANum, w->RLabel, w->RNum, w->LabelEqPopSize})
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  // Every clearing writes the area as it stands, in its shortest form.
  type(w->SAREANum, QStringLiteral("1250.50"));
  EXPECT_EQ(w->LabelEq424->text(), QStringLiteral("(from Eq. 4.24, assuming area of sampling is 1250.5)"));

  const char* levels[] = {"with 90 % confidence limits of", "with 95 % confidence limits of",
                          "with 99 % confidence limits of"};
  for (int item : {2, 0, 1}) {
    run();
    ASSERT_FALSE(resultsAreZero());
    clickOption(w->RadioGroupLCL->button(item));
    EXPECT_EQ(w->LCL, item + 1);
    EXPECT_EQ(w->CL1Label->text(), QString::fromLatin1(levels[item]));
    EXPECT_TRUE(resultsAreZero());
  }
  // Changes of the fields and clicks into either table clear as well.
  for (vp::NumberField* f : {w->WIDTHNum, w->INTERCPTSNum}) {
    run();
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_0);
    EXPECT_TRUE(resultsAreZero()) << f->objectName().toStdString();
    QTest::keyClick(f, Qt::Key_Backspace);
  }
  for (vp::StringGrid* t : {static_cast<vp::StringGrid*>(w->AdvStringGrid2), static_cast<vp::StringGrid*>(w->AdvStringGrid1)}) {
    run();
    ASSERT_FALSE(resultsAreZero());
    clickCell(t, 2, 2);
    EXPECT_TRUE(resultsAreZero()) << t->objectName().toStdString();
  }
}

// ---- input files -------------------------------------------------------------------------

const QByteArray kThreeLinesFile =
    "Shrubs\r\n"
    "2\t...% Confident Limits 1=90%, 2=95%, 3=99%\r\n"
    "1\t...Type of data 1=known area 2=unknown total area\r\n"
    "1000.00\t...Size of known area\r\n"
    "60.00\t...Width of baseline from which transects begin\r\n"
    "3\t...Total number of transect lines counted\r\n"
    "1\t2\t10\t...Array of no. plants intercepted and transect length for each line\r\n"
    "2\t1\t12\r\n"
    "3\t3\t8\r\n"
    "1\t0.5\t...Array of Line #, Width of Plant encountered\r\n"
    "1\t0.25\r\n"
    "2\t2\r\n"
    "3\t1\r\n"
    "3\t0.5\r\n"
    "3\t4\r\n";

TEST_F(LineWindow, SavedFileIsTheLayoutAndOpensToTheSameWindow) {
  type(w->FMTEdit, QStringLiteral("Shrubs"));
  fill(kThreeLines);
  run();
  const QStringList ran = results();
  // A fresh window on the other kind of area takes the file's.
  EXPECT_EQ(saveAndReopen("first.in", [&] { clickOption(w->RadioGroupNAREA->button(1)); }), kThreeLinesFile);
  EXPECT_EQ(w->NAREA, 1);
  EXPECT_TRUE(w->SAREANum->isVisible());
  EXPECT_EQ(w->SAREANum->text(), QStringLiteral("1000.00"));
  EXPECT_EQ(w->WIDTHNum->text(), QStringLiteral("60.00"));
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 3);
  EXPECT_EQ(w->AdvStringGrid1->dataCols(), 3);
  // Counts shown without decimals, lengths and widths with 2.
  EXPECT_EQ((QStringList{w->AdvStringGrid2->cells(1, 3), w->AdvStringGrid2->cells(2, 3)}), (QStringList{"3", "8.00"}));
  EXPECT_EQ((QStringList{w->AdvStringGrid1->value(2, 1), w->AdvStringGrid1->value(3, 3)}), (QStringList{"0.25", "4.00"}));
  EXPECT_EQ(w->AdvStringGrid1->colWidth(4), fitted(QStringLiteral("0.50")));
  EXPECT_EQ(w->AdvStringGrid1->colWidth(0), 22);
  run();
  EXPECT_EQ(results(), ran);
  // Saved again, the cells are written as they now read; that file reopens and saves
  // the same again.
  QByteArray shown = kThreeLinesFile;
  shown.replace("\t10\t", "\t10.00\t").replace("\t12\r\n", "\t12.00\r\n").replace("\t8\r\n", "\t8.00\r\n");
  shown.replace("1\t0.5\t", "1\t0.50\t").replace("\t2\r\n", "\t2.00\r\n").replace("3\t1\r\n", "3\t1.00\r\n");
  shown.replace("3\t0.5\r\n", "3\t0.50\r\n").replace("3\t4\r\n", "3\t4.00\r\n");
  EXPECT_EQ(saveAndReopen("second.in"), shown);
  expectSavedAsRead(kept("second.in"));
}

TEST_F(LineWindow, FirstLineWithoutPlantsSavesAndOpensUnchanged) {
  // The comment of the widths stands on the first width of line 2.
  const QByteArray text =
      "No plants on line 1\r\n"
      "1\t...% Confident Limits 1=90%, 2=95%, 3=99%\r\n"
      "2\t...Type of data 1=known area 2=unknown total area\r\n"
      "25.00\t...Width of baseline from which transects begin\r\n"
      "3\t...Total number of transect lines counted\r\n"
      "1\t0\t10.00\t...Array of no. plants intercepted and transect length for each line\r\n"
      "2\t2\t12.50\r\n"
      "3\t1\t8.00\r\n"
      "2\t0.40\t...Array of Line #, Width of Plant encountered\r\n"
      "2\t1.25\r\n"
      "3\t2.00\r\n";
  load(file("empty.in", text));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->NAREA, 2);
  EXPECT_FALSE(w->SAREANum->isVisible());
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("with 90 % confidence limits of"));
  EXPECT_EQ(w->AdvStringGrid1->value(2, 2), QStringLiteral("1.25"));
  EXPECT_EQ(w->AdvStringGrid1->value(1, 1), QStringLiteral("0"));
  EXPECT_EQ(saved("again.in"), text);
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_NE(w->DNum->value(), 0);
}

TEST_F(LineWindow, ReaderZeroesBothTablesFirst) {
  fill(kThreeLines);
  w->AdvStringGrid1->setValue(7, 5, QStringLiteral("3.5"));
  w->AdvStringGrid2->setCells(1, 400, QStringLiteral("7"));
  load(file("two.in", "Two\r\n2\r\n2\r\n10\r\n2\r\n1\t1\t5\r\n2\t0\t6\r\n1\t0.3\r\n"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->value(1, 1), QStringLiteral("0.30"));
  EXPECT_EQ(w->AdvStringGrid1->value(2, 1), QStringLiteral("0"));  // was 0.25
  EXPECT_EQ(w->AdvStringGrid1->value(1, 3), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->value(7, 5), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 400), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 3), QStringLiteral("0"));
}

TEST_F(LineWindow, CountOutsideItsRangeEndsTheLoadBeforeAnyWidthIsRead) {
  struct Case {
    const char* name;
    QByteArray content;
    Messages expected;
  };
  const Case cases[] = {
      {"count_above_500", "Big\r\n2\r\n2\r\n10\r\n2\r\n1\t501\t5\r\n2\t1\t6\r\n1\t0.3\r\n2\t0.7\r\n", errors({kCheck4})},
      {"count_negative", "Neg\r\n2\r\n2\r\n10\r\n2\r\n1\t1\t5\r\n2\t-1\t6\r\n1\t0.3\r\n", errors({kCheck4})},
      {"lines_above_500", "Lines\r\n2\r\n2\r\n10\r\n501\r\n", errors({kCheck1})},
      {"area_code_three", "Area\r\n2\r\n3\r\n", errors({QStringLiteral("The area code in the file must be 1 or 2.")})},
      {"confidence_four", "Conf\r\n4\r\n", errors({QStringLiteral("The confidence code must be 1, 2 or 3.")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->AdvStringGrid1->setValue(1, 1, QStringLiteral("9.99"));
    dialogs.asked.clear();
    load(file("range.in", c.content));
    EXPECT_EQ(vw::testing::messages(dialogs), c.expected);
  }
  // A refused count leaves nothing of its file: not the count, nor a width.
  const QString count = w->AdvStringGrid2->cells(1, 1);
  load(file("count.in", "Big\r\n2\r\n2\r\n10\r\n2\r\n1\t501\t5\r\n2\t1\t6\r\n1\t0.3\r\n2\t0.7\r\n"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), count);
  EXPECT_EQ(w->AdvStringGrid1->value(1, 1), QStringLiteral("9.99"));

  dialogs.asked.clear();
  const QString length = w->AdvStringGrid2->cells(2, 2);
  load(file("bad.in", "Bad\r\n2\r\n2\r\n10\r\n2\r\n1\t1\t5\r\n2\t1\t6\r\n1\twide\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 2), length);  // read before the fault, and given back
}

TEST_F(LineWindow, FiveHundredLinesLoadFitTheirColumnsAndRun) {
  // Line j crosses j % 4 plants of width 0.5 + j / 1000 (a line of none as well).
  QByteArray text = "Five hundred lines\r\n2\r\n1\r\n25000.00\r\n500.00\r\n500\r\n";
  for (int j = 1; j <= 500; ++j) text += QByteArray::number(j) + "\t" + QByteArray::number(j % 4) + "\t50.00\r\n";
  for (int j = 1; j <= 500; ++j)
    for (int k = 1; k <= j % 4; ++k) text += QByteArray::number(j) + "\t" + QByteArray::number(0.5 + j / 1000.0, 'f', 3) + "\r\n";
  load(file("big.in", text));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->dataCols(), 500);
  EXPECT_EQ(w->AdvStringGrid1->value(3, 499), QStringLiteral("0.999"));  // kept as read, not 1.00
  EXPECT_EQ(w->AdvStringGrid1->colWidth(499), fitted(QStringLiteral("0.999")));
  EXPECT_EQ(w->AdvStringGrid1->colWidth(0), 22);
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_NE(w->DNum->value(), 0);
  EXPECT_TRUE(report().contains(QStringLiteral("Total No. Lines Sampled = 500")));
}

TEST_F(LineWindow, SampleFileLoadsRunsAndSavesAsItIs) {
  const QString path = vs::GetDataFolder() + QStringLiteral("Line.in");
  ASSERT_TRUE(QFile::exists(path));
  load(path);
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  // 24 plants on 6 lines from a baseline of 100 in 5000 square units (by hand, and R).
  EXPECT_EQ(results(), (QStringList{"0.09727", "0.05505", "0.13948", "0.016418", "0.04221", "43.40", "486"}));
  expectSavedAsRead(path);

  QTextDocument topic;
  ASSERT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Line_Intercept.rtf"))));
  const QString help = topic.toPlainText();
  for (const QString& value : results()) EXPECT_TRUE(help.contains(value)) << value.toStdString();
}

TEST_F(LineWindow, ReportThatCannotBeWrittenShowsTheEngineError) {
  fill(kThreeLines);
  expectRunNamesTheFailedEngine(w, dialogs, reportPath(), "INTERCPT.DLL");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(LineWindow, MainMenuCloses) {
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  flushDeletes();
  EXPECT_TRUE(w.isNull());
}

}  // namespace
