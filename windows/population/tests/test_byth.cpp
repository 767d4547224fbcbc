// The Byth and Ripley and T-square windows (one class, procedure codes 1 and 2), driven
// as a user drives them.
// Reference values: tools/oracles/distance_engines.R.
//
// Expected values were worked out by hand from the methods (pi = 3.1415927 and root 2 =
// 1.4142135 held to single precision, as the engine holds them):
//   Hopkins h = sum x^2 / sum r^2 on 2n D.F., index h / (1 + h);
//   N(1) = n / (pi sum x^2), N(2) = n / (pi sum r^2), N(3) = sqrt(N(1) N(2)),
//   S.E. of 1/N = (1/N) / n, limits 1 / (1/N -+ t S.E.) with Student's t on n - 1 D.F.;
//   Hines h(T) = 2n (2 sum x^2 + sum z^2) / (root2 sum x + sum z)^2,
//   N(4) = 2n / (pi sum z^2) with S.E. sqrt(0.5) (1/N(4)) / n,
//   N(T) = n^2 / (2 root2 sum x sum z) with S.E. sqrt(8 (zbar^2 s_x^2 + 2 xbar zbar
//   s_xz + xbar^2 s_z^2) / n).
// Table cells are then rounded to 7 significant digits and to their decimals.
#include <QLabel>

#include "bad_file_case.h"
#include "form_byth.h"
#include "size_field_case.h"
#include "variant_fixture.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSize = QStringLiteral("Sample size must be between 3 and 5000.");
const QString kClick = QStringLiteral("You must enter the sample size (3-5000) before entering data.");
const QString kPositive = QStringLiteral("You must enter positive values.");
const QString kPositiveInTable = QStringLiteral("You must enter positive values in the table.");
const QString kUniform = QStringLiteral("Accept alternative hypothesis of uniform pattern");
const QString kRandom = QStringLiteral("Accept null hypothesis of random pattern");
const QString kClumped = QStringLiteral("Accept alternative hypothesis of clumped pattern");

// The four points of the worked check: x, r.
const QString kFourPoints = QStringLiteral("1.2\t0.8\r\n2.5\t1.1\r\n0.7\t0.9\r\n3.1\t2.0\r\n");
// Ten points of a regular pattern (h(T) = 1.088 below 1.1409).
const QString kTenPoints = QStringLiteral(
    "2.1\t2.6\r\n3.4\t3.0\r\n1.8\t2.2\r\n2.9\t3.5\r\n4.2\t2.8\r\n2.6\t3.9\r\n3.1\t2.7\r\n1.5\t3.1\r\n3.8\t2.4\r\n"
    "2.4\t3.3\r\n");

using Rows = std::vector<QStringList>;

// `open(procedure)` opens a fresh window of another procedure.
class DistanceWindow : public VariantFixture<TFormByth, TFormByth::BythRipley> {
 protected:
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  // N points pasted from the first cell, N typed into the size field and left.
  void enterPoints(int n, const QString& block) {
    enter(w->NNum, QString::number(n));
    paste(w->AdvStringGrid1, 1, 1, block);
  }
  Rows estimates() const {
    Rows out;
    for (int r = 2; r <= 5; ++r) {
      QStringList row;
      for (int c = 1; c <= 4; ++c) row << w->AdvStringGrid2->cells(c, r);
      out.push_back(row);
    }
    return out;
  }
  bool estimatesAreZero() const {
    for (const QStringList& row : estimates())
      for (const QString& cell : row)
        if (cell != QStringLiteral("0")) return false;
    return true;
  }
};

TEST_F(DistanceWindow, BythAndRipleyShowsItsDefaults) {
  open(TFormByth::BythRipley);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Byth and Ripley,  Version 7.4"));
  EXPECT_EQ(w->objectName(), QStringLiteral("TFormByth"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->JJJ, 1);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Confidence Limits"));
  const vw::DataTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->cells(0, 0), QStringLiteral("Random Point"));
  EXPECT_EQ(t->cells(1, 0), QStringLiteral("Distance from random point to nearest neighbor"));
  EXPECT_EQ(t->cells(2, 0), QStringLiteral("Distance from organism to nearest neighbor"));
  EXPECT_EQ(t->rowCount(), 5001);
  EXPECT_EQ(t->cells(0, 5000), QStringLiteral("5000"));
  EXPECT_EQ(t->cells(2, 5000), QStringLiteral("0"));
  const vw::ResultTable* e = w->AdvStringGrid2;
  EXPECT_EQ(e->fixedRows(), 2);
  EXPECT_EQ(e->rowCount(), 6);
  EXPECT_EQ(e->colCount(), 5);
  EXPECT_EQ(e->cells(3, 0), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(e->mergeAnchor(4, 0), QPoint(3, 0));
  EXPECT_EQ((QStringList{e->cells(1, 1), e->cells(2, 1), e->cells(3, 1), e->cells(4, 1)}),
            (QStringList{"Population Estimate", "Standard Error of the Reciprocal of N", "Lower", "Upper"}));
  EXPECT_EQ(e->cells(0, 2), QStringLiteral("<p>N<sub>1</sub> (Eq. 5.20)</p>"));
  EXPECT_EQ(e->cells(0, 5), QStringLiteral("<p>N<sub>3</sub> per ha</p>"));
  EXPECT_TRUE(estimatesAreZero());
  for (auto* f : {w->HNum, w->IDFNum, w->PINum}) EXPECT_EQ(f->value(), 0);
  EXPECT_EQ(w->CREGNum, nullptr);
  EXPECT_EQ(w->LabelAccept, nullptr);
  EXPECT_EQ(w->OpenBitBtn1->text(), QStringLiteral("Open Data File"));
  EXPECT_EQ(w->identity().inputFile, QStringLiteral("BythRip.in"));
}

TEST_F(DistanceWindow, TsquareShowsItsDefaults) {
  open(TFormByth::Tsquare);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("T-square,  Version 7.4"));
  EXPECT_EQ(w->objectName(), QStringLiteral("TFormTsquare"));
  EXPECT_EQ(w->Panel2->objectName(), QStringLiteral("Panel1"));
  EXPECT_EQ(w->JJJ, 2);
  EXPECT_EQ(w->identity().inputFile, QStringLiteral("Tsquare.in"));
  EXPECT_FALSE(w->LabelAccept->isVisible());
  EXPECT_EQ(w->IDFNum, nullptr);
  EXPECT_EQ(w->PINum, nullptr);
  const vw::ResultTable* e = w->AdvStringGrid2;
  for (int c = 0; c <= 2; ++c) EXPECT_EQ(e->mergeAnchor(c, 1), QPoint(c, 0)) << c;
  EXPECT_EQ(e->cells(1, 0), QStringLiteral("Population Estimate"));
  EXPECT_EQ(e->cells(2, 0), QStringLiteral("Standard Error of the Reciprocal of N"));
  EXPECT_EQ(e->cells(3, 0), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(e->cells(3, 1), QStringLiteral("Lower"));
  EXPECT_EQ(e->cells(4, 1), QStringLiteral("Upper"));
  const QStringList names = {e->cells(0, 2), e->cells(0, 3), e->cells(0, 4), e->cells(0, 5)};
  EXPECT_EQ(names, (QStringList{"<p>N<sub>1</sub></p>", "<p>N<sub>4</sub></p>", "<p>N<sub>T</sub></p>",
                                "<p>N<sub>T</sub> per ha</p>"}));
  const auto hint = [e](int col, int row) {
    return e->gridModel()->data(e->gridModel()->index(row, col), Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(hint(2, 2), QStringLiteral("Equation 5.23"));
  EXPECT_EQ(hint(2, 3), QStringLiteral("Equation 5.23"));
  EXPECT_EQ(hint(2, 4), QStringLiteral("Equation 5.29"));
  EXPECT_EQ(hint(2, 5), QStringLiteral("Equation 5.29"));
  EXPECT_EQ(hint(1, 2), QString());
}

TEST_F(DistanceWindow, BythAndRipleyGivesTheHandWorkedFourPoints) {
  open(TFormByth::BythRipley);
  type(w->FMTEdit, QStringLiteral("Spruce seedlings"));
  enterPoints(4, kFourPoints);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // h = 17.79 / 6.66 = 2.671171 on 8 D.F., index 0.727607; t(3) = 3.182 (a 32-bit
  // real: 3.1819999).
  EXPECT_EQ(w->HNum->text(), QStringLiteral("2.671"));
  EXPECT_EQ(w->IDFNum->text(), QStringLiteral("8"));
  EXPECT_EQ(w->PINum->text(), QStringLiteral("0.728"));
  EXPECT_EQ(estimates(), (Rows{{"0.0715705", "3.4930580", "0.0398611", "0.3499780"},
                               {"0.1911771", "1.3076880", "0.1064757", "0.9348513"},
                               {"0.1169728", "2.1372480", "0.0651478", "0.5719943"},
                               {"1,169.7", "2.137248E-04", "651.5", "5,719.9"}}));
  EXPECT_TRUE(report().contains(QStringLiteral("DISTANCE SAMPLING - BYTH AND RIPLEY PROCEDURE")));
  EXPECT_TRUE(report().contains(QStringLiteral("  ** Spruce seedlings")));
}

TEST_F(DistanceWindow, TsquareGivesHinesTestTheEstimatesAndItsVerdict) {
  open(TFormByth::Tsquare);
  enterPoints(10, kTenPoints);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // h(T) = 20 (2 x 84.08 + 89.45) / (root2 x 27.8 + 29.5)^2 = 1.088; m = 20: 1.1409 and
  // 1.4136; t(9) = 2.262.
  EXPECT_EQ(w->HNum->text(), QStringLiteral("1.088"));
  EXPECT_EQ(w->CREGNum->text(), QStringLiteral("1.141"));
  EXPECT_EQ(w->CAGGNum->text(), QStringLiteral("1.414"));
  EXPECT_TRUE(w->LabelAccept->isVisible());
  EXPECT_EQ(w->LabelAccept->text(), kUniform);
  EXPECT_EQ(estimates(), (Rows{{"0.0378580", "2.6414510", "0.0308742", "0.0489248"},
                               {"0.0711705", "0.9935397", "0.0613566", "0.0847214"},
                               {"0.0431110", "2.5524020", "0.0345191", "0.0573974"},
                               {"431.1", "0.0002552", "345.2", "574.0"}}));

  // A new level clears only the limit columns and keeps the verdict; the next run
  // takes t(9) at 99 % = 3.250.
  choose(w->RadioGroup1, 2);
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 0), QStringLiteral("99% Confidence Limits"));
  EXPECT_EQ(estimates(), (Rows{{"0.0378580", "2.6414510", "0", "0"},
                               {"0.0711705", "0.9935397", "0", "0"},
                               {"0.0431110", "2.5524020", "0", "0"},
                               {"431.1", "0.0002552", "0", "0"}}));
  EXPECT_EQ(w->HNum->text(), QStringLiteral("1.088"));
  EXPECT_TRUE(w->LabelAccept->isVisible());
  run();
  EXPECT_EQ(estimates(), (Rows{{"0.0378580", "2.6414510", "0.0285721", "0.0560859"},
                               {"0.0711705", "0.9935397", "0.0578711", "0.0924063"},
                               {"0.0431110", "2.5524020", "0.0317549", "0.0671113"},
                               {"431.1", "0.0002552", "317.5", "671.1"}}));
  EXPECT_TRUE(report().contains(QStringLiteral("REGULAR PATTERN")));

  // A change of the size, or a click into the distances, hides the verdict and clears all.
  enter(w->NNum, QStringLiteral("11"));
  EXPECT_FALSE(w->LabelAccept->isVisible());
  EXPECT_TRUE(estimatesAreZero());
  EXPECT_EQ(w->HNum->value(), 0);
  enter(w->NNum, QStringLiteral("10"));
  run();
  EXPECT_TRUE(w->LabelAccept->isVisible());
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_FALSE(w->LabelAccept->isVisible());
  EXPECT_EQ(w->CREGNum->value(), 0);
}

// Hines' critical values are tabled from 5 points: with fewer the engine takes those of 5,
// and the note line says so. Three points (by hand): x 1.2, 2.5, 0.7 and z 0.8, 1.1, 0.9,
// h(T) = 6 (2 x 8.18 + 2.66) / (root2 x 4.4 + 2.8)^2 = 114.12 / 81.406 = 1.402, between
// the 5-point values 1.0932 and 1.4593: random.
TEST_F(DistanceWindow, TsquareBelowTheTableSaysWhoseCriticalValuesItShows) {
  open(TFormByth::Tsquare);
  enterPoints(3, QStringLiteral("1.2\t0.8\r\n2.5\t1.1\r\n0.7\t0.9\r\n"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->HNum->text(), QStringLiteral("1.402"));
  EXPECT_EQ(w->CREGNum->text(), QStringLiteral("1.093"));
  EXPECT_EQ(w->CAGGNum->text(), QStringLiteral("1.459"));
  EXPECT_EQ(w->LabelAccept->text(), kRandom);
  // (With so few points an upper limit is unbounded too, on a line of its own.)
  EXPECT_TRUE(w->ResultNoteLabel->reasons().split('\n').contains(
      QStringLiteral("With 3 points the critical values of h(T) shown, and the verdict, are those of the smallest "
                     "number of points tabled, 5.")))
      << w->ResultNoteLabel->reasons().toStdString();
  EXPECT_TRUE(w->ResultNoteLabel->isVisible());
  EXPECT_TRUE(report().contains(QStringLiteral("(Fewer than 5 points: the critical values shown are those for 5 points.)")));
  // From 5 points on, the table's own row: no note.
  enterPoints(5, QStringLiteral("1.2\t0.8\r\n2.5\t1.1\r\n0.7\t0.9\r\n3.1\t2.0\r\n1.9\t1.4\r\n"));
  EXPECT_TRUE(w->ResultNoteLabel->reasons().isEmpty());
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_FALSE(w->ResultNoteLabel->reasons().contains(QStringLiteral("critical values")))
      << w->ResultNoteLabel->reasons().toStdString();
}

TEST(TsquareVerdict, TiesGoToTheAlternatives) {
  // The critical values as the engine returns them, 32-bit reals widened.
  const double creg = 1.1409f, cagg = 1.4136f;
  struct Case {
    double h;
    QString verdict;
  };
  const Case cases[] = {
      {1.0, kUniform},  {creg, kUniform},  {std::nextafter(creg, 2.0), kRandom}, {1.27, kRandom},
      {std::nextafter(cagg, 0.0), kRandom}, {cagg, kClumped}, {2.5, kClumped},
  };
  for (const Case& c : cases) EXPECT_EQ(TFormByth::verdict(c.h, creg, cagg), c.verdict) << c.h;
  EXPECT_EQ(TFormByth::verdict(std::nan(""), creg, cagg), QString());
}

// The window of `procedure` with `n` typed and left (its size box, if any, is not what the
// case checks) and `block` pasted from row 1, the focus left in the title.
Refusal refused(const char* name, TFormByth::Procedure procedure, int n, const QString& block,
                const QStringList& expected, const char* focus) {
  std::vector<Edit> edits = {typed("NNum", QString::number(n))};
  if (!block.isEmpty()) edits.push_back(pasted("AdvStringGrid1", 1, 1, block));
  edits.push_back(focused("FMTEdit"));
  return Refusal{name, [procedure] { return new TFormByth(procedure); }, nullptr, edits, expected, focus}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    // Byth and Ripley: the size check returns not valid, and the distances are still
    // checked over rows 1..N.
    refused("byth_two_points_of_zeros", TFormByth::BythRipley, 2, QString(), {kSize, kPositive}, "NNum"),
    refused("byth_two_positive_points", TFormByth::BythRipley, 2, "1\t2\r\n3\t4\r\n", {kSize}, "NNum"),
    refused("byth_zero_in_a_row_at_or_below_n", TFormByth::BythRipley, 4,
            "1.2\t0.8\r\n2.5\t1.1\r\n0.7\t0\r\n3.1\t2.0\r\n", {kPositive}, "RunBitBtn1"),
    refused("byth_negative_x", TFormByth::BythRipley, 3, "1\t1\r\n-1\t1\r\n1\t1\r\n", {kPositive}, "RunBitBtn1"),
    refused("byth_blank_r_is_not_a_number", TFormByth::BythRipley, 3, "1\t1\r\n1\t\r\n1\t1\r\n",
            {QStringLiteral("Random Point 2, Distance from organism to nearest neighbor is empty; it needs a number.")},
            "RunBitBtn1"),
    refused("byth_text_in_a_cell", TFormByth::BythRipley, 3, "1\t1\r\nabc\t1\r\n1\t1\r\n",
            {QStringLiteral("Random Point 2, Distance from random point to nearest neighbor: 'abc' is not a number.")},
            "RunBitBtn1"),
    // T-square: both checks stop, the second with its own words; blank cells count as 0.
    refused("tsquare_two_points", TFormByth::Tsquare, 2, QString(), {kSize}, "NNum"),
    refused("tsquare_blank_r_counts_as_zero", TFormByth::Tsquare, 3, "1\t1\r\n1\t\r\n1\t1\r\n", {kPositiveInTable},
            "RunBitBtn1"),
    refused("tsquare_blank_x_counts_as_zero", TFormByth::Tsquare, 3, "1\t1\r\n\t1\r\n1\t1\r\n", {kPositiveInTable},
            "RunBitBtn1"),
    refused("tsquare_above_the_maximum", TFormByth::Tsquare, 5001, QString(), {kSize}, "NNum"),
};

class DistanceRefused : public DistanceWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DistanceRefused, NamesTheFaultsInOrderAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_EQ(w->HNum->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(DistanceWindow, TypedValuesAreCheckedByEachProcedure) {
  struct Case {
    TFormByth::Procedure procedure;
    QString typed;
    bool kept;
  };
  const Case cases[] = {
      {TFormByth::BythRipley, "2.5", true},  {TFormByth::BythRipley, "0", true},
      {TFormByth::BythRipley, "-0.5", false}, {TFormByth::Tsquare, "2.5", true},
      {TFormByth::Tsquare, "0", false},       {TFormByth::Tsquare, "-3", false},
      {TFormByth::Tsquare, "0.0", true},  // not the text "0": refused at the run instead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    open(c.procedure);
    enter(w->NNum, QStringLiteral("5"));
    paste(w->AdvStringGrid1, 2, 3, QStringLiteral("1"));  // a value typed over another
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 2, 3, c.typed);
    EXPECT_EQ(w->AdvStringGrid1->cells(2, 3), c.kept ? c.typed : QStringLiteral("1"));
    EXPECT_EQ(messages(), c.kept ? errors({}) : errors({kPositive}));
  }
}

TEST_F(DistanceWindow, SizeOutOfRangeOnLeavingAndClickingAsksForIt) {
  open(TFormByth::BythRipley);
  expectSizeField(w, dialogs,
                  {.field = "NNum",
                   .table = "AdvStringGrid1",
                   .inRange = {"7", 7},
                   .outOfRange = {"2"},
                   .largestRows = 5000,
                   .rangeMessage = kSize,
                   .clickMessage = kClick});
}

TEST_F(DistanceWindow, SampleFilesGiveTheHelpTopicsWorkedExamples) {
  // Byth_Ripley: 12 points, sum x^2 = 132.4314, sum r^2 = 65.8465, h = 2.011 on 24 D.F.,
  // index 0.668, t(11) = 2.201.
  open(TFormByth::BythRipley);
  load(sample(QStringLiteral("BythRip.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Black spruce seedlings, burn plot 3"));
  EXPECT_EQ(w->NNum->text(), QStringLiteral("12"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 13);
  run();
  EXPECT_EQ(w->HNum->text(), QStringLiteral("2.011"));
  EXPECT_EQ(w->IDFNum->text(), QStringLiteral("24"));
  EXPECT_EQ(w->PINum->text(), QStringLiteral("0.668"));
  EXPECT_EQ(estimates(), (Rows{{"0.0288430", "2.8892050", "0.0243726", "0.0353216"},
                               {"0.0580094", "1.4365480", "0.0490186", "0.0710392"},
                               {"0.0409044", "2.0372730", "0.0345646", "0.0500921"},
                               {"409.0", "2.037273E-04", "345.6", "500.9"}}));

  // T_Square: 15 points, h(T) = 1.260 between 1.1634 and 1.3898 (m = 30); t(14) = 2.145.
  open(TFormByth::Tsquare);
  load(sample(QStringLiteral("Tsquare.in")));
  EXPECT_EQ(w->NNum->text(), QStringLiteral("15"));
  run();
  EXPECT_EQ(w->HNum->text(), QStringLiteral("1.260"));
  EXPECT_EQ(w->CREGNum->text(), QStringLiteral("1.163"));
  EXPECT_EQ(w->CAGGNum->text(), QStringLiteral("1.390"));
  EXPECT_EQ(w->LabelAccept->text(), kRandom);
  EXPECT_EQ(estimates(), (Rows{{"0.0214774", "3.1040330", "0.0187904", "0.0250612"},
                               {"0.0289865", "1.6262930", "0.0263246", "0.0322472"},
                               {"0.0244962", "8.8591000", "0.0167153", "0.0458298"},
                               {"245.0", "0.0008859", "167.2", "458.3"}}));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

TEST_F(DistanceWindow, SavedFileIsTheLayoutAndReopensToTheSameRun) {
  for (TFormByth::Procedure p : {TFormByth::BythRipley, TFormByth::Tsquare}) {
    const QString name = p == TFormByth::Tsquare ? QStringLiteral("Tsquare.in") : QStringLiteral("BythRip.in");
    SCOPED_TRACE(name.toStdString());
    open(p);
    load(sample(name));
    run();
    const QString h = w->HNum->text();
    const Rows before = estimates();
    // The same bytes as the sample: the code on line 2, the comments of rows 1 and 2.
    EXPECT_EQ(saveAndReopen(name), vs::testing::readAll(sample(name)));
    run();
    EXPECT_EQ(w->HNum->text(), h);
    EXPECT_EQ(estimates(), before);
  }
}

TEST_F(DistanceWindow, ReaderKeepsLoadedDistancesChecksTheProcedureSizeAndLevel) {
  open(TFormByth::BythRipley);
  // A T-square file is not one of this procedure: refused, nothing loaded.
  type(w->FMTEdit, QStringLiteral("Typed"));
  load(file(QStringLiteral("tsquare.in"), "Mixed\r\n2\t...1=Method of Byth and Ripley, 2=T-square\r\n3\t...n\r\n"
                                          "1\t...level\r\n1\t1.236\t0.004\r\n2\t2\t2\r\n3\t3\t3\r\n"));
  EXPECT_EQ(texts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Typed"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("0"));
  // Its own procedure's file: a distance of 1.236 keeps its three decimals (more than the
  // column shows) and is used as read, one of 0.004 keeps its digits.
  dialogs.asked.clear();
  load(file(QStringLiteral("mixed.in"), "Mixed\r\n1\t...1=Method of Byth and Ripley, 2=T-square\r\n3\t...n\r\n"
                                        "1\t...level\r\n1\t1.236\t0.004\r\n2\t2\t2\r\n3\t3\t3\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->LCL, 1);
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 0), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("1.236"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("0.004"));
  run();
  EXPECT_TRUE(report().contains(QStringLiteral("BYTH AND RIPLEY")));
  // sum x^2 = 1.236^2 + 4 + 9 = 14.527696
  EXPECT_TRUE(report().contains(QStringLiteral("(0 = uniform, 1 = clumped)")));
  EXPECT_EQ(w->HNum->text(), QString::number(14.527696 / (0.004 * 0.004 + 13.0), 'f', 3));

  expectFilesRefused(w, dialogs, profile.folder("data"),
                     {
                         {"size_above", "Big\r\n1\r\n5001\r\n2\r\n", kSize},
                         {"size_below", "Small\r\n1\r\n2\r\n2\r\n", kSize},
                         {"level_four", "Level\r\n1\r\n3\r\n4\r\n1\t1\t1\r\n",
                          QStringLiteral("The confidence code must be 1, 2 or 3.")},
                         {"letters", "Letters\r\n1\r\n3\r\n2\r\n1\tx\t1\r\n",
                          vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
                     });
}

}  // namespace
